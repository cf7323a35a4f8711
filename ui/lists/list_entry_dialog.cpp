/*
 * Edits one port or known-caller entry in a modal dialog and returns it only on OK. list_ chooses
 * the titles and labels and whether "Port setting" is offered. The constructor copies the entry,
 * Build creates the controls, Fill loads them, and accept stores them back after requiring a phone
 * number. The reaction combo box keeps each reaction value as item data, so the stored value, not
 * the item's position, is what is read and written.
 */
#include "ui/lists/list_entry_dialog.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "ui/common/dialog_controls.h"
#include "ui/common/message_box.h"
#include "ui/window/placement.h"

namespace parlavo::ui {
namespace {

using config::NumberList;

// Minimum dialog width in dialog units.
constexpr int kMinimumWidthUnits = 250;
// Width of the two seconds fields.
constexpr int kSecondsWidthUnits = 40;

// The reactions offered, in order: "Port setting" only for callers.
std::vector<std::pair<int, const char*>> ReactionItems(NumberList list) {
  // Offering "Port setting" for callers only shifts positions: "Normal" is item 1 for callers but
  // item 0 for ports. For this reason Fill and accept go by item data.
  std::vector<std::pair<int, const char*>> items;
  //% "Port setting"
  if (list == NumberList::Callers) items.emplace_back(config::kReactionPortSetting, QT_TRID_NOOP("s528"));
  //% "Normal"
  items.emplace_back(0, QT_TRID_NOOP("s529"));
  //% "Busy"
  items.emplace_back(1, QT_TRID_NOOP("s530"));
  //% "Refuse"
  items.emplace_back(2, QT_TRID_NOOP("s531"));
  //% "Unavailable"
  items.emplace_back(3, QT_TRID_NOOP("s532"));
  return items;
}

QString Text(const std::string& text) { return QString::fromStdString(text); }

// Created without a parent; adding it to the grid gives it one. The buddy lets the label's &
// shortcut focus the field.
QLabel* Label(const QString& text, QWidget* buddy) {
  auto* label = new QLabel(text);
  label->setBuddy(buddy);
  return label;
}

}  // namespace

// isNew_ is recorded because entry_ is a copy and cannot tell new from existing.
ListEntryDialog::ListEntryDialog(NumberList list, const config::ListEntry* entry, const WindowServices& services,
                                 QWidget* owner)
    : QDialog(owner), list_(list), entry_(entry ? *entry : config::ListEntry{}), isNew_(!entry), services_(services) {
  Build();
  Fill();
  adjustSize();
  CentreWindow(this);
}

void ListEntryDialog::Build() {
  const bool ports = list_ == NumberList::Ports;
  //% "Port"
  setWindowTitle(ports ? qtTrId("d1006")
                       //% "Caller"
                       : qtTrId("d1008"));
  //% "&Port is enabled"
  enabled_ = new QCheckBox(ports ? qtTrId("d1006_2409")
                                 //% "&Entry is enabled"
                                 : qtTrId("d1008_2409"));
  enabled_->setObjectName("check2409");
  constexpr size_t kShort = config::kShortFieldBytes;
  constexpr size_t kLong = config::kLongFieldBytes;
  description_ = FieldEdit(2400, kShort, this);
  number_ = FieldEdit(2401, kShort, this);
  answerDelay_ = FieldEdit(2407, kLong, this);
  recordLimit_ = FieldEdit(2408, kLong, this);
  welcomeFile_ = FieldEdit(2404, kLong, this);
  ringingFile_ = FieldEdit(2405, kLong, this);
  callbackNumber_ = FieldEdit(2412, kLong, this);
  reaction_ = new QComboBox(this);
  reaction_->setObjectName("combo2406");
  for (const auto& [value, textId] : ReactionItems(list_)) reaction_->addItem(qtTrId(textId), value);

  //% "Browse ..."
  QPushButton* browseWelcome = CommandButton(2410, qtTrId("d1006_2410"), this);
  // Same caption as the first Browse button, but a different id.
  QPushButton* browseRinging = CommandButton(2411, qtTrId("d1006_2410"), this);
  connect(browseWelcome, &QPushButton::clicked, this, [this] { Browse(welcomeFile_, SoundFileKind::Welcome); });
  connect(browseRinging, &QPushButton::clicked, this, [this] { Browse(ringingFile_, SoundFileKind::Ringing); });

  //% "Leave the following fields empty to use the corresponding default settings for this port."
  auto* hint =
      new QLabel(ports ? qtTrId("d1006_hint")
                       //% "Leave the following fields empty to use the corresponding default settings for this caller."
                       : qtTrId("d1008_hint"));
  hint->setWordWrap(true);
  const int secondsWidth = DialogUnitsToPixels(kSecondsWidthUnits, fontMetrics());
  // Caps the field's width and adds a "seconds" label and a stretch, so the narrow field stays at
  // the left.
  const auto seconds = [secondsWidth](QLineEdit* edit) {
    edit->setMaximumWidth(secondsWidth);
    auto* row = new QHBoxLayout;
    row->addWidget(edit);
    //% "seconds"
    row->addWidget(new QLabel(qtTrId("d1006_seconds")));
    row->addStretch();
    return row;
  };

  // Three columns: labels, fields (the only stretching column) and Browse buttons. Full-width rows
  // span all three.
  auto* grid = new QGridLayout(this);
  int row = 0;
  grid->addWidget(enabled_, row++, 0, 1, 3);
  //% "&Description:"
  grid->addWidget(Label(qtTrId("d1006_2400"), description_), row, 0);
  grid->addWidget(description_, row++, 1, 1, 2);
  //% "&Calling number (MSN):"
  grid->addWidget(Label(ports ? qtTrId("d1006_2401")
                              //% "Caller's &phone number:"
                              : qtTrId("d1008_2401"),
                        number_),
                  row, 0);
  grid->addWidget(number_, row++, 1, 1, 2);
  //% "&Reaction:"
  grid->addWidget(Label(qtTrId("d1006_2406"), reaction_), row, 0);
  grid->addWidget(reaction_, row++, 1, 1, 2);
  grid->addWidget(hint, row++, 0, 1, 3);
  //% "Pick &up after"
  grid->addWidget(Label(qtTrId("d1006_2407"), answerDelay_), row, 0);
  grid->addLayout(seconds(answerDelay_), row++, 1, 1, 2);
  //% "&Limit record to"
  grid->addWidget(Label(qtTrId("d1006_2408"), recordLimit_), row, 0);
  grid->addLayout(seconds(recordLimit_), row++, 1, 1, 2);
  //% "&Welcome text:"
  grid->addWidget(Label(qtTrId("d1006_2404"), welcomeFile_), row, 0);
  grid->addWidget(welcomeFile_, row, 1);
  grid->addWidget(browseWelcome, row++, 2);
  //% "R&ing:"
  grid->addWidget(Label(qtTrId("d1006_2405"), ringingFile_), row, 0);
  grid->addWidget(ringingFile_, row, 1);
  grid->addWidget(browseRinging, row++, 2);
  //% "&Automatically call me at the following phone number:"
  grid->addWidget(Label(qtTrId("d1006_2412"), callbackNumber_), row++, 0, 1, 3);
  grid->addWidget(callbackNumber_, row++, 0, 1, 3);
  grid->addWidget(OkCancelButtons(this), row++, 0, 1, 3);
  grid->setColumnStretch(1, 1);
  setMinimumWidth(DialogUnitsToPixels(kMinimumWidthUnits, fontMetrics()));
}

void ListEntryDialog::Fill() {
  // A new entry starts enabled with the first reaction: "Port setting" for callers, "Normal" for
  // ports. Every text field starts empty.
  if (isNew_) {
    enabled_->setChecked(true);
    reaction_->setCurrentIndex(0);
    return;
  }
  enabled_->setChecked(entry_.enabled != 0);
  description_->setText(Text(entry_.description));
  number_->setText(Text(entry_.number));
  // A reaction kept as text, or a number without an item, selects nothing.
  reaction_->setCurrentIndex(reaction_->findData(entry_.reaction));
  answerDelay_->setText(Text(entry_.answerDelay));
  recordLimit_->setText(Text(entry_.recordLimit));
  welcomeFile_->setText(Text(entry_.welcomeFile));
  ringingFile_->setText(Text(entry_.ringingFile));
  callbackNumber_->setText(Text(entry_.callbackNumber));
}

void ListEntryDialog::Browse(QLineEdit* field, SoundFileKind kind) {
  const QString chosen = BrowseSoundFile(this, kind, field->text(), services_.openFileName);
  if (!chosen.isEmpty()) field->setText(chosen);
}

// Only the phone number is required. When it is empty, focus returns to it and the dialog stays
// open.
void ListEntryDialog::accept() {
  if (number_->text().isEmpty()) {
    services_.messageBox(this, qtTrId("s559"), qtTrId("s556"), MB_OK | MB_ICONEXCLAMATION);
    number_->setFocus();
    return;
  }
  entry_.enabled = enabled_->isChecked() ? 1 : 0;
  entry_.description = FieldText(description_, config::kShortFieldBytes);
  entry_.number = FieldText(number_, config::kShortFieldBytes);
  // With no reaction selected, the entry keeps its previous reaction unchanged.
  if (reaction_->currentIndex() >= 0) entry_.reaction = reaction_->currentData().toInt();
  entry_.answerDelay = FieldText(answerDelay_, config::kLongFieldBytes);
  entry_.recordLimit = FieldText(recordLimit_, config::kLongFieldBytes);
  entry_.welcomeFile = FieldText(welcomeFile_, config::kLongFieldBytes);
  entry_.ringingFile = FieldText(ringingFile_, config::kLongFieldBytes);
  entry_.callbackNumber = FieldText(callbackNumber_, config::kLongFieldBytes);
  QDialog::accept();
}

// Modal: nullopt after Cancel or closing the dialog, otherwise the edited copy.
std::optional<config::ListEntry> EditListEntry(QWidget* owner, NumberList list, const config::ListEntry* entry,
                                               const WindowServices& services) {
  ListEntryDialog dialog(list, entry, services, owner);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Entry();
}

}  // namespace parlavo::ui
