/*
 * Builds dialog controls that carry their control id in their object name. FieldEdit and FieldText
 * work as a pair: one limits typing, the other reads the text back as UTF-8 cut to the field's
 * byte size.
 */
#include "ui/common/dialog_controls.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLineEdit>
#include <QPushButton>

#include "config/list_entries.h"
#include "ui/common/message_box.h"

namespace parlavo::ui {

QPushButton* CommandButton(int id, const QString& text, QWidget* parent) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QStringLiteral("button%1").arg(id));
  return button;
}

QDialogButtonBox* OkCancelButtons(QDialog* dialog) {
  auto* box = new QDialogButtonBox(dialog);
  QPushButton* ok = CommandButton(IDOK, qtTrId("d1500_1"), box);
  ok->setDefault(true);
  box->addButton(ok, QDialogButtonBox::AcceptRole);
  box->addButton(CommandButton(IDCANCEL, qtTrId("d1500_2"), box), QDialogButtonBox::RejectRole);
  // The box emits accepted and rejected from the buttons' roles, so OK closes the dialog with
  // accept and Cancel with reject.
  QObject::connect(box, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
  QObject::connect(box, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
  return box;
}

QLineEdit* FieldEdit(int id, size_t maxBytes, QWidget* parent) {
  auto* edit = new QLineEdit(parent);
  edit->setObjectName(QStringLiteral("edit%1").arg(id));
  // setMaxLength counts characters, not bytes, so non-ASCII text can still exceed maxBytes in
  // UTF-8; FieldText cuts it down.
  edit->setMaxLength(static_cast<int>(maxBytes));
  return edit;
}

std::string FieldText(const QLineEdit* edit, size_t maxBytes) {
  return config::FitField(edit->text().toStdString(), maxBytes);
}

}  // namespace parlavo::ui
