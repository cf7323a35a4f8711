/*
 * Edits one remote-control action in a modal dialog and returns it only on OK. The constructor
 * copies the entry, or takes a default one for a new entry. Build creates the controls, Fill loads
 * them from the copy, and accept writes them back into the copy once the DTMF code is known to be
 * non-empty. The radio buttons are kept in types_, indexed by action type, so every type in
 * kTypeButtons must lie between 0 and kActionProgram.
 */
#include "ui/lists/action_entry_dialog.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QVBoxLayout>

#include "ui/common/dialog_controls.h"
#include "ui/common/message_box.h"
#include "ui/window/placement.h"

namespace parlavo::ui {
namespace {

// Width of the empty first grid column, which indents the program and argument rows under the
// "external program" radio button.
constexpr int kProgramIndentUnits = 20;

// id names the radio button "radio<id>", type is both its index in types_ and the value stored in
// the entry, and textId is its caption.
struct TypeButton {
  int id;
  int type;
  const char* textId;
};

// The radio buttons from top to bottom.
constexpr TypeButton kTypeButtons[] = {
    //% "&Remote control the answering machine, hearing or deleting my messages."
    {2501, config::kActionRemoteControl, QT_TRID_NOOP("d1010_2501")},
    //% "&Enter a new phone number to be called automatically when there are new messages."
    {2502, config::kActionSetCallback, QT_TRID_NOOP("d1010_2502")},
    //% "Re&boot the computer."
    {2503, config::kActionReboot, QT_TRID_NOOP("d1010_2503")},
    //% "&Turn off the answering machine."
    {2504, config::kActionDeactivate, QT_TRID_NOOP("d1010_2504")},
    //% "&Close the answering machine."
    {2505, config::kActionQuit, QT_TRID_NOOP("d1010_2505")},
    //% "&Start an external program:"
    {2506, config::kActionProgram, QT_TRID_NOOP("d1010_2506")},
};

}  // namespace

// entry_ is a copy, so the caller's entry stays untouched if the dialog is cancelled. Build must
// run before Fill, because Fill writes into the controls. adjustSize settles the size before the
// dialog is placed.
ActionEntryDialog::ActionEntryDialog(const config::ActionEntry* entry, const WindowServices& services, QWidget* owner)
    : QDialog(owner), entry_(entry ? *entry : config::ActionEntry{}), services_(services) {
  Build();
  Fill(!entry);
  adjustSize();
  CentreWindow(this);
}

void ActionEntryDialog::Build() {
  //% "Action"
  setWindowTitle(qtTrId("d1010"));
  //% "&Action is enabled"
  enabled_ = new QCheckBox(qtTrId("d1010_2409"), this);
  enabled_->setObjectName("check2409");
  code_ = FieldEdit(2500, config::kShortFieldBytes, this);
  program_ = FieldEdit(2507, config::kLongFieldBytes, this);
  arguments_ = FieldEdit(2508, config::kLongFieldBytes, this);
  //% "Pr&ogram:"
  programLabel_ = new QLabel(qtTrId("d1010_2700"), this);
  programLabel_->setBuddy(program_);
  //% "Ar&guments:"
  argumentsLabel_ = new QLabel(qtTrId("d1010_2701"), this);
  argumentsLabel_->setBuddy(arguments_);
  //% "&DTMF code:"
  auto* codeLabel = new QLabel(qtTrId("d1010_2500"), this);
  codeLabel->setBuddy(code_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(enabled_);
  auto* codeRow = new QHBoxLayout;
  codeRow->addWidget(codeLabel);
  codeRow->addWidget(code_, 1);
  layout->addLayout(codeRow);
  //% "When dialing this DTMF code, i want to ..."
  layout->addWidget(new QLabel(qtTrId("d1010_text"), this));
  // The button group makes the six radio buttons exclusive, so accept always finds exactly one of
  // them checked.
  auto* group = new QButtonGroup(this);
  for (const TypeButton& button : kTypeButtons) {
    auto* radio = new QRadioButton(qtTrId(button.textId), this);
    radio->setObjectName(QStringLiteral("radio%1").arg(button.id));
    group->addButton(radio);
    layout->addWidget(radio);
    types_[button.type] = radio;
  }
  // toggled fires both on checking and on unchecking, so the program fields follow every change of
  // choice.
  connect(types_[config::kActionProgram], &QRadioButton::toggled, this, &ActionEntryDialog::EnableProgram);
  auto* programGrid = new QGridLayout;
  programGrid->setColumnMinimumWidth(0, DialogUnitsToPixels(kProgramIndentUnits, fontMetrics()));
  programGrid->addWidget(programLabel_, 0, 1);
  programGrid->addWidget(program_, 0, 2);
  programGrid->addWidget(argumentsLabel_, 1, 1);
  programGrid->addWidget(arguments_, 1, 2);
  programGrid->setColumnStretch(2, 1);
  layout->addLayout(programGrid);
  layout->addWidget(OkCancelButtons(this));
}

void ActionEntryDialog::Fill(bool isNew) {
  enabled_->setChecked(isNew || entry_.enabled != 0);
  code_->setText(QString::fromStdString(entry_.code));
  // A type without a keyword counts as a program. A new entry selects remote control, a program
  // entry selects the program button, and any other entry selects the button of its own type, for
  // example kActionReboot.
  const bool program = !config::ActionKeyword(entry_.type);
  types_[isNew ? config::kActionRemoteControl : program ? config::kActionProgram : entry_.type]->setChecked(true);
  if (!isNew && program) {
    program_->setText(QString::fromStdString(entry_.program));
    arguments_->setText(QString::fromStdString(entry_.arguments));
  }
  // Called explicitly because toggled never fires when the program button stays unchecked, and
  // without this call the program fields would stay enabled.
  EnableProgram();
}

void ActionEntryDialog::EnableProgram() {
  const bool program = types_[config::kActionProgram]->isChecked();
  for (QWidget* w : std::initializer_list<QWidget*>{programLabel_, argumentsLabel_, program_, arguments_})
    w->setEnabled(program);
}

void ActionEntryDialog::accept() {
  // An empty code keeps the dialog open and returns focus to the field. entry_ is not touched.
  if (code_->text().isEmpty()) {
    services_.messageBox(this, qtTrId("s560"), qtTrId("s556"), MB_OK | MB_ICONEXCLAMATION);
    code_->setFocus();
    return;
  }
  entry_.enabled = enabled_->isChecked() ? 1 : 0;
  entry_.code = FieldText(code_, config::kShortFieldBytes);
  for (const TypeButton& button : kTypeButtons)
    if (types_[button.type]->isChecked()) entry_.type = button.type;
  // Program and arguments are only taken for a program, so other types keep whatever entry_
  // already held there.
  if (entry_.type == config::kActionProgram) {
    entry_.program = FieldText(program_, config::kLongFieldBytes);
    entry_.arguments = FieldText(arguments_, config::kLongFieldBytes);
  }
  QDialog::accept();
}

// Modal: nullopt after Cancel or closing the dialog, otherwise the edited copy.
std::optional<config::ActionEntry> EditActionEntry(QWidget* owner, const config::ActionEntry* entry,
                                                   const WindowServices& services) {
  ActionEntryDialog dialog(entry, services, owner);
  if (dialog.exec() != QDialog::Accepted) return std::nullopt;
  return dialog.Entry();
}

}  // namespace parlavo::ui
