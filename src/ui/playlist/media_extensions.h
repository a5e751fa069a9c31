// The file name extensions the player takes: the media it plays (the open
// dialog's "Media files") and the playlist files it reads. Extensions are
// lower case and without the dot; names match them in any letter case.
// Plain C++; any thread.
#pragma once

#include <string_view>
#include <vector>

namespace media_extensions {

// Every extension of the open dialog's media filter, lists included, in
// the filter's order.
const std::vector<std::string_view>& All();
// The playlist files the player reads: "m3u", "m3u8", "pls".
const std::vector<std::string_view>& Lists();

// A name whose extension is in Lists().
bool IsListFileName(std::string_view path);
// A name the player plays as one file: in All(), neither a list file nor
// a list of another kind (ASX, whose entries are not read).
bool IsMediaFileName(std::string_view path);

}  // namespace media_extensions
