#pragma once
// The three list editors (Ports, Known Callers, Remote Control Actions): one
// dialog that reads its whole list file when it opens, lets the user add,
// edit, switch on and off and remove entries in memory, and writes the whole
// file only at OK. Rows stay sorted by column 0 without regard to case.

#include <QDialog>
#include <variant>
#include <vector>

#include "config/list_entries.h"
#include "ui/window/window_services.h"

class QMenu;
class QPushButton;
class QTreeWidget;

namespace parlavo::ui {

enum class ListKind { Ports, Callers, Actions };

// The commands of a list editor: its buttons and its pop-up menu "Context_2".
enum ListCommand : int {
  kListDelete = 209,
  kListNew = 214,
  kListEdit = 215,
  kListActive = 216,
};

class ListEditorDialog : public QDialog {
  Q_OBJECT

 public:
  ListEditorDialog(ListKind kind, const WindowServices& services, QWidget* owner);

  QTreeWidget* List() const { return list_; }
  QMenu* ContextMenu() const { return menu_; }
  void RunCommand(int id);

  // OK: writes the list; when that fails the user is told and the dialog
  // stays open, so no change is lost.
  void accept() override;

 protected:
  void contextMenuEvent(QContextMenuEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  using Entries = std::variant<std::vector<config::ListEntry>, std::vector<config::ActionEntry>>;

  void Build();
  void BuildContextMenu();
  // Shows the entries as rows, with row `selected` selected (none when -1).
  void ShowRows(int selected);
  // Sorts the entries and shows them, with the entry at `selected` selected.
  void SortAndShow(int selected);
  int SelectedRow() const;
  void UpdateButtons();
  void AddEntry();
  void EditEntry(int row);
  void ToggleEntry(int row);
  void DeleteEntry(int row);

  ListKind kind_;
  WindowServices services_;
  Entries entries_;
  QTreeWidget* list_ = nullptr;
  QPushButton* editButton_ = nullptr;
  QPushButton* deleteButton_ = nullptr;
  QMenu* menu_ = nullptr;
};

// The list editor of command 203 (Ports), 204 (Known Callers) or 205
// (Remote Control Actions), modal over `owner`; true after OK.
bool ShowListEditor(int command, QWidget* owner, const WindowServices& services);

}  // namespace parlavo::ui
