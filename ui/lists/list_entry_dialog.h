#pragma once
// The Port and Caller entry dialogs: one entry of the port list or the caller
// list, with its reaction and the settings that replace the defaults for it.
// Controls carry their classic ids as object names ("edit2401", "combo2406").

#include <QDialog>
#include <optional>

#include "config/list_entries.h"
#include "ui/window/window_services.h"

class QCheckBox;
class QComboBox;
class QLineEdit;

namespace parlavo::ui {

class ListEntryDialog : public QDialog {
  Q_OBJECT

 public:
  // Over `entry`, or a new entry when it is nullptr (enabled, first reaction).
  ListEntryDialog(config::NumberList list, const config::ListEntry* entry, const WindowServices& services,
                  QWidget* owner);

  // The entry as confirmed with OK.
  const config::ListEntry& Entry() const { return entry_; }

  // OK: refused with a message while the number is empty.
  void accept() override;

 private:
  void Build();
  void Fill();
  void Browse(QLineEdit* field, SoundFileKind kind);

  config::NumberList list_;
  config::ListEntry entry_;
  bool isNew_;
  WindowServices services_;
  QCheckBox* enabled_ = nullptr;
  QLineEdit* description_ = nullptr;
  QLineEdit* number_ = nullptr;
  QComboBox* reaction_ = nullptr;
  QLineEdit* answerDelay_ = nullptr;
  QLineEdit* recordLimit_ = nullptr;
  QLineEdit* welcomeFile_ = nullptr;
  QLineEdit* ringingFile_ = nullptr;
  QLineEdit* callbackNumber_ = nullptr;
};

// Shows the dialog modally over `owner`: the confirmed entry (the given one
// with the changes, or the new one), or none after Cancel.
std::optional<config::ListEntry> EditListEntry(QWidget* owner, config::NumberList list, const config::ListEntry* entry,
                                               const WindowServices& services);

}  // namespace parlavo::ui
