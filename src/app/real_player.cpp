#include "app/real_player.h"

#include "skin/player.h"

// The player window of the ui joins here once it can be made for a player
// alone; until then the player runs without one (it tolerates that).
std::unique_ptr<IAppPlayer> MakeRealPlayer(IAppServices* app) {
  return std::make_unique<CAppPlayerOf<CPlayer>>(std::make_unique<CPlayer>(app, PlayerWindowFactory{}));
}
