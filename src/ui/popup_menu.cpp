/*
 * Builds a tree of menus once from the command table and later brings it up to date from the
 * dispatcher. Construction registers the root menu and then adds row after row, each looking up
 * its menu in the shared map. Rows with one number become lasting items, whose state ShowStates
 * sets; rows with a range get no item until Refill asks for entries and makes them anew.
 */
#include "ui/popup_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "kit/app/ui_font.h"
#include "ui/command_dispatch.h"

namespace {

QString TextOf(const CommandRow& row) { return QCoreApplication::translate("CPopupMenu", row.text); }

// Searches depth first. Separators and submenu actions are not compared themselves: they carry no
// number, so their data would read as 0.
QAction* FindIn(const QMenu* menu, int id) {
  for (QAction* action : menu->actions()) {
    if (action->isSeparator()) continue;
    if (action->menu() != nullptr) {
      if (QAction* found = FindIn(action->menu(), id)) return found;
      continue;
    }
    if (action->data().toInt() == id) return action;
  }
  return nullptr;
}

}  // namespace

CPopupMenu::CPopupMenu(CommandSink sink) : sink_(std::move(sink)), popupMenu_(std::make_unique<QMenu>()) {
  popupMenu_->setFont(UiFont());
  menus_[MenuId::kPopup] = popupMenu_.get();
  for (const CommandRow& row : CommandTable())
    if (row.menu != MenuId::kNone) AddRow(row);
}

// Defined here because the unique_ptr needs the complete QMenu, which the header only declares.
CPopupMenu::~CPopupMenu() = default;

QMenu* CPopupMenu::GetMenu(MenuId id) const {
  const auto found = menus_.find(id);
  return found != menus_.end() ? found->second : nullptr;
}

// A row's menu comes before the row: the table lists a submenu's row
// before its items.
void CPopupMenu::AddRow(const CommandRow& row) {
  QMenu* menu = GetMenu(row.menu);
  if (menu == nullptr) return;
  if (row.separatorBefore) menu->addSeparator();
  if (row.submenu != MenuId::kNone)
    menus_[row.submenu] = menu->addMenu(TextOf(row));
  else if (row.lastId == 0)
    AddItem(menu, TextOf(row), row.id)->setCheckable(row.checkable);
}

QAction* CPopupMenu::AddItem(QMenu* menu, const QString& text, int id) {
  QAction* action = menu->addAction(text);
  action->setData(id);
  QObject::connect(action, &QAction::triggered, menu, [this, action, id](bool checked) {
    // Qt has already flipped a checkable item when triggered arrives: a click on an unchecked one
    // brings checked = true, and this sets it back to false. setChecked does not emit triggered,
    // so it cannot loop.
    if (action->isCheckable()) action->setChecked(!checked);
    sink_(id);
  });
  return action;
}

void CPopupMenu::ShowStates(CCommandDispatch& commands) {
  for (const CommandRow& row : CommandTable()) {
    // Rows with a range are left to Refill, which sets the state of each entry as it creates it.
    if (row.menu == MenuId::kNone || row.lastId != 0) continue;
    QAction* item = row.submenu != MenuId::kNone ? GetMenu(row.submenu)->menuAction() : FindItem(row.id);
    if (item == nullptr) continue;
    item->setEnabled(commands.IsEnabled(row, row.id));
    if (row.checkable) item->setChecked(commands.IsChecked(row, row.id));
  }
}

// A row's items come first in its menu, before the menu's other rows.
void CPopupMenu::Refill(CCommandDispatch& commands) {
  for (const CommandRow& row : CommandTable()) {
    QMenu* menu = row.lastId != 0 ? GetMenu(row.menu) : nullptr;
    if (menu == nullptr) continue;
    for (QAction* action : menu->actions()) {
      const int id = action->data().toInt();
      if (!action->isSeparator() && row.id <= id && id <= row.lastId) delete action;
    }
    // Taken after the deletions, or it could point to an item just deleted.
    QAction* before = menu->actions().isEmpty() ? nullptr : menu->actions().front();
    const std::vector<MenuEntry> entries = commands.Fill(row);
    // With id 100 and lastId 102, three entries get 100 to 102 and a fourth is dropped, so no item
    // takes a number outside the row's range.
    for (int i = 0; i < static_cast<int>(entries.size()) && row.id + i <= row.lastId; ++i) {
      QAction* item = AddItem(menu, QString::fromStdString(entries[i].text), row.id + i);
      // insertAction moves the item that AddItem appended; using the same anchor each time keeps
      // the entries in order.
      if (before != nullptr) menu->insertAction(before, item);
      item->setCheckable(row.checkable);
      item->setChecked(entries[i].checked);
      item->setEnabled(entries[i].enabled);
    }
  }
}

QAction* CPopupMenu::FindItem(int id) const { return FindIn(popupMenu_.get(), id); }

bool CPopupMenu::IsChecked(int id) const {
  const QAction* item = FindItem(id);
  return item != nullptr && item->isChecked();
}
