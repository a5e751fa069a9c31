/*
 * Gives CPlayer a factory that builds its CPlayerWnd, then wraps the player in the adapter
 * returned as IAppPlayer.
 */
#include "app/real_player.h"

#include "skin/player.h"
#include "ui/player_wnd.h"

std::unique_ptr<IAppPlayer> MakeRealPlayer(IAppServices* app) {
  PlayerWindowFactory makeWindow = [](CPlayer* player) -> std::unique_ptr<IPlayerWindow> {
    return std::make_unique<CPlayerWnd>(player);
  };
  return std::make_unique<CAppPlayerOf<CPlayer>>(std::make_unique<CPlayer>(app, std::move(makeWindow)));
}
