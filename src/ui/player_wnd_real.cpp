// The player window over the real player, with the real dialogs.
#include "kit/app/main_widget.h"
#include "ui/player_control_adapter.h"
#include "ui/player_wnd.h"
#include "ui/qt_user_dialogs.h"

CPlayerWnd::CPlayerWnd(CPlayer* player)
    : CPlayerWnd(std::make_unique<CPlayerControl>(player), std::make_unique<CQtUserDialogs>(GetMainWidget())) {}
