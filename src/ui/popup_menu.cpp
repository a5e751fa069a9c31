#include "ui/popup_menu.h"

#include <QAction>
#include <QMenu>

#include "kit/file/path.h"
#include "kit/window/commands.h"
#include "ui/ui_font.h"

CPopupMenu::CPopupMenu(CommandSink sink) : sink_(std::move(sink)), popupMenu_(std::make_unique<QMenu>()) {
  popupMenu_->setFont(UiFont());
  BuildPopupMenu();
}

CPopupMenu::~CPopupMenu() = default;

QAction* CPopupMenu::AddItem(QMenu* menu, const QString& text, int id) {
  QAction* action = menu->addAction(text);
  action->setData(id);
  QObject::connect(action, &QAction::triggered, menu, [this, action, id](bool checked) {
    if (action->isCheckable()) action->setChecked(!checked);
    sink_(id);
  });
  return action;
}

void CPopupMenu::BuildPopupMenu() {
  QMenu* menu = popupMenu_.get();
  AddItem(menu, QStringLiteral("開く..."), command::kOpen);
  menu->addSeparator();
  AddItem(menu, QStringLiteral("再生"), command::kPlay);
  AddItem(menu, QStringLiteral("停止"), command::kStop);
  menu->addSeparator();
  AddItem(menu, QStringLiteral("スキン変更"), command::kSkinImage);
  playerMenu_ = menu->addMenu(QStringLiteral("プレイヤー変更"));
  AddItem(menu, QStringLiteral("プレイリスト"), command::kPlaylistWindow);
  menu->addSeparator();
  AddItem(menu, QStringLiteral("ウィンドウモード"), command::kWindowMode);
  fullScreenMenu_ = menu->addMenu(QStringLiteral("フルスクリーン"));
  BuildFullScreenMenu();
  AddItem(menu, QStringLiteral("全画面化"), command::kDesktopMode);
  AddItem(menu, QStringLiteral("最小化"), command::kMinimize);
  menu->addSeparator();
  optionMenu_ = menu->addMenu(QStringLiteral("オプション"));
  BuildOptionMenu();
  menu->addSeparator();
  AddItem(menu, QStringLiteral("VXA形式を作成"), command::kVxaTool);
  menu->addSeparator();
  AddItem(menu, QStringLiteral("バージョン"), command::kVersion);
  menu->addSeparator();
  AddItem(menu, QStringLiteral("終了"), command::kExit);
}

void CPopupMenu::BuildFullScreenMenu() {
  AddItem(fullScreenMenu_, QStringLiteral("320x240"), command::kFullScreen320)->setCheckable(true);
  AddItem(fullScreenMenu_, QStringLiteral("640x480"), command::kFullScreen640)->setCheckable(true);
  AddItem(fullScreenMenu_, QStringLiteral("800x600"), command::kFullScreen800)->setCheckable(true);
}

void CPopupMenu::BuildOptionMenu() {
  AddItem(optionMenu_, QStringLiteral("繰り返し再生"), command::kOptionLoop)->setCheckable(true);
  AddItem(optionMenu_, QStringLiteral("リピート（プレイリスト）"), command::kOptionRepeat)
      ->setCheckable(true);
  AddItem(optionMenu_, QStringLiteral("サイズをウィンドウにあわせる"), command::kOptionResize)
      ->setCheckable(true);
  AddItem(optionMenu_, QStringLiteral("アスペクト比を保持する"), command::kOptionAspect)->setCheckable(true);
}

void CPopupMenu::RefillPlayerMenu(const std::vector<std::string>& names, const std::string& currentName) {
  playerMenu_->clear();
  for (std::size_t i = 0; i < names.size(); ++i) {
    QAction* item = AddItem(playerMenu_, QString::fromStdString(path::ToDisplayText(names[i])),
                            command::kPlayerBase + static_cast<int>(i));
    item->setCheckable(true);
    item->setChecked(names[i] == currentName);
  }
}

namespace {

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
