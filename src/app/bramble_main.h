// The program's entry point with the player left open: the real program
// passes the real player, test programs a fixture player. Handles
// --help and --version; every other argument is a file name.
#pragma once

#include "app/app_player.h"

int BrambleMain(int argc, char** argv, AppPlayerFactory makePlayer);
