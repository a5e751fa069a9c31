// CPopupMenu: the player's right-click menu with its submenus "Change
// player", "Full screen" and "Options", built from the command table's
// rows (texts in the user's language, translation context CPopupMenu).
// Every item carries its command number as its data; choosing one calls
// the command sink with it. Its items show the table's rules when asked
// (ShowStates); Qt's own toggling of checkable items is undone, so check
// marks change only there.
// UI thread only.
#pragma once

#include <QObject>
#include <functional>
#include <map>
#include <memory>

#include "ui/command_table.h"

class CCommandDispatch;
class QAction;
class QMenu;

class CPopupMenu {
 public:
  using CommandSink = std::function<void(int id)>;

  explicit CPopupMenu(CommandSink sink);
  ~CPopupMenu();

  QMenu* GetPopupMenu() const { return popupMenu_.get(); }
  QMenu* GetMenu(MenuId id) const;
  QMenu* GetPlayerMenu() const { return GetMenu(MenuId::kPlayers); }
  QMenu* GetFullScreenMenu() const { return GetMenu(MenuId::kFullScreen); }
  QMenu* GetOptionMenu() const { return GetMenu(MenuId::kOptions); }

  // The item with this command number, in any of the menus; null if none.
  QAction* FindItem(int id) const;
  bool IsChecked(int id) const;

  // Every item and submenu enabled, grayed and checked as its row's rules
  // say now.
  void ShowStates(CCommandDispatch& commands);
  // The menus of rows of several numbers, filled anew (the player menu).
  void Refill(CCommandDispatch& commands);

 private:
  void AddRow(const CommandRow& row);
  QAction* AddItem(QMenu* menu, const QString& text, int id);

  CommandSink sink_;
  std::unique_ptr<QMenu> popupMenu_;
  std::map<MenuId, QMenu*> menus_;  // the popup and its submenus
};
