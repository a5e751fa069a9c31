// The file-type lists of the player window's dialogs.
#pragma once

#include <vector>

#include "ui/user_dialogs.h"

namespace dialog_filters {

// Open (command::kOpen) and add to the playlist (command::kAddToPlaylist).
const std::vector<FileFilter>& Media();
constexpr int kPlaylistFilterIndex = 3;  // "プレイリストファイル" in Media()
// Saving the playlist (command::kSavePlaylist).
const std::vector<FileFilter>& Playlist();
// The corner picture (command::kSkinImage).
const std::vector<FileFilter>& SkinImage();

}  // namespace dialog_filters
