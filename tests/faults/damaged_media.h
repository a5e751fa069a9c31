// Short media files of every format the player takes, made with ffmpeg's
// test sources, and damaged copies of them: cut at several points, bytes
// flipped, the header zeroed, or a good file under another format's name.
#pragma once

#include <string>
#include <vector>

namespace damaged {

struct MediaFile {
  std::string format;  // "wav", "mp3", "rmp", "mid", "avi", "mpg", "wmv", "asf"
  std::string damage;  // "good", "cut-10", "flipped", "zeroed", "named-mid", ...
  std::string path;
};

// The formats in the order the tables list them.
const std::vector<std::string>& Formats();
// A good file of that format (about a second long; MIDI two) in folder.
std::string MakeGood(const std::string& format, const std::string& folder, const std::string& name);
// The good file and all its damaged copies, written into folder.
std::vector<MediaFile> MakeSet(const std::string& format, const std::string& folder);

}  // namespace damaged
