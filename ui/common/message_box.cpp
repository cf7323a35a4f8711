/*
 * A message box in the manner of the Windows one. The type bits pick the buttons, the default
 * button and the icon, and exec returns the id of the button pressed, or IDCANCEL on Escape or the
 * close box. Text width and button size are worked out in dialog units from the font. AskOnceBox
 * adds a checkbox and stores it in the config file under the given key. Once that key is set, the
 * box is skipped and the positive answer is returned straight away.
 */
#include "ui/common/message_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QFontMetrics>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <vector>

#include "config/config_store.h"
#include "ui/window/placement.h"

namespace parlavo::ui {
namespace {

// Sizes of the box in dialog units (a quarter of the average character width
// across, an eighth of the line height down): text 228 wide, buttons 50 x 14.
constexpr int kTextWidthDlu = 228;
constexpr int kButtonWidthDlu = 50;
constexpr int kButtonHeightDlu = 14;

struct ButtonSpec {
  int id;
  const char* textId;
};

std::vector<ButtonSpec> ButtonsOfType(int type) {
  // Only the button bits count; any other combination gets a single OK.
  switch (type & MB_TYPEMASK) {
    case MB_OKCANCEL:
      return {{IDOK, QT_TRID_NOOP("d1500_1")}, {IDCANCEL, QT_TRID_NOOP("d1500_2")}};
    case MB_YESNOCANCEL:
      return {{IDYES, QT_TRID_NOOP("d1500_6")}, {IDNO, QT_TRID_NOOP("d1500_7")}, {IDCANCEL, QT_TRID_NOOP("d1500_2")}};
    case MB_YESNO:
      return {{IDYES, QT_TRID_NOOP("d1500_6")}, {IDNO, QT_TRID_NOOP("d1500_7")}};
    default:
      return {{IDOK, QT_TRID_NOOP("d1500_1")}};
  }
}

size_t DefaultButtonIndex(int type) {
  // A default index past the last button is clamped in ButtonRow.
  switch (type & MB_DEFMASK) {
    case MB_DEFBUTTON2:
      return 1;
    case MB_DEFBUTTON3:
      return 2;
    default:
      return 0;
  }
}

QIcon IconOfType(const QStyle* style, int type) {
  switch (type & MB_ICONMASK) {
    case MB_ICONERROR:
      return style->standardIcon(QStyle::SP_MessageBoxCritical);
    case MB_ICONQUESTION:
      return style->standardIcon(QStyle::SP_MessageBoxQuestion);
    case MB_ICONWARNING:
      return style->standardIcon(QStyle::SP_MessageBoxWarning);
    case MB_ICONINFORMATION:
      return style->standardIcon(QStyle::SP_MessageBoxInformation);
    default:
      return {};
  }
}

// The width the text gets: the box's text width, or more where a single word
// (a long path) would not fit, but never more than most of the screen.
int TextWidth(const QFontMetrics& metrics, const QString& text, const QScreen* screen) {
  // 228 dialog units are 228/4 average characters, so a 6-pixel average width gives 342 pixels.
  int width = metrics.averageCharWidth() * kTextWidthDlu / 4;
  for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
    width = qMax(width, metrics.horizontalAdvance(word) + 1);
  }
  // Without a screen the width has no cap.
  return screen ? qMin(width, screen->availableGeometry().width() * 4 / 5) : width;
}

class MessageBoxDialog : public QDialog {
 public:
  MessageBoxDialog(QWidget* parent, const QString& text, const QString& title, int type, const QString& checkText)
      : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setWindowTitle(title);
    auto* layout = new QVBoxLayout(this);
    // SetFixedSize makes the box exactly the size of its contents, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    layout->addLayout(MessageRow(text, type));
    // A null text means no checkbox; an empty but non-null text still creates one.
    if (!checkText.isNull()) {
      check_ = new QCheckBox(checkText, this);
      check_->setObjectName(QStringLiteral("checkBox1504"));
      layout->addWidget(check_, 0, Qt::AlignLeft);
    }
    layout->addLayout(ButtonRow(type));
  }

  bool Checked() const { return check_ && check_->isChecked(); }

  // Escape and the close box.
  void reject() override { done(IDCANCEL); }

 protected:
  // Centred once its size is final, which it is only after the style has polished it.
  void showEvent(QShowEvent* event) override {
    QDialog::showEvent(event);
    CentreWindow(this);
  }

 private:
  QHBoxLayout* MessageRow(const QString& text, int type) {
    auto* row = new QHBoxLayout;
    auto* icon = new QLabel(this);
    icon->setObjectName(QStringLiteral("icon1502"));
    const int iconSize = style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, this);
    const QIcon picture = IconOfType(style(), type);
    // For a type with no icon the label stays empty but keeps its fixed size, so the text sits in
    // the same place.
    if (!picture.isNull()) icon->setPixmap(picture.pixmap(QSize(iconSize, iconSize), devicePixelRatioF()));
    icon->setFixedSize(iconSize, iconSize);
    row->addWidget(icon, 0, Qt::AlignTop);
    auto* label = new QLabel(this);
    label->setObjectName(QStringLiteral("text1503"));
    label->setTextFormat(Qt::PlainText);
    label->setText(text);
    label->setWordWrap(true);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    label->setFixedWidth(TextWidth(label->fontMetrics(), text, screen()));
    row->addWidget(label, 1, Qt::AlignTop);
    return row;
  }

  QHBoxLayout* ButtonRow(int type) {
    auto* row = new QHBoxLayout;
    row->addStretch(1);
    const std::vector<ButtonSpec> specs = ButtonsOfType(type);
    // ButtonsOfType never returns an empty list, so size() - 1 cannot wrap.
    const size_t defaultIndex = qMin(DefaultButtonIndex(type), specs.size() - 1);
    const QFontMetrics metrics = fontMetrics();
    // The minimum is 50 quarters of the average width by 14 eighths of the line height: with 6 and
    // 16 pixels this gives 75 by 28.
    const QSize minimum(metrics.averageCharWidth() * kButtonWidthDlu / 4, metrics.height() * kButtonHeightDlu / 8);
    for (size_t i = 0; i < specs.size(); ++i) {
      auto* button = new QPushButton(qtTrId(specs[i].textId), this);
      button->setObjectName(QStringLiteral("button%1").arg(specs[i].id));
      button->setMinimumSize(minimum);
      // With auto-default off, Enter goes to the chosen default button and not to whichever button
      // has focus.
      button->setAutoDefault(false);
      const int id = specs[i].id;
      // done(id) ends exec with the button's own id, so the caller sees IDYES, IDNO, IDOK or
      // IDCANCEL.
      connect(button, &QPushButton::clicked, this, [this, id] { done(id); });
      row->addWidget(button);
      if (i == defaultIndex) {
        button->setDefault(true);
        button->setFocus();
      }
    }
    return row;
  }

  QCheckBox* check_ = nullptr;
};

QString TitleFor(QWidget* parent, const QString& title) {
  if (!title.isEmpty()) return title;
  // With no title given, the parent window's title is used, and failing that a fixed text.
  if (parent && !parent->window()->windowTitle().isEmpty()) return parent->window()->windowTitle();
  return qtTrId("s510");
}

}  // namespace

int ShowMessageBox(QWidget* parent, const QString& text, const QString& title, int type) {
  MessageBoxDialog box(parent, text, TitleFor(parent, title), type, QString());
  return box.exec();
}

int AskOnceBox(QWidget* parent, const QString& text, const char* cfgKey, int type) {
  const int buttons = type & MB_TYPEMASK;
  const int yesOrOk = (buttons == MB_YESNO || buttons == MB_YESNOCANCEL) ? IDYES : IDOK;
  // A stored non-zero value skips the dialog and returns Yes for the Yes/No types and OK for the
  // others.
  if (config::CfgReadInt(config::kConfigFile, cfgKey, 0) != 0) return yesOrOk;
  MessageBoxDialog box(parent, text, TitleFor(parent, QString()), type, qtTrId("s565"));
  const int result = box.exec();
  // The answer is remembered only when it is positive and the box is ticked; No or Cancel never
  // sets the key.
  if ((result == IDYES || result == IDOK) && box.Checked()) config::CfgWriteInt(config::kConfigFile, cfgKey, 1);
  return result;
}

}  // namespace parlavo::ui
