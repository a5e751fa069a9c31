// What a stream from the network is called where the player names what
// plays (the title display, the playlist, the desktop): the song on air
// and the station, and while it connects or is lost, how far it came.
#pragma once

#include <string>

#include "kit/graph/stream_status.h"

// The song on air as the title and, as the artist, the stream's own
// artist or else the station; before a song is named the station is the
// title (both empty while the stream has named nothing).
struct StreamCredits {
  std::string title;
  std::string artist;
};
StreamCredits CreditsOf(const StreamStatus& status);

// "Artist - Song (Station)", the song alone or the station alone when the
// stream names only one, else the URL as a person reads it.
std::string StreamName(const StreamStatus& status, const std::string& url);

// StreamName while the stream plays; "Connecting to host...",
// "Buffering 40 %" and "Reconnecting (2)..." on the way, in the user
// interface's language.
std::string StreamTitle(const StreamStatus& status, const std::string& url);
