#pragma once
// The settings sheet: the pages General, Answering Machine, Remote Control
// and Other (and any pages added after them) under one caption, with OK and
// Cancel. A page is filled when it is first shown; OK lets the pages that were
// shown write their values, Cancel writes nothing.

#include <QDialog>
#include <functional>
#include <vector>

#include "ui/settings/settings_page.h"
#include "ui/settings/sound_file_browse.h"

class QTabWidget;

namespace parlavo::ui {

class SettingsSheet;

struct SettingsServices {
  // The open dialog of the Browse buttons.
  OpenFileName openFileName;
  // Opens the list editor of command 203 (ports), 204 (known callers) or
  // 205 (actions) over `owner`.
  std::function<void(int command, QWidget* owner)> openList;
  // Adds further pages after the four of the program's own settings.
  std::function<void(SettingsSheet&)> addMorePages;
};

class SettingsSheet : public QDialog {
  Q_OBJECT

 public:
  explicit SettingsSheet(QWidget* owner);

  // Adds `page` as the last tab; the sheet owns it.
  void AddPage(SettingsPage* page);
  QTabWidget* Tabs() const { return tabs_; }

  // Writes the pages that were shown, then closes the sheet.
  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void FillIfFirstShown(int index);

  QTabWidget* tabs_;
  std::vector<SettingsPage*> filled_;  // the pages shown so far
};

// Adds the pages General, Answering Machine, Remote Control and Other, then
// those of `services.addMorePages`.
void AddSettingsPages(SettingsSheet& sheet, const SettingsServices& services);

// Shows the sheet modally over `owner`, General first; true when the user
// confirmed it.
bool ShowSettings(QWidget* owner, const SettingsServices& services);

}  // namespace parlavo::ui
