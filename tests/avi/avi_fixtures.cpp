/*
 * Makes small test clips by running ffmpeg, and measures the pitch of PCM sound. Each clip
 * function builds an ffmpeg argument string and passes it to MakeFile with a file name. MakeFile
 * hands back a file already in the temporary folder instead of making it again, so one name must
 * stand for one set of arguments. The pitch comes from counting zero crossings in the first
 * channel, for samples of 8 or 16 bits.
 */
#include "avi_fixtures.h"

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/temp_folder.h"

namespace avi_test {

// The folder and everything in it go when the test program ends.
const std::string& TempDir() {
  static const TempFolder folder;
  // parent_path turns "/tmp/x/" into "/tmp/x". It counts on folder.Path() ending in a separator;
  // without one it would cut off the folder's own name.
  static const std::string path = std::filesystem::path(folder.Path()).parent_path().string();
  return path;
}

std::string MakeFile(const std::string& name, const std::string& ffmpegArgs) {
  std::string path = TempDir() + "/" + name;
  if (std::filesystem::exists(path)) return path;
  // The path is quoted for the shell, ffmpegArgs is not: callers quote what the shell must leave
  // alone.
  std::string command = "ffmpeg -nostdin -loglevel error -y " + ffmpegArgs + " '" + path + "'";
  return std::system(command.c_str()) == 0 ? path : "";
}

namespace {
const char* kPicture = "-f lavfi -i testsrc=size=64x48:rate=10:duration=2 ";
const char* kTone = "-f lavfi -i sine=frequency=440:sample_rate=22050:duration=2 ";
}  // namespace

std::string ToneAvi(const std::string& audioCodec) {
  // The 8-bit clip has to stay Motion JPEG, since the movie tests look for the MJPG tag in it.
  std::string video = audioCodec == "pcm_s16le" ? "-c:v mpeg4 " : "-c:v mjpeg ";
  std::string audio = "-c:a " + audioCodec + (audioCodec == "pcm_u8" ? " -ac 1" : " -ac 2");
  if (audioCodec == "libmp3lame") audio += " -b:a 96k";
  return MakeFile("tone_" + audioCodec + ".avi", std::string(kPicture) + kTone + video + audio);
}

std::string SilentAvi() { return MakeFile("silent.avi", std::string(kPicture) + "-c:v mjpeg"); }

std::string SoundOnlyAvi() { return MakeFile("sound_only.avi", std::string(kTone) + "-c:a pcm_s16le"); }

std::string SeekAvi() {
  // The last of the 60 frames is number 59, so red ends at 59 * 4 = 236 and stays within a byte.
  // The backslashes keep ffmpeg from taking the commas as the start of another filter.
  return MakeFile("seek.avi",
                  "-f lavfi -i color=black:size=32x24:rate=5:duration=12,geq=r='N*4':g=128:b=0 "
                  "-f lavfi -i aevalsrc='sin(2*PI*t*if(lt(t\\,10)\\,440\\,880))':s=22050:d=12 "
                  "-c:v mjpeg -q:v 2 -c:a pcm_s16le");
}

std::string ShortTrackAvi() {
  return MakeFile("short_track.avi",
                  "-f lavfi -i color=black:size=32x24:rate=10:duration=2,geq=r='N*10':g=128:b=0 "
                  "-f lavfi -i sine=frequency=440:sample_rate=22050:duration=0.5 -c:v mjpeg -q:v 2 -c:a pcm_u8");
}

std::vector<std::uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

namespace {
double Sample(const std::vector<std::uint8_t>& pcm, const WAVEFORMATEX& f, size_t frame) {
  size_t at = frame * f.nBlockAlign;
  if (f.wBitsPerSample == 8) return (pcm[at] - 128) / 128.0;
  // Low byte first; the cast brings back the sign, so 0x00 0x80 is 32768, then -32768, then -1.0.
  return static_cast<std::int16_t>(pcm[at] | pcm[at + 1] << 8) / 32768.0;
}
}  // namespace

double ToneFrequency(const std::vector<std::uint8_t>& pcm, const WAVEFORMATEX& format, size_t from, size_t to) {
  size_t frames = pcm.size() / format.nBlockAlign;
  to = std::min(to, frames);
  // The sounding stretch: from the first to the last sample above 3 % of full scale.
  size_t first = SIZE_MAX, last = 0;
  for (size_t i = from; i < to; ++i)
    if (std::fabs(Sample(pcm, format, i)) > 0.03) {
      first = std::min(first, i);
      last = i;
    }
  if (first == SIZE_MAX || last <= first) return 0;
  int rising = 0;
  size_t firstRise = 0, lastRise = 0;
  for (size_t i = first + 1; i <= last; ++i)
    if (Sample(pcm, format, i - 1) < 0 && Sample(pcm, format, i) >= 0) {
      if (rising++ == 0) firstRise = i;
      lastRise = i;
    }
  if (rising < 2) return 0;
  // n rising crossings enclose n - 1 periods: 45 crossings over 2205 frames at 22050 Hz give 44 *
  // 22050 / 2205 = 440.
  return (rising - 1) * double(format.nSamplesPerSec) / double(lastRise - firstRise);
}

void SleepMs(int ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }

}  // namespace avi_test

namespace avi_test {
// One second of a still picture drawn by a geq expression.
std::string SolidAvi(const std::string& name, int width, int height, const std::string& geq) {
  std::string size = std::to_string(width) + "x" + std::to_string(height);
  return MakeFile(name, "-f lavfi -i color=black:size=" + size + ":rate=5:duration=1,geq=" + geq +
                            " -c:v mjpeg -q:v 2");
}
}  // namespace avi_test
