// The commands of bramble-skin. Each returns the process exit code.
#pragma once

#include <optional>
#include <string>

#include "skin/preview_control_host.h"

// Makes a player folder of the classic skin SKIN (a .wsz or a folder);
// name as on the command line, none for the skin's own name.
int ImportSkin(const std::string& skin, const std::optional<std::string>& name);
// Reads PLAYERDIR/layout.txt and prints the skin description as JSON, and
// its problems on standard error.
int CheckPlayer(const std::string& playerDir);
// Prints the catalogue of BASEDIR/player as a JSON array.
int ListPlayers(const std::string& baseDir);
// Assembles the player and writes one frame in window mode as a BMP.
int RenderPlayer(const std::string& playerDir, const std::string& outFile, const std::string& skinImage,
                 bool withMouse, int mouseX, int mouseY);
// The player's preview in state (skin/skin_preview.h), as a BMP.
int RenderPlayerInState(const std::string& playerDir, const std::string& outFile, const PreviewState& state);
