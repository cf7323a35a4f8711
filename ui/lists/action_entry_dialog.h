#pragma once
// The Action entry dialog: one remote-control action, a DTMF code and what
// it does (one of five actions of the machine, or a program to start).
// Controls carry their classic ids as object names ("edit2500", "radio2506").

#include <QDialog>
#include <optional>

#include "config/list_entries.h"
#include "ui/window/window_services.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QRadioButton;

namespace parlavo::ui {

class ActionEntryDialog : public QDialog {
  Q_OBJECT

 public:
  // Over `entry`, or a new entry when it is nullptr (enabled, remote control).
  ActionEntryDialog(const config::ActionEntry* entry, const WindowServices& services, QWidget* owner);

  const config::ActionEntry& Entry() const { return entry_; }

  // OK: refused with a message while the DTMF code is empty.
  void accept() override;

 private:
  void Build();
  void Fill(bool isNew);
  // The program and its arguments can be typed only for a program.
  void EnableProgram();

  config::ActionEntry entry_;
  WindowServices services_;
  QCheckBox* enabled_ = nullptr;
  QLineEdit* code_ = nullptr;
  QRadioButton* types_[config::kActionProgram + 1] = {};
  QLabel* programLabel_ = nullptr;
  QLabel* argumentsLabel_ = nullptr;
  QLineEdit* program_ = nullptr;
  QLineEdit* arguments_ = nullptr;
};

// Shows the dialog modally over `owner`: the confirmed entry, or none after Cancel.
std::optional<config::ActionEntry> EditActionEntry(QWidget* owner, const config::ActionEntry* entry,
                                                   const WindowServices& services);

}  // namespace parlavo::ui
