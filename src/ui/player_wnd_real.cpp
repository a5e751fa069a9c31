// The player window over the real player, with the real dialogs.
#include "kit/app/app_services.h"
#include "skin/player.h"
#include "ui/main_widget.h"
#include "ui/player_control_adapter.h"
#include "ui/player_wnd.h"
#include "ui/qt_user_dialogs.h"

namespace {

QWidget* OwnerOf(CPlayer* player) {
  IAppServices* app = player != nullptr ? player->GetMediator() : nullptr;
  return app != nullptr ? MainWidgetOf(app->GetMainWindow()) : nullptr;
}

}  // namespace

CPlayerWnd::CPlayerWnd(CPlayer* player)
    : CPlayerWnd(player, std::make_unique<CPlayerControl>(player),
                 std::make_unique<CQtUserDialogs>(OwnerOf(player))) {}
