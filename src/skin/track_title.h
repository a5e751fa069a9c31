// The title of what plays as classic players show it in their scrolling
// text: "1. Artist - Title (3:20)".
#pragma once

#include <string>

#include "kit/tags/track_info.h"

// "Artist - Title" from the file's tags (info), the title alone without an
// artist, else the file's name as the desktop shows it.
std::string TrackName(const tags::TrackInfo& info, const std::string& path);

// "entry. name (m:ss)": no "entry. " for 0, no length for 0 ms; hours
// show as h:mm:ss.
std::string TitleText(int entry, const std::string& name, int lengthMs);
