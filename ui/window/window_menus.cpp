// The main window's menus, toolbar and keys, and the rules that enable and
// check their items.

#include <QAction>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>
#include <QTreeView>

#include "ui/calls/call_list_model.h"
#include "ui/calls/call_rules.h"
#include "ui/window/main_window.h"
#include "ui/notices/tray_status.h"

namespace parlavo::ui {
namespace {

// Zero marks a separator in every item table below, so no command may use id 0; AcceleratorCommand
// also returns 0 to mean that no key matched.
constexpr int kSeparator = 0;

// One menu entry: a command id and the translation id of its text, which qtTrId resolves when the
// menu is built; textId is null only for separators.
struct MenuItem {
  int id;  // kSeparator for a separator
  const char* textId;
};

// One pop-up of the menu bar: the translation ids of its title and of the status tip shown for
// that title, and its items in order.
struct PopupMenu {
  const char* titleId;
  const char* helpId;
  std::vector<MenuItem> items;
};

// The menu bar: four pop-ups.
const std::vector<PopupMenu>& MenuBarPopups() {
  // A function-local static, so the table is built once, on the first call, and every later call
  // returns the same vector.
  static const std::vector<PopupMenu> popups = {
      {QT_TRID_NOOP("p100_0"),
       QT_TRID_NOOP("s500"),
       {{kCmdActive, QT_TRID_NOOP("m100_200")},
        {kCmdHideControls, QT_TRID_NOOP("m100_201")},
        {kCmdProperties, QT_TRID_NOOP("m100_202")},
        {kSeparator, nullptr},
        {kCmdExit, QT_TRID_NOOP("m100_206")}}},
      {QT_TRID_NOOP("p100_1"),
       QT_TRID_NOOP("s501"),
       {{kCmdPlay, QT_TRID_NOOP("m100_207")},
        {kCmdDelete, QT_TRID_NOOP("m100_209")},
        {kCmdSaveAs, QT_TRID_NOOP("m100_210")},
        {kCmdAddCaller, QT_TRID_NOOP("m100_211")},
        {kSeparator, nullptr},
        {kCmdPlayAll, QT_TRID_NOOP("m100_208")},
        {kCmdRecordWelcome, QT_TRID_NOOP("m100_212")}}},
      {QT_TRID_NOOP("p100_2"),
       QT_TRID_NOOP("s502"),
       {{kCmdTopmost, QT_TRID_NOOP("m100_224")},
        {kCmdStatusInTaskbar, QT_TRID_NOOP("m100_225")},
        {kCmdHideWhenMinimized, QT_TRID_NOOP("m100_226")},
        {kSeparator, nullptr},
        {kCmdSelectAll, QT_TRID_NOOP("m100_228")},
        {kCmdInvertSelection, QT_TRID_NOOP("m100_229")}}},
      {QT_TRID_NOOP("p100_3"),
       QT_TRID_NOOP("s503"),
       {{kCmdReadMe, QT_TRID_NOOP("m100_219")},
        {kCmdWhatsNew, QT_TRID_NOOP("m100_223")},
        {kCmdLicence, QT_TRID_NOOP("m100_222")},
        {kCmdHomePage, QT_TRID_NOOP("m100_218")},
        {kSeparator, nullptr},
        {kCmdAbout, QT_TRID_NOOP("m100_213")}}},
  };
  return popups;
}

// The context menu repeats commands that are also in the menu bar; AddCommand registers each copy
// under the same id, so enabling and checking must go through CommandActions, which returns every
// copy.
const std::vector<MenuItem>& ContextItems() {
  static const std::vector<MenuItem> items = {
      {kCmdPlay, QT_TRID_NOOP("mContext_207")},
      {kCmdDelete, QT_TRID_NOOP("mContext_209")},
      {kCmdSaveAs, QT_TRID_NOOP("mContext_210")},
      {kCmdAddCaller, QT_TRID_NOOP("mContext_211")},
      {kSeparator, nullptr},
      {kCmdPlayAll, QT_TRID_NOOP("mContext_208")},
      {kCmdRecordWelcome, QT_TRID_NOOP("mContext_212")},
      {kSeparator, nullptr},
      {kCmdActive, QT_TRID_NOOP("mContext_200")},
      {kCmdHideControls, QT_TRID_NOOP("mContext_201")},
      {kCmdProperties, QT_TRID_NOOP("mContext_202")},
      {kSeparator, nullptr},
      {kCmdAbout, QT_TRID_NOOP("mContext_213")},
      {kSeparator, nullptr},
      {kCmdExit, QT_TRID_NOOP("mContext_206")},
  };
  return items;
}

const std::vector<MenuItem>& TrayItems() {
  static const std::vector<MenuItem> items = {
      {kCmdShowWindow, QT_TRID_NOOP("mTray_1_227")},
      {kCmdPlayAll, QT_TRID_NOOP("mTray_1_208")},
      {kSeparator, nullptr},
      {kCmdExit, QT_TRID_NOOP("mTray_1_206")},
  };
  return items;
}

// The toolbar, left to right, with the image of each button.
const std::vector<std::pair<int, const char*>>& ToolBarButtons() {
  // BuildToolBar puts each image name into ":/res/icons/tb_%1.svg", so "play" loads
  // ":/res/icons/tb_play.svg".
  static const std::vector<std::pair<int, const char*>> buttons = {
      {kCmdActive, "active"}, {kSeparator, nullptr},    {kCmdPlay, "play"},       {kCmdPlayAll, "play_all"},
      {kCmdSaveAs, "save"},   {kCmdDelete, "delete"},   {kSeparator, nullptr},    {kCmdProperties, "settings"},
      {kCmdPorts, "ports"},   {kCmdCallers, "callers"}, {kCmdActions, "actions"},
  };
  return buttons;
}

// The help text of a command: the string with the command's id.
QString HelpText(int id) {
  // The lookup uses the command id itself as the key, so it finds only commands whose id is one of
  // these numbers; any other id gets an empty QString, which clears the status tip and leaves a
  // toolbar button without text.
  static const std::map<int, const char*> ids = {
      {200, QT_TRID_NOOP("s200")}, {201, QT_TRID_NOOP("s201")}, {202, QT_TRID_NOOP("s202")},
      {203, QT_TRID_NOOP("s203")}, {204, QT_TRID_NOOP("s204")}, {205, QT_TRID_NOOP("s205")},
      {206, QT_TRID_NOOP("s206")}, {207, QT_TRID_NOOP("s207")}, {208, QT_TRID_NOOP("s208")},
      {209, QT_TRID_NOOP("s209")}, {210, QT_TRID_NOOP("s210")}, {211, QT_TRID_NOOP("s211")},
      {212, QT_TRID_NOOP("s212")}, {213, QT_TRID_NOOP("s213")}, {218, QT_TRID_NOOP("s218")},
      {219, QT_TRID_NOOP("s219")}, {222, QT_TRID_NOOP("s222")}, {223, QT_TRID_NOOP("s223")},
      {224, QT_TRID_NOOP("s224")}, {225, QT_TRID_NOOP("s225")}, {226, QT_TRID_NOOP("s226")},
      {227, QT_TRID_NOOP("s227")}, {228, QT_TRID_NOOP("s228")}, {229, QT_TRID_NOOP("s229")},
  };
  const auto found = ids.find(id);
  return found == ids.end() ? QString() : qtTrId(found->second);
}

// Only these five commands get a check mark; SetCommandChecked skips actions that are not
// checkable, so checking any other id has no effect.
bool IsCheckable(int id) {
  return id == kCmdActive || id == kCmdHideControls || id == kCmdTopmost || id == kCmdStatusInTaskbar ||
         id == kCmdHideWhenMinimized;
}

// `add` is called as add(menu, id, text) with the translated text, so the same table walk serves
// both the menu bar and the context and tray menus.
template <class Add>
void AddItems(QMenu* menu, const std::vector<MenuItem>& items, Add add) {
  for (const MenuItem& item : items) {
    if (item.id == kSeparator)
      menu->addSeparator();
    else
      add(menu, item.id, qtTrId(item.textId));
  }
}

}  // namespace

// Every menu item goes through here: the status tip comes from HelpText, triggering runs
// RunCommand with the captured id, and the action is kept in actions_ next to any other action
// with the same id.
QAction* MainWindow::AddCommand(QMenu* menu, int id, const QString& text) {
  auto* action = menu->addAction(text);
  action->setStatusTip(HelpText(id));
  action->setCheckable(IsCheckable(id));
  connect(action, &QAction::triggered, this, [this, id] { RunCommand(id); });
  actions_.emplace(id, action);
  return action;
}

void MainWindow::BuildMenuBar() {
  // Wraps the member function in a callable that the AddItems template can take.
  const auto add = [this](QMenu* menu, int id, const QString& text) { return AddCommand(menu, id, text); };
  for (const PopupMenu& popup : MenuBarPopups()) {
    QMenu* menu = menuBar()->addMenu(qtTrId(popup.titleId));
    menu->menuAction()->setStatusTip(qtTrId(popup.helpId));
    menu->setToolTipsVisible(true);  // only items with a tip of their own show one
    AddItems(menu, popup.items, add);
    // The enabled and checked states are recomputed just before a pop-up opens, not when the
    // selection or settings change.
    connect(menu, &QMenu::aboutToShow, this, [this] { UpdateMenus(); });
  }
}

void MainWindow::BuildContextMenus() {
  const auto add = [this](QMenu* menu, int id, const QString& text) { return AddCommand(menu, id, text); };
  // Parented to the window, so Qt deletes both menus together with it.
  contextMenu_ = new QMenu(this);
  AddItems(contextMenu_, ContextItems(), add);
  // The vector is not empty here, because ContextItems holds a Play item that AddItems has just
  // registered.
  contextMenu_->setDefaultAction(CommandActions(kCmdPlay).back());
  trayMenu_ = new QMenu(this);
  AddItems(trayMenu_, TrayItems(), add);
  trayMenu_->setDefaultAction(CommandActions(kCmdShowWindow).back());
  // Refreshes enabled and checked states each time the tray menu opens, as the menu bar pop-ups
  // do.
  connect(trayMenu_, &QMenu::aboutToShow, this, [this] { UpdateMenus(); });
}

void MainWindow::BuildToolBar() {
  toolBar_ = addToolBar(QString());
  // Qt needs an object name to save and restore a toolbar with saveState and restoreState.
  toolBar_->setObjectName("toolBar");
  toolBar_->setMovable(false);
  toolBar_->setIconSize(QSize(24, 24));
  // Hiding the toggle action and turning off the window's context menu keep the user from hiding
  // the toolbar.
  toolBar_->toggleViewAction()->setVisible(false);
  setContextMenuPolicy(Qt::NoContextMenu);
  for (const auto& [id, image] : ToolBarButtons()) {
    if (id == kSeparator) {
      toolBar_->addSeparator();
      continue;
    }
    // The help text becomes the action's text, and so the tool tip of an icon-only button.
    auto* action = toolBar_->addAction(QIcon(QStringLiteral(":/res/icons/tb_%1.svg").arg(image)), HelpText(id));
    action->setStatusTip(HelpText(id));
    // A structured binding is captured through an init-capture, which copies the id into the
    // lambda.
    connect(action, &QAction::triggered, this, [this, id = id] { RunCommand(id); });
    // Registering toolbar buttons in actions_ lets SetCommandEnabled reach them together with the
    // menu items of the same id.
    actions_.emplace(id, action);
  }
}

// Empty when no action was ever added for `id`, in which case the setters below do nothing.
std::vector<QAction*> MainWindow::CommandActions(int id) const {
  std::vector<QAction*> found;
  for (auto [it, end] = actions_.equal_range(id); it != end; ++it) found.push_back(it->second);
  return found;
}

void MainWindow::SetCommandEnabled(int id, bool enabled) {
  for (QAction* action : CommandActions(id)) action->setEnabled(enabled);
}

void MainWindow::SetCommandChecked(int id, bool checked) {
  for (QAction* action : CommandActions(id))
    if (action->isCheckable()) action->setChecked(checked);
}

// Example: two calls selected, one with a message: Play and Delete are enabled, Save As is not (it
// needs exactly one selected call that has a message), and Add Caller is not.
void MainWindow::UpdateToolBar() {
  const SelectionCounts counts = Counts();
  SetCommandEnabled(kCmdPlay, counts.selectedWithMessage > 0);
  SetCommandEnabled(kCmdPlayAll, counts.withMessage > 0);
  SetCommandEnabled(kCmdSaveAs, counts.selected == 1 && counts.selectedWithMessage == 1);
  SetCommandEnabled(kCmdDelete, counts.selected > 0);
  const std::vector<int> rows = SelectedRows();
  // The && evaluates the record lookup only when exactly one row is selected, so rows.front() is
  // reached only in that case.
  SetCommandEnabled(kCmdAddCaller, counts.selected == 1 && IsCallerNumber(model_->Record(rows.front()).caller));
}

void MainWindow::UpdateTrayCommands() {
  // Without a tray the two tray commands are disabled and their status and tool tips explain why;
  // with a tray the tool tip is cleared, and since the menus show tool tips, only the disabled
  // items show one.
  const bool available = TrayAvailable();
  for (const int id : {kCmdStatusInTaskbar, kCmdHideWhenMinimized})
    for (QAction* action : CommandActions(id)) {
      action->setEnabled(available);
      action->setStatusTip(available ? HelpText(id) : NoTrayText());
      action->setToolTip(available ? QString() : NoTrayText());
    }
}

void MainWindow::UpdateMenus() {
  UpdateToolBar();
  UpdateTrayCommands();
  // The topmost check is read from the live window flags; the other two come from the window's
  // stored fields.
  SetCommandChecked(kCmdTopmost, windowFlags().testFlag(Qt::WindowStaysOnTopHint));
  SetCommandChecked(kCmdStatusInTaskbar, showStatusInTaskbar_);
  SetCommandChecked(kCmdHideWhenMinimized, hideWhenMinimized_);
}

// Returns the command for a shortcut key, or 0 when none matches. The keypad modifier is masked
// out so keypad keys count like the main ones. The modifiers must match exactly: Alt+P gives
// kCmdPlayAll, Ctrl+A gives kCmdSelectAll, and Ctrl+Alt+A gives 0.
int MainWindow::AcceleratorCommand(const QKeyEvent& key) {
  const Qt::KeyboardModifiers mods = key.modifiers() & ~Qt::KeypadModifier;
  if (mods == Qt::ControlModifier && key.key() == Qt::Key_A) return kCmdSelectAll;
  if (mods != Qt::AltModifier) return 0;
  switch (key.key()) {
    case Qt::Key_A:
      return kCmdActive;
    case Qt::Key_C:
      return kCmdHideControls;
    case Qt::Key_P:
      return kCmdPlayAll;
    case Qt::Key_N:
      return kCmdAddCaller;
    default:
      return 0;
  }
}

}  // namespace parlavo::ui
