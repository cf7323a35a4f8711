#pragma once
// Pieces of layout that the settings pages share.

#include <QString>

class QBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;
class QWidget;

namespace parlavo::ui {

class SettingsFields;

// The width of a number field: room for eight digits.
int NumberFieldWidth(const QLineEdit& edit);

// A static text that wraps at the page's width.
QLabel* WrappedLabel(const QString& text);

// Adds `control` to `column` with its timed note below it.
void AddWithNote(QBoxLayout* column, const SettingsFields& fields, QWidget* control);

// Adds a text field with its Browse button beside it and its timed note
// below; the button is returned.
QPushButton* AddWithBrowse(QBoxLayout* column, const SettingsFields& fields, QLineEdit* edit, const QString& button,
                           const char* buttonName);

// Adds the icon of a list, its explanation and the button that opens it;
// the button is returned.
QPushButton* AddListRow(QBoxLayout* column, const QString& iconPath, const QString& text, const QString& button,
                        const char* buttonName);

}  // namespace parlavo::ui
