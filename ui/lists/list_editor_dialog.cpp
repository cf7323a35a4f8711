/*
 * Edits one of three lists in memory and writes it only on OK. The entries live in a variant
 * holding either a vector of ListEntry (ports and callers) or a vector of ActionEntry (actions).
 * Overloads of Column0, Column1, OpenEntryDialog and WriteEntries are picked by that vector's type
 * inside std::visit, so each method is written once for both. Buttons, context menu, double click
 * and the Delete key all go through RunCommand on the selected row. Rows are rebuilt from the
 * vector in its order, so a row's index is always its entry's index.
 */
#include "ui/lists/list_editor_dialog.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QKeyEvent>
#include <QMenu>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <numeric>

#include "config/list_files.h"
#include "ui/lists/action_entry_dialog.h"
#include "ui/common/dialog_controls.h"
#include "ui/lists/list_entry_dialog.h"
#include "ui/common/message_box.h"
#include "ui/window/placement.h"

namespace parlavo::ui {
namespace {

using config::ActionEntry;
using config::ListEntry;
using config::NumberList;

// Edge length of the enabled/disabled icon shown in column 0.
constexpr int kIconPixels = 16;
// The list's minimum height, counted in lines of the dialog font.
constexpr int kVisibleRows = 12;

// Per-kind texts, file and column widths in dialog units. iconName picks the two row icons.
struct KindInfo {
  const char* captionId;
  const char* file;
  const char* iconName;  // :/res/icons/list_<name>_off.svg and _on.svg
  const char* column0Id;
  int column0Units;
  const char* column1Id;
  int column1Units;
};

// Indexed by the enum's value, so the table's order must stay Ports, Callers, Actions.
const KindInfo& Info(ListKind kind) {
  static const KindInfo kinds[] = {
      //% "Ports"
      {QT_TRID_NOOP("d1005"), config::kPortList, "port",
       //% "Description"
       QT_TRID_NOOP("s522"), 55,
       //% "Calling number (MSN)"
       QT_TRID_NOOP("s523"), 63},
      //% "Known Callers"
      {QT_TRID_NOOP("d1007"), config::kCallerList, "caller",
       //% "Name"
       QT_TRID_NOOP("s524"), 65,
       //% "Calling number"
       QT_TRID_NOOP("s525"), 77},
      //% "Remote Control Actions"
      {QT_TRID_NOOP("d1009"), config::kActionList, "action",
       //% "DTMF code"
       QT_TRID_NOOP("s526"), 40,
       //% "Action"
       QT_TRID_NOOP("s527"), 78},
  };
  return kinds[static_cast<int>(kind)];
}

NumberList NumbersOf(ListKind kind) { return kind == ListKind::Callers ? NumberList::Callers : NumberList::Ports; }

// Any nonzero enabled gives the "on" icon, for example list_caller_on.svg for an enabled caller.
QIcon RowIcon(ListKind kind, int enabled) {
  return QIcon(QStringLiteral(":/res/icons/list_%1_%2.svg")
                   .arg(QLatin1String(Info(kind).iconName), QLatin1String(enabled ? "on" : "off")));
}

QString Column0(const ListEntry& entry) { return QString::fromStdString(entry.description); }
QString Column0(const ActionEntry& entry) { return QString::fromStdString(entry.code); }
QString Column1(const ListEntry& entry) { return QString::fromStdString(entry.number); }

// Indexed by the type itself, so each keyword type's value must equal its position in this table.
// Types without a keyword show their program instead.
QString Column1(const ActionEntry& entry) {
  static const char* const kListTexts[] = {
      //% "Remote control"
      QT_TRID_NOOP("s538"),
      //% "Reboot computer"
      QT_TRID_NOOP("s539"),
      //% "Deactivate Parlavo"
      QT_TRID_NOOP("s540"),
      //% "Exit Parlavo"
      QT_TRID_NOOP("s541"),
      //% "Change callback number"
      QT_TRID_NOOP("s542"),
  };
  if (!config::ActionKeyword(entry.type)) return QString::fromStdString(entry.program);
  return qtTrId(kListTexts[entry.type]);
}

// The OpenEntryDialog and WriteEntries overloads are chosen by the entry type, so only ListEntry
// lists use NumbersOf, and an ActionEntry list always goes to the action list file.
std::optional<ListEntry> OpenEntryDialog(QWidget* owner, ListKind kind, const ListEntry* entry,
                                         const WindowServices& services) {
  return EditListEntry(owner, NumbersOf(kind), entry, services);
}

std::optional<ActionEntry> OpenEntryDialog(QWidget* owner, ListKind, const ActionEntry* entry,
                                           const WindowServices& services) {
  return EditActionEntry(owner, entry, services);
}

bool WriteEntries(ListKind kind, const std::vector<ListEntry>& entries) {
  return config::WriteListEntries(Info(kind).file, entries, NumbersOf(kind));
}

bool WriteEntries(ListKind, const std::vector<ActionEntry>& entries) {
  return config::WriteActionEntries(config::kActionList, entries);
}

// Sorts the entries by column 0 without regard to case (equal texts keep
// their order); the new index of the entry that was at `keep` (-1 stays -1).
template <class Entry>
int SortKeeping(std::vector<Entry>& entries, int keep) {
  // Sorts indices rather than entries so that the position of `keep` can be found afterwards. For
  // example, "b","A","a" with keep 0 gives order 1,2,0; the rows become A,a,b and the result is 2.
  std::vector<int> order(entries.size());
  std::iota(order.begin(), order.end(), 0);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) {
    return Column0(entries[a]).compare(Column0(entries[b]), Qt::CaseInsensitive) < 0;
  });
  std::vector<Entry> sorted;
  sorted.reserve(entries.size());
  // Moves each entry out of the old vector, which is then replaced as a whole.
  for (const int i : order) sorted.push_back(std::move(entries[i]));
  entries = std::move(sorted);
  // A keep of -1, or any index outside the list, is not found and gives -1.
  const auto at = std::find(order.begin(), order.end(), keep);
  return at == order.end() ? -1 : static_cast<int>(at - order.begin());
}

}  // namespace

// The list is sorted once on opening, with nothing selected, so Edit and Delete start disabled.
ListEditorDialog::ListEditorDialog(ListKind kind, const WindowServices& services, QWidget* owner)
    : QDialog(owner), kind_(kind), services_(services) {
  if (kind == ListKind::Actions)
    entries_ = config::ReadActionEntries(config::kActionList);
  else
    entries_ = config::ReadListEntries(Info(kind).file, NumbersOf(kind));
  Build();
  BuildContextMenu();
  SortAndShow(-1);
  list_->setFocus();
  adjustSize();
  CentreWindow(this);
}

void ListEditorDialog::Build() {
  const KindInfo& info = Info(kind_);
  setWindowTitle(qtTrId(info.captionId));
  list_ = new QTreeWidget(this);
  list_->setObjectName(QStringLiteral("list"));
  list_->setColumnCount(2);
  list_->setHeaderLabels({qtTrId(info.column0Id), qtTrId(info.column1Id)});
  list_->setRootIsDecorated(false);
  list_->setUniformRowHeights(true);
  list_->setAllColumnsShowFocus(true);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->setIconSize(QSize(kIconPixels, kIconPixels));
  list_->header()->setSectionsClickable(false);
  list_->header()->setStretchLastSection(true);
  // Column 0 as wide as its dialog units, or its header text when that is longer.
  list_->setColumnWidth(
      0, std::max(DialogUnitsToPixels(info.column0Units, fontMetrics()), list_->header()->sectionSizeHint(0)));
  // Wide enough for both columns' dialog units and tall enough for kVisibleRows lines.
  list_->setMinimumSize(DialogUnitsToPixels(info.column0Units + info.column1Units, fontMetrics()),
                        fontMetrics().height() * kVisibleRows);
  // The filter catches the Delete key on the list, in eventFilter.
  list_->installEventFilter(this);
  connect(list_, &QTreeWidget::itemSelectionChanged, this, &ListEditorDialog::UpdateButtons);
  // The click before the double click has selected the row, and RunCommand edits that row.
  connect(list_, &QTreeWidget::itemDoubleClicked, this, [this] { RunCommand(kListEdit); });

  QPushButton* ok = CommandButton(IDOK, qtTrId("d1500_1"), this);
  ok->setDefault(true);
  QPushButton* cancel = CommandButton(IDCANCEL, qtTrId("d1500_2"), this);
  //% "&New"
  QPushButton* add = CommandButton(kListNew, qtTrId("d1005_214"), this);
  //% "&Edit"
  editButton_ = CommandButton(kListEdit, qtTrId("d1005_215"), this);
  //% "&Delete"
  deleteButton_ = CommandButton(kListDelete, qtTrId("d1005_209"), this);
  connect(ok, &QPushButton::clicked, this, &ListEditorDialog::accept);
  connect(cancel, &QPushButton::clicked, this, &ListEditorDialog::reject);
  connect(add, &QPushButton::clicked, this, [this] { RunCommand(kListNew); });
  connect(editButton_, &QPushButton::clicked, this, [this] { RunCommand(kListEdit); });
  connect(deleteButton_, &QPushButton::clicked, this, [this] { RunCommand(kListDelete); });

  auto* buttons = new QVBoxLayout;
  for (QPushButton* button : {ok, cancel}) buttons->addWidget(button);
  buttons->addSpacing(fontMetrics().height());
  for (QPushButton* button : {add, editButton_, deleteButton_}) buttons->addWidget(button);
  buttons->addStretch();
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(list_, 1);
  layout->addLayout(buttons);
}

// Each menu action carries its command id as data, which the aboutToShow handler reads back.
void ListEditorDialog::BuildContextMenu() {
  menu_ = new QMenu(this);
  menu_->setObjectName(QStringLiteral("Context_2"));
  const auto add = [this](int id, const char* textId) {
    QAction* action = menu_->addAction(qtTrId(textId), this, [this, id] { RunCommand(id); });
    action->setData(id);
    return action;
  };
  //% "&New.."
  add(kListNew, QT_TRID_NOOP("mContext_2_214"));
  //% "&Edit"
  add(kListEdit, QT_TRID_NOOP("mContext_2_215"));
  //% "&Delete"
  add(kListDelete, QT_TRID_NOOP("mContext_2_209"));
  menu_->addSeparator();
  //% "&Active"
  add(kListActive, QT_TRID_NOOP("mContext_2_216"))->setCheckable(true);
  // Edit, Delete and Active need a row; Active shows whether its entry is enabled.
  connect(menu_, &QMenu::aboutToShow, this, [this] {
    const int row = SelectedRow();
    // Valid because row indices equal entry indices.
    const bool enabled =
        row >= 0 && std::visit([row](const auto& entries) { return entries[row].enabled != 0; }, entries_);
    for (QAction* action : menu_->actions()) {
      const int id = action->data().toInt();
      if (id == kListEdit || id == kListDelete || id == kListActive) action->setEnabled(row >= 0);
      if (id == kListActive) action->setChecked(enabled);
    }
  });
}

// Rebuilds all rows from scratch, which drops the selection. It then reselects `selected` and
// syncs the buttons.
void ListEditorDialog::ShowRows(int selected) {
  list_->clear();
  std::visit(
      [this](const auto& entries) {
        for (const auto& entry : entries) {
          auto* item = new QTreeWidgetItem(list_, {Column0(entry), Column1(entry)});
          item->setIcon(0, RowIcon(kind_, entry.enabled));
        }
      },
      entries_);
  if (selected >= 0) list_->setCurrentItem(list_->topLevelItem(selected));
  UpdateButtons();
}

// SortKeeping returns the new index of the entry at `selected`, so the same entry stays selected
// after sorting.
void ListEditorDialog::SortAndShow(int selected) {
  ShowRows(std::visit([selected](auto& entries) { return SortKeeping(entries, selected); }, entries_));
}

int ListEditorDialog::SelectedRow() const {
  const QList<QTreeWidgetItem*> items = list_->selectedItems();
  return items.isEmpty() ? -1 : list_->indexOfTopLevelItem(items.front());
}

void ListEditorDialog::UpdateButtons() {
  const bool selected = SelectedRow() >= 0;
  editButton_->setEnabled(selected);
  deleteButton_->setEnabled(selected);
}

// New needs no row. The other commands do nothing without a selection, and unknown ids are
// ignored.
void ListEditorDialog::RunCommand(int id) {
  const int row = SelectedRow();
  if (id == kListNew) return AddEntry();
  if (row < 0) return;
  switch (id) {
    case kListEdit:
      return EditEntry(row);
    case kListActive:
      return ToggleEntry(row);
    case kListDelete:
      return DeleteEntry(row);
    default:
      return;
  }
}

// The vector's element type gives a typed null pointer, which picks the matching OpenEntryDialog
// overload. The new entry is appended, and sorting then moves it and its selection to its place.
void ListEditorDialog::AddEntry() {
  std::visit(
      [this](auto& entries) {
        using Entry = typename std::decay_t<decltype(entries)>::value_type;
        auto entry = OpenEntryDialog(this, kind_, static_cast<const Entry*>(nullptr), services_);
        if (!entry) return;
        entries.push_back(std::move(*entry));
        SortAndShow(static_cast<int>(entries.size()) - 1);
      },
      entries_);
}

// The dialog edits its own copy, so Cancel leaves the vector unchanged. The list is sorted again
// because column 0 may have changed.
void ListEditorDialog::EditEntry(int row) {
  std::visit(
      [this, row](auto& entries) {
        auto entry = OpenEntryDialog(this, kind_, &entries[row], services_);
        if (!entry) return;
        entries[row] = std::move(*entry);
        SortAndShow(row);
      },
      entries_);
}

// Only the enabled flag changes, which does not affect the sort, so the rows are redrawn without
// sorting.
void ListEditorDialog::ToggleEntry(int row) {
  std::visit([row](auto& entries) { entries[row].enabled = entries[row].enabled ? 0 : 1; }, entries_);
  ShowRows(row);
}

// No confirmation is asked. The selection is cleared afterwards.
void ListEditorDialog::DeleteEntry(int row) {
  std::visit([row](auto& entries) { entries.erase(entries.begin() + row); }, entries_);
  ShowRows(-1);
}

// When writing fails the dialog stays open with entries_ intact, so OK can try again.
void ListEditorDialog::accept() {
  const bool written = std::visit([this](const auto& entries) { return WriteEntries(kind_, entries); }, entries_);
  if (!written) {
    // The message shows the file name resolved against the current directory.
    const QString path = QDir::current().absoluteFilePath(QString::fromLatin1(Info(kind_).file));
    //% "The list could not be written to %s. Your changes are kept: OK tries again, Cancel discards them."
    services_.messageBox(this, qtTrId("x_list_not_written").replace(QStringLiteral("%s"), path), qtTrId("s510"),
                         MB_OK | MB_ICONERROR);
    return;
  }
  QDialog::accept();
}

// A mouse click opens the menu at the cursor. The keyboard opens it at the selected row's centre,
// or at the list's top-left corner.
void ListEditorDialog::contextMenuEvent(QContextMenuEvent* event) {
  QPoint at = event->globalPos();
  if (event->reason() == QContextMenuEvent::Keyboard) {
    // From the keyboard: at the selected row, else at the list's corner.
    const int row = SelectedRow();
    // The item rectangle is in viewport coordinates, hence the mapping from the viewport.
    const QPoint local = row >= 0 ? list_->visualItemRect(list_->topLevelItem(row)).center() : QPoint(0, 0);
    at = list_->viewport()->mapToGlobal(local);
  }
  menu_->popup(at);
}

// Delete on the list deletes the selected row. Returning true keeps the list from handling the key
// itself.
bool ListEditorDialog::eventFilter(QObject* watched, QEvent* event) {
  if (watched == list_ && event->type() == QEvent::KeyPress &&
      static_cast<QKeyEvent*>(event)->key() == Qt::Key_Delete) {
    RunCommand(kListDelete);
    return true;
  }
  return QDialog::eventFilter(watched, event);
}

// Any other command shows nothing and returns false.
bool ShowListEditor(int command, QWidget* owner, const WindowServices& services) {
  ListKind kind;
  switch (command) {
    case 203:
      kind = ListKind::Ports;
      break;
    case 204:
      kind = ListKind::Callers;
      break;
    case 205:
      kind = ListKind::Actions;
      break;
    default:
      return false;
  }
  ListEditorDialog dialog(kind, services, owner);
  return dialog.exec() == QDialog::Accepted;
}

}  // namespace parlavo::ui
