/*
 * Builds recurring rows of the settings pages inside a caller's box layout. Widgets are made
 * without a parent and take one when the layout sits on a widget. AddWithNote and AddWithBrowse
 * place the control's timed note from SettingsFields, so the control must have been added there
 * first.
 */
#include "ui/settings/settings_layout.h"

#include <QBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionFrame>

#include "ui/settings/settings_fields.h"

namespace parlavo::ui {
namespace {
constexpr int kListIconPixels = 32;
constexpr int kNumberFieldDigits = 8;
}  // namespace

int NumberFieldWidth(const QLineEdit& edit) {
  QStyleOptionFrame option;
  option.initFrom(&edit);
  const QSize text(edit.fontMetrics().horizontalAdvance(QString(kNumberFieldDigits, QLatin1Char('0'))),
                   edit.fontMetrics().height());
  // Asks the style for a line edit whose text area fits eight '0' digits at the edit's font
  // height, so the frame and margins are included.
  return edit.style()->sizeFromContents(QStyle::CT_LineEdit, &option, text, &edit).width();
}

QLabel* WrappedLabel(const QString& text) {
  auto* label = new QLabel(text);
  label->setWordWrap(true);
  return label;
}

void AddWithNote(QBoxLayout* column, const SettingsFields& fields, QWidget* control) {
  column->addWidget(control);
  column->addWidget(fields.TimedNote(control));
}

QPushButton* AddWithBrowse(QBoxLayout* column, const SettingsFields& fields, QLineEdit* edit, const QString& button,
                           const char* buttonName) {
  auto* browse = new QPushButton(button);
  browse->setObjectName(QString::fromLatin1(buttonName));
  auto* row = new QHBoxLayout;
  row->addWidget(edit, 1);
  row->addWidget(browse);
  column->addLayout(row);
  column->addWidget(fields.TimedNote(edit));
  return browse;
}

QPushButton* AddListRow(QBoxLayout* column, const QString& iconPath, const QString& text, const QString& button,
                        const char* buttonName) {
  auto* icon = new QLabel;
  icon->setPixmap(QIcon(iconPath).pixmap(kListIconPixels, kListIconPixels));
  // The fixed width keeps the text column of every list row aligned.
  icon->setFixedWidth(kListIconPixels);
  icon->setAlignment(Qt::AlignTop);
  auto* open = new QPushButton(button);
  open->setObjectName(QString::fromLatin1(buttonName));
  auto* buttonRow = new QHBoxLayout;
  // The stretch pushes the button to the right edge under the text.
  buttonRow->addStretch();
  buttonRow->addWidget(open);
  auto* textColumn = new QVBoxLayout;
  textColumn->addWidget(WrappedLabel(text));
  textColumn->addLayout(buttonRow);
  auto* row = new QHBoxLayout;
  row->addWidget(icon, 0, Qt::AlignTop);
  row->addLayout(textColumn, 1);
  column->addLayout(row);
  return open;
}

}  // namespace parlavo::ui
