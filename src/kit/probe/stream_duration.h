// The play time of a media file as libavformat measures it from the time
// stamps of its streams: for the files whose headers do not tell it and
// whose parsers in the graph only guess it from early frames (MPEG
// program streams and MPEG video elementary streams). Kit service, measured
// in the module "ffmpeg" (stream_duration_ffmpeg.cpp).
#pragma once

#include <string>

namespace probe {

// Nanoseconds from the first time stamp to the end of the last frame; 0
// when the file cannot be measured (not media, or an elementary stream too
// large to read through at open) or the module is missing.
long long MeasureDurationNs(const std::string& path);

}  // namespace probe
