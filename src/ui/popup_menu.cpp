/*
 * Builds the player's menu tree once and reports each choice to the sink by command number. The
 * number stored in an action is also the key by which items are later found, checked or enabled,
 * so it should be unique across the whole tree. Only the player submenu is refilled afterwards; it
 * stays empty until RefillPlayerMenu runs.
 */
#include "ui/popup_menu.h"

#include <QAction>
#include <QMenu>

#include "kit/file/path.h"
#include "kit/window/commands.h"
#include "kit/app/ui_font.h"

// The top menu has no Qt parent, so the unique_ptr is its only owner. The submenus belong to it,
// and the raw pointers to them are valid just as long.
CPopupMenu::CPopupMenu(CommandSink sink) : sink_(std::move(sink)), popupMenu_(std::make_unique<QMenu>()) {
  popupMenu_->setFont(UiFont());
  BuildPopupMenu();
}

// Defined here because the header only forward-declares QMenu, and unique_ptr needs the full type
// to delete it.
CPopupMenu::~CPopupMenu() = default;

QAction* CPopupMenu::AddItem(QMenu* menu, const QString& text, int id) {
  QAction* action = menu->addAction(text);
  action->setData(id);
  QObject::connect(action, &QAction::triggered, menu, [this, action, id](bool checked) {
    // Qt has already flipped the item when triggered arrives. Flipping it back before the call
    // lets the sink see the old state. setChecked does not emit triggered, so this cannot loop.
    if (action->isCheckable()) action->setChecked(!checked);
    sink_(id);
  });
  return action;
}

void CPopupMenu::BuildPopupMenu() {
  QMenu* menu = popupMenu_.get();
  AddItem(menu, tr("Open..."), command::kOpen);
  menu->addSeparator();
  AddItem(menu, tr("Play"), command::kPlay);
  AddItem(menu, tr("Stop"), command::kStop);
  menu->addSeparator();
  AddItem(menu, tr("Change skin image..."), command::kSkinImage);
  playerMenu_ = menu->addMenu(tr("Change player"));
  AddItem(menu, tr("Playlist"), command::kPlaylistWindow);
  menu->addSeparator();
  AddItem(menu, tr("Window mode"), command::kWindowMode);
  fullScreenMenu_ = menu->addMenu(tr("Full screen"));
  // Fills fullScreenMenu_, so the submenu must be created first; the same holds for
  // BuildOptionMenu and optionMenu_.
  BuildFullScreenMenu();
  AddItem(menu, tr("Cover the desktop"), command::kDesktopMode);
  AddItem(menu, tr("Minimize"), command::kMinimize);
  menu->addSeparator();
  optionMenu_ = menu->addMenu(tr("Options"));
  BuildOptionMenu();
  menu->addSeparator();
  AddItem(menu, tr("Make VXA image..."), command::kVxaTool);
  menu->addSeparator();
  AddItem(menu, tr("About"), command::kVersion);
  menu->addSeparator();
  AddItem(menu, tr("Exit"), command::kExit);
}

void CPopupMenu::BuildFullScreenMenu() {
  AddItem(fullScreenMenu_, QStringLiteral("320x240"), command::kFullScreen320)->setCheckable(true);
  AddItem(fullScreenMenu_, QStringLiteral("640x480"), command::kFullScreen640)->setCheckable(true);
  AddItem(fullScreenMenu_, QStringLiteral("800x600"), command::kFullScreen800)->setCheckable(true);
}

void CPopupMenu::BuildOptionMenu() {
  AddItem(optionMenu_, tr("Repeat track"), command::kOptionLoop)->setCheckable(true);
  AddItem(optionMenu_, tr("Repeat playlist"), command::kOptionRepeat)
      ->setCheckable(true);
  AddItem(optionMenu_, tr("Fit movie to window"), command::kOptionResize)
      ->setCheckable(true);
  AddItem(optionMenu_, tr("Keep aspect ratio"), command::kOptionAspect)->setCheckable(true);
}

void CPopupMenu::RefillPlayerMenu(const std::vector<std::string>& names, const std::string& currentName) {
  // clear deletes the old items, so a QAction pointer from an earlier FindItem must not be kept
  // across a refill.
  playerMenu_->clear();
  for (std::size_t i = 0; i < names.size(); ++i) {
    QAction* item = AddItem(playerMenu_, QString::fromStdString(path::ToDisplayText(names[i])),
                            command::kPlayerBase + static_cast<int>(i));
    item->setCheckable(true);
    // Compares the raw names, not the display texts. If no name matches, no item is checked.
    item->setChecked(names[i] == currentName);
  }
}

namespace {

// Searches depth first in menu order and returns the first match. Separators and submenu titles
// carry no command number; their empty data would read as 0, so they are never compared.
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

QAction* CPopupMenu::FindItem(int id) const { return FindIn(popupMenu_.get(), id); }

// An unknown number is ignored here and in SetEnabled, and counts as unchecked in IsChecked.
void CPopupMenu::SetChecked(int id, bool checked) {
  if (QAction* item = FindItem(id)) item->setChecked(checked);
}

bool CPopupMenu::IsChecked(int id) const {
  const QAction* item = FindItem(id);
  return item != nullptr && item->isChecked();
}

void CPopupMenu::SetEnabled(int id, bool enabled) {
  if (QAction* item = FindItem(id)) item->setEnabled(enabled);
}
