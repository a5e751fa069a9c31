/*
 * Hands out a single list, built on the first call and kept until the program ends, so callers may
 * hold the reference. Some formats are listed under several names, such as audio/wav and
 * audio/x-wav.
 */
#include "ui/playable_types.h"

const std::vector<std::string>& PlayableMimeTypes() {
  static const std::vector<std::string> types = {
      "audio/wav", "audio/x-wav", "audio/mpeg", "audio/mp3", "audio/midi", "audio/x-midi", "audio/flac",
      "audio/x-flac", "audio/ogg", "audio/x-vorbis+ogg", "audio/x-opus+ogg", "audio/mp4", "audio/x-m4a", "audio/aac",
      "audio/webm", "audio/x-matroska", "video/x-msvideo", "video/avi", "video/mpeg", "video/x-ms-wmv",
      "video/x-ms-asf", "video/mp4", "video/webm", "video/x-matroska", "audio/x-mpegurl", "audio/x-scpls",
  };
  return types;
}
