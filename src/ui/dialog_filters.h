// The file-type lists of the player window's dialogs.
#pragma once

#include <vector>

#include "ui/user_dialogs.h"

namespace dialog_filters {

// Open (10203) and add to the playlist (10205).
const std::vector<FileFilter>& Media();
constexpr int kPlaylistFilterIndex = 3;  // "プレイリストファイル" in Media()
// Saving the playlist (10204).
const std::vector<FileFilter>& Playlist();
// The corner picture (20000).
const std::vector<FileFilter>& SkinImage();

}  // namespace dialog_filters
