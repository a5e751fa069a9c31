// CPopupMenu: the player's right-click menu with its three submenus
// "Change player", "Full screen" and "Options" (texts in the user's
// language, translation context CPopupMenu). Every item carries its
// command number as its data; choosing one calls the command sink with it.
// Qt's own toggling of checkable items is undone, so check marks change
// only where the commands set them.
// UI thread only.
#pragma once

#include <QCoreApplication>
#include <QObject>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class QAction;
class QMenu;

class CPopupMenu {
  Q_DECLARE_TR_FUNCTIONS(CPopupMenu)

 public:
  using CommandSink = std::function<void(int id)>;

  explicit CPopupMenu(CommandSink sink);
  ~CPopupMenu();

  QMenu* GetPopupMenu() const { return popupMenu_.get(); }
  QMenu* GetPlayerMenu() const { return playerMenu_; }
  QMenu* GetFullScreenMenu() const { return fullScreenMenu_; }
  QMenu* GetOptionMenu() const { return optionMenu_; }

  // The item with this command number, in any of the menus; null if none.
  QAction* FindItem(int id) const;
  void SetChecked(int id, bool checked);
  bool IsChecked(int id) const;
  void SetEnabled(int id, bool enabled);

  // One item per player, id command::kPlayerBase + index, the current one
  // checked.
  void RefillPlayerMenu(const std::vector<std::string>& names, const std::string& currentName);

 private:
  void BuildPopupMenu();
  void BuildFullScreenMenu();
  void BuildOptionMenu();
  QAction* AddItem(QMenu* menu, const QString& text, int id);

  CommandSink sink_;
  std::unique_ptr<QMenu> popupMenu_;
  QMenu* playerMenu_ = nullptr;
  QMenu* fullScreenMenu_ = nullptr;
  QMenu* optionMenu_ = nullptr;
};
