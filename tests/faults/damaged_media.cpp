/*
 * Generates one good media file per format, with ffmpeg or from a MIDI song in memory, and derives
 * the damaged variants from its bytes. MakeSet calls MakeGood, reads the result back once, and
 * hands copies to the damage functions, so each variant starts from the undamaged content. A
 * failed generation shows as an empty path and then an empty set, which callers have to check.
 */
#include "damaged_media.h"

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <map>

#include "media_fixtures.h"

namespace damaged {
namespace {

using Bytes = std::vector<std::uint8_t>;

// ffmpeg arguments by format. There is no "mid" entry, since MakeGood handles that before the
// lookup; at() throws for an unknown format. "rmp" is MP3 audio inside a WAV container, and "wmv"
// and "asf" differ in name alone.
const std::map<std::string, std::string>& Recipes() {
  static const std::map<std::string, std::string> recipes = {
      {"wav", "-f lavfi -i sine=f=440:d=1:sample_rate=44100 -c:a pcm_s16le"},
      {"mp3", "-f lavfi -i sine=f=440:d=1 -c:a libmp3lame -f mp3"},
      {"rmp", "-f lavfi -i sine=f=440:d=1 -c:a mp3 -f wav"},
      {"avi", "-f lavfi -i testsrc=d=1:s=160x120:r=25 -f lavfi -i sine=d=1 -c:v mjpeg -c:a pcm_s16le -shortest -f avi"},
      {"mpg", "-f lavfi -i testsrc=d=1:s=160x120:r=25 -f lavfi -i sine=d=1 -c:v mpeg1video -c:a mp2 -shortest -f mpeg"},
      {"wmv", "-f lavfi -i testsrc=d=1:s=160x120:r=25 -f lavfi -i sine=d=1 -c:v wmv2 -c:a wmav2 -shortest -f asf"},
      {"asf", "-f lavfi -i testsrc=d=1:s=160x120:r=25 -f lavfi -i sine=d=1 -c:v wmv2 -c:a wmav2 -shortest -f asf"},
  };
  return recipes;
}

Bytes ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteAll(const std::string& path, const Bytes& bytes) {
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

Bytes Cut(Bytes bytes, int percent) {
  // Multiplies before dividing, rounding down: 999 bytes at 10 percent leave 99, and fewer than
  // 100 bytes at 1 percent leave an empty file.
  bytes.resize(bytes.size() * percent / 100);
  return bytes;
}

// Every 37th byte past the first 64 inverted: the headers survive, the
// data and the index do not.
Bytes Flipped(Bytes bytes) {
  // Touches offsets 64, 101, 138 and so on; a file of 64 bytes or less comes back unchanged.
  for (size_t at = 64; at < bytes.size(); at += 37) bytes[at] ^= 0xFF;
  return bytes;
}

Bytes Zeroed(Bytes bytes) {
  for (size_t at = 0; at < bytes.size() && at < 64; ++at) bytes[at] = 0;
  return bytes;
}

// Another format's name for the same bytes.
std::string OtherName(const std::string& format) { return format == "mid" ? "wav" : "mid"; }

}  // namespace

const std::vector<std::string>& Formats() {
  static const std::vector<std::string> formats = {"wav", "mp3", "rmp", "mid", "avi", "mpg", "wmv", "asf"};
  return formats;
}

std::string MakeGood(const std::string& format, const std::string& folder, const std::string& name) {
  const std::string path = folder + "/" + name;
  if (format == "mid") {
    WriteAll(path, fixtures::MidiSong());
    return path;
  }
  // -nostdin keeps ffmpeg off the test's own input, and -y overwrites without asking.
  const std::string command = "ffmpeg -nostdin -v error -y " + Recipes().at(format) + " '" + path + "'";
  return std::system(command.c_str()) == 0 ? path : "";
}

std::vector<MediaFile> MakeSet(const std::string& format, const std::string& folder) {
  std::vector<MediaFile> set;
  const std::string good = MakeGood(format, folder, "good." + format);
  if (good.empty()) return set;
  set.push_back({format, "good", good});
  const Bytes bytes = ReadAll(good);
  // File names carry the damage but not the source format: "wav" and "mp3" both produce
  // named-mid.mid, so sets of different formats need separate folders.
  auto add = [&](const std::string& damage, const Bytes& content, const std::string& extension) {
    const std::string path = folder + "/" + damage + "." + extension;
    WriteAll(path, content);
    set.push_back({format, damage, path});
  };
  for (int percent : {1, 10, 50, 90}) add("cut-" + std::to_string(percent), Cut(bytes, percent), format);
  add("flipped", Flipped(bytes), format);
  add("zeroed", Zeroed(bytes), format);
  add("named-" + OtherName(format), bytes, OtherName(format));
  return set;
}

}  // namespace damaged
