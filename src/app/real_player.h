// The real player for the program: CPlayer with the ui's player window.
#pragma once

#include <memory>

#include "app/app_player.h"

std::unique_ptr<IAppPlayer> MakeRealPlayer(IAppServices* app);
