// The tags of a media file that name it for people: title, artist and
// album, as the file's own header or its streams' comments give them
// (ID3, Vorbis comments, APEv2, MP4 and RIFF INFO tags); and its
// ReplayGain tags (ID3v2 TXXX frames, Vorbis comments, APEv2 items, MP4
// freeform atoms, the R128 gains of Opus). Kit service, read in the
// module "ffmpeg" (media_tags_ffmpeg.cpp). Any thread.
#pragma once

#include <string>

#include "kit/sound/replay_gain.h"

namespace probe {

struct MediaTags {
  std::string title;   // empty: not tagged
  std::string artist;
  std::string album;
  ReplayGainTexts replayGain;
};

// Reads only the headers (a few kilobytes); a file that is no media, or
// cannot be read, gives no tags, and so does a missing module.
MediaTags ReadTags(const std::string& path);

}  // namespace probe
