#pragma once
// Controls shared by the program's dialogs. Each carries its classic control
// id in its object name ("button1" is OK, "edit2401" a text field), so tests
// and scripts find it in every language.

#include <cstddef>
#include <string>

class QDialog;
class QDialogButtonBox;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

namespace parlavo::ui {

QPushButton* CommandButton(int id, const QString& text, QWidget* parent);

// OK and Cancel, tied to the dialog's accept and reject.
QDialogButtonBox* OkCancelButtons(QDialog* dialog);

// A text field "edit<id>" that takes at most `maxBytes` characters.
QLineEdit* FieldEdit(int id, size_t maxBytes, QWidget* parent);
// Its text in UTF-8, cut to `maxBytes` bytes.
std::string FieldText(const QLineEdit* edit, size_t maxBytes);

}  // namespace parlavo::ui
