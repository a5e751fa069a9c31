// The file-type lists of the player window's dialogs, described in the
// user's language (translation context FileDialogs).
#pragma once

#include <vector>

#include "ui/user_dialogs.h"

namespace dialog_filters {

// Open (command::kOpen) and add to the playlist (command::kAddToPlaylist).
std::vector<FileFilter> Media();
constexpr int kPlaylistFilterIndex = 3;  // "Playlist files" in Media()
// Saving the playlist (command::kSavePlaylist): one filter per format.
std::vector<FileFilter> Playlist();
// The corner picture (command::kSkinImage).
std::vector<FileFilter> SkinImage();

}  // namespace dialog_filters
