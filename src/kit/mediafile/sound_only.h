// Whether a file holds sound and nothing else, in a form the kit's sound
// decoder reads (kit/sound): FLAC, Ogg whose streams are all Vorbis, Opus
// or FLAC, and MPEG audio (MP3) from its leading tags on. The graph plays
// those from the kit's decoded samples, which honour an encoder's delay
// and padding, so such files follow each other without a gap. Pure C++.
#pragma once

#include <string>

bool IsSoundOnlyFile(const std::string& path);
