// The names that come in from outside the player (the command line, a
// second start, drops, the media controls' OpenUri, "Open location...") as
// locations: files and streams go on in the form the player keeps
// (kit/location/location.h: file: URIs as paths, URLs normalised); any
// other name is said (CUserNotices) and left out.
// UI thread only.
#pragma once

#include <string>
#include <vector>

class CUserNotices;

std::vector<std::string> TakeLocations(const std::vector<std::string>& names, CUserNotices& notices);
