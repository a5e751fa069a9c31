// The play time of a media file as libavformat measures it from the time
// stamps of its streams, up to the end of its last packet: for the files
// whose headers do not tell it and whose parsers in the graph only guess
// it from early frames (MPEG program streams, with or without sound, and
// MPEG video elementary streams), and for Matroska, whose header may
// promise more than its streams hold. Kit service, measured in the module
// "ffmpeg" (stream_duration_ffmpeg.cpp).
#pragma once

#include <string>

namespace probe {

// Nanoseconds from the first time stamp to the end of the last frame; 0
// when the file cannot be measured (not media, an elementary stream too
// large to read through at open, a file whose end cannot be sought) or
// the module is missing.
long long MeasureDurationNs(const std::string& path);

}  // namespace probe
