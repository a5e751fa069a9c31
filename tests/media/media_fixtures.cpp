/*
 * Produces media files on demand for the tests, reads recorded WAV samples back and measures the
 * test process. A request by name goes through Path, which reuses a file already in the shared
 * temporary folder and otherwise has Make build it, either by running ffmpeg with options from a
 * table or by saving bytes put together in memory. Some files are derived from others, so Make
 * calls back into Path. The process figures come from Linux's /proc.
 */
#include "media_fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>

#include "fixture_writers.h"
#include "support/temp_folder.h"

namespace fs = std::filesystem;

namespace fixtures {
namespace {

// A function-local static, so the folder is created by the first call and shared by Path, Write
// and Folder.
TempFolder& Temp() {
  static TempFolder folder;
  return folder;
}

// Maps a file name to the ffmpeg options that Make puts between the common flags and the quoted
// output path. ffmpeg picks the container from the output name's extension unless -f names one,
// which is why tone.rmp ends in -f wav.
const std::map<std::string, std::string>& Recipes() {
  // The title in tagged.mp3 takes 6000 bytes: at 32 kbit/s, or 4000 bytes a second, it would pass
  // for 1.5 s of extra sound in a file that lasts 1 s.
  static const std::map<std::string, std::string> recipes = {
      {"tone.wav", "-f lavfi -i sine=f=440:d=1:sample_rate=44100 -c:a pcm_s16le"},
      {"tone.rmp", "-f lavfi -i sine=f=440:d=2 -c:a mp3 -f wav"},
      {"raw.mp3", "-f lavfi -i sine=f=440:d=2 -c:a libmp3lame -b:a 64k -write_xing 0 -id3v2_version 0"},
      {"odd8.wav", "-f lavfi -i sine=f=440:d=1:sample_rate=11025 -c:a pcm_u8"},
      {"clip.avi", "-f lavfi -i testsrc=d=2:s=320x240:r=25 -f lavfi -i sine=d=2 -c:v mjpeg -c:a pcm_s16le -shortest"},
      {"mp3sound.avi", "-f lavfi -i testsrc=d=1:s=160x120:r=25 -f lavfi -i sine=d=1 -c:v mjpeg -c:a libmp3lame -shortest"},
      {"clip.mpg", "-f lavfi -i testsrc=d=2:s=320x240:r=25 -f lavfi -i sine=d=2 -c:v mpeg1video -c:a mp2 -f mpeg -shortest"},
      {"clip.wmv", "-f lavfi -i testsrc=d=2:s=320x240:r=25 -f lavfi -i sine=d=2 -c:v wmv2 -c:a wmav2 -shortest"},
      {"clip.asf", "-f lavfi -i testsrc=d=2:s=160x120:r=25 -f lavfi -i sine=d=2 -c:v wmv2 -c:a wmav2 -shortest -f asf"},
      {"undecodable.avi",
       "-f lavfi -i testsrc=d=1:s=160x120:r=25 -f lavfi -i sine=d=1 -c:v rawvideo -pix_fmt yuv420p -vtag ZZZZ "
       "-c:a pcm_s16le -shortest"},
      // Files the graph got wrong, one of each kind.
      {"adpcm.wav", "-f lavfi -i sine=f=440:d=1 -c:a adpcm_ms"},
      {"program.mpg", "-f lavfi -i testsrc=d=0.8:s=320x240:r=25 -c:v mpeg1video -bf 2 -f mpeg"},
      {"elementary.m1v", "-f lavfi -i testsrc=d=1:s=320x240:r=25 -c:v mpeg1video -f mpeg1video"},
      {"vob.mpg", "-f lavfi -i testsrc=d=0.8:s=320x240:r=25 -c:v mpeg2video -bf 2 -g 12 -f vob"},
      {"tone.aac", "-f lavfi -i sine=f=440:d=1 -c:a aac -f adts"},
      {"tagged.mp3", "-f lavfi -i sine=f=440:d=1 -c:a libmp3lame -b:a 32k -write_xing 0 -metadata title=" +
                         std::string(6000, 'x')},
      {"vp9.avi", "-f lavfi -i testsrc=d=1:s=320x240:r=25 -c:v libvpx-vp9 -deadline realtime -cpu-used 8"},
      {"large.avi", "-f lavfi -i testsrc=d=0.12:s=4096x4096:r=25 -f lavfi -i sine=d=0.12 -c:v mpeg4 -q:v 8 "
                    "-c:a pcm_s16le -shortest"},
      // Formats the player offers beyond the original list.
      {"tone.flac", "-f lavfi -i sine=f=440:d=1"},
      {"tone.ogg", "-f lavfi -i sine=f=440:d=1 -c:a libvorbis"},
      {"tone.opus", "-f lavfi -i sine=f=440:d=1 -c:a libopus"},
      {"tone.m4a", "-f lavfi -i sine=f=440:d=1 -c:a aac"},
      {"clip.mp4", "-f lavfi -i testsrc=d=1:s=160x120:r=25 -f lavfi -i sine=d=1 -c:v libx264 -preset ultrafast "
                   "-pix_fmt yuv420p -c:a aac -shortest"},
      {"clip.webm", "-f lavfi -i testsrc=d=1:s=160x120:r=25 -f lavfi -i sine=d=1 -c:v libvpx -deadline realtime "
                    "-c:a libopus -shortest"},
      {"clip.mkv", "-f lavfi -i testsrc=d=1:s=160x120:r=25 -f lavfi -i sine=d=1 -c:v mpeg4 -c:a libvorbis -shortest"},
  };
  return recipes;
}

// The caller must make sure that at + 3 lies inside b. The top byte is made unsigned before the
// shift, since 0x80 or more shifted by 24 does not fit an int.
std::uint32_t ReadLe32(const std::vector<std::uint8_t>& b, size_t at) {
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | std::uint32_t(b[at + 3]) << 24;
}

// Lowest byte first: 44100, which is 0xAC44, is appended as 44 AC 00 00.
void PutLe32(std::vector<std::uint8_t>& b, std::uint32_t v) {
  for (int i = 0; i < 4; ++i) b.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
}

std::vector<std::uint8_t> ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// MP3 frames in a RIFF WAVE wrapper whose data chunk has an odd size and
// is followed by its pad byte, as most RIFF-wrapped MP3 files are; the
// average-rate field is 0, as common tools write it.
std::vector<std::uint8_t> OddRiffMp3(std::vector<std::uint8_t> mp3) {
  if (mp3.size() % 2 == 0) mp3.pop_back();
  // Format tag 0x55 means MP3, here with one channel. With the fields appended below, the chunk
  // comes to 18 bytes.
  std::vector<std::uint8_t> fmt = {0x55, 0, 1, 0};
  PutLe32(fmt, 44100);
  PutLe32(fmt, 0);
  fmt.insert(fmt.end(), {1, 0, 0, 0, 0, 0});
  std::vector<std::uint8_t> body = {'W', 'A', 'V', 'E', 'f', 'm', 't', ' '};
  PutLe32(body, static_cast<std::uint32_t>(fmt.size()));
  body.insert(body.end(), fmt.begin(), fmt.end());
  body.insert(body.end(), {'d', 'a', 't', 'a'});
  PutLe32(body, static_cast<std::uint32_t>(mp3.size()));
  body.insert(body.end(), mp3.begin(), mp3.end());
  // The pad byte counts in the RIFF size but not in the data size. For 15999 bytes of MP3 the data
  // chunk says 15999, and the body holds 4 + 26 + 8 + 15999 + 1 = 16038 bytes.
  body.push_back(0);
  std::vector<std::uint8_t> file = {'R', 'I', 'F', 'F'};
  PutLe32(file, static_cast<std::uint32_t>(body.size()));
  file.insert(file.end(), body.begin(), body.end());
  return file;
}

// Has to return void, because a failing ASSERT leaves with a plain return; Path then still hands
// out the name, though the file may not exist. The branches that call Write ignore target, as
// Write builds the same path from name.
void Make(const std::string& name, const std::string& target) {
  if (name == "tone.mp3") {
    // Two seconds, so the encoder's padding stays a small part of it.
    ASSERT_EQ(std::system(("ffmpeg -nostdin -v error -y -f lavfi -i sine=f=440:d=2 -c:a libmp3lame '" + target + "'").c_str()), 0);
  } else if (name == "song.mid") {
    Write(name, MidiSong());
  } else if (name == "odd.rmp") {
    Write(name, OddRiffMp3(ReadAll(Path("raw.mp3"))));
  } else if (name == "tempo.mid") {
    Write(name, MidiWithTempoChanges());
  } else if (name == "endless.mid") {
    Write(name, MidiWithEndlessTrack());
  } else if (name == "pcm3x16.wav" || name == "pcm3x24.wav") {
    Write(name, PcmWave(3, name == "pcm3x16.wav" ? 16 : 24, false));
  } else if (name == "rifx.wav") {
    Write(name, PcmWave(1, 16, true));
  } else if (name == "overlong.mkv") {
    Write(name, WithMatroskaDuration(ReadAll(Path("clip.mkv")), 10000));
  } else if (name == "packets.asf") {
    Write(name, WithVariablePacketSize(ReadAll(Path("clip.asf"))));
  } else {
    auto recipe = Recipes().find(name);
    ASSERT_NE(recipe, Recipes().end()) << name;
    std::string command = "ffmpeg -nostdin -v error -y " + recipe->second + " '" + target + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
  }
}

}  // namespace

std::string Folder() { return fs::path(Temp().Path()).parent_path().string(); }

std::string Path(const std::string& name) {
  // odd.rmp is made from raw.mp3, packets.asf from clip.asf, overlong.mkv from clip.mkv
  static std::recursive_mutex lock;
  // Held while the file is made, so two threads cannot build the same one at once. Making odd.rmp
  // enters Path again on this thread, which would deadlock on a plain mutex.
  std::lock_guard<std::recursive_mutex> hold(lock);
  std::string target = Temp().Path(name);
  // Whatever already has this name is returned as it is, including a file a test put there with
  // Write.
  if (!fs::exists(target)) Make(name, target);
  return target;
}

// Replaces a file of the same name, even one Path has made. The unnamed stream closes at the end
// of its statement, before the path is returned.
std::string Write(const std::string& name, const std::vector<std::uint8_t>& bytes) {
  std::string target = Temp().Path(name);
  std::ofstream(target, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  return target;
}

// Walks the chunks after the 12-byte RIFF header up to the first data chunk. The channel count and
// rate are known only if the fmt chunk comes before it; otherwise one channel is assumed and *rate
// stays untouched.
std::vector<std::int16_t> ReadWavSamples(const std::string& path, int* rate) {
  std::vector<std::uint8_t> b = ReadAll(path);
  std::vector<std::int16_t> samples;
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF") return samples;
  int channels = 1;
  for (size_t at = 12; at + 8 <= b.size();) {
    std::string id(b.begin() + at, b.begin() + at + 4);
    size_t size = ReadLe32(b, at + 4);
    if (id == "fmt " && at + 16 <= b.size()) {
      channels = b[at + 10] | b[at + 11] << 8;
      if (rate) *rate = static_cast<int>(ReadLe32(b, at + 12));
    }
    if (id == "data") {
      // A writer stopped before the end leaves the size 0: then take the rest.
      size_t end = size > 0 ? std::min(b.size(), at + 8 + size) : b.size();
      // Steps over whole frames to keep channel 0 only, 4 bytes at a time for stereo; a lone last
      // byte is dropped.
      for (size_t i = at + 8; i + 1 < end; i += 2 * channels)
        samples.push_back(static_cast<std::int16_t>(b[i] | b[i + 1] << 8));
      break;
    }
    // Chunks are padded to an even length that their size field leaves out: a size of 5 moves on
    // by 14 bytes.
    at += 8 + size + (size & 1);
  }
  return samples;
}

int CountThreads() {
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/task"), fs::directory_iterator()));
}

// The iterator holds a descriptor of its own while it counts, so the result includes it; the
// difference between two calls is not affected.
int CountFileDescriptors() {
  return static_cast<int>(std::distance(fs::directory_iterator("/proc/self/fd"), fs::directory_iterator()));
}

// Skips the 6 characters of the label; atol then passes over the blanks and stops at the unit.
// Gives 0 if the line is not found.
long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::atol(line.c_str() + 6);
  return 0;
}

}  // namespace fixtures
