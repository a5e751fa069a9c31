// Files that are not what their names say: every back end refuses them
// with -1, without crashing or hanging. (How long a refusal takes,
// bench/media's bench_damaged_open prints.)
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "kit/sound/midi_output.h"
#include "kit/sound/stream_sound.h"
#include "media/media.h"
#include "media/movie_dsgb.h"
#include "media_fixtures.h"

namespace {

std::vector<std::uint8_t> Head(const std::string& path, size_t bytes) {
  std::ifstream in(path, std::ios::binary);
  std::vector<std::uint8_t> data(bytes);
  in.read(reinterpret_cast<char*>(data.data()), bytes);
  data.resize(in.gcount());
  return data;
}

std::vector<std::uint8_t> RandomBytes(size_t n) {
  std::mt19937 random(1234);
  std::vector<std::uint8_t> data(n);
  for (auto& b : data) b = static_cast<std::uint8_t>(random());
  return data;
}

std::vector<std::uint8_t> Text(const std::string& text) { return {text.begin(), text.end()}; }

// Bad files under every name the player would try them with.
std::vector<std::string> BadFiles() {
  using fixtures::Write;
  std::vector<std::string> files;
  for (const char* ext : {"mp3", "wav", "mid", "avi", "mpg", "rmp"}) {
    std::string e = ext;
    files.push_back(Write("empty." + e, {}));
    files.push_back(Write("random." + e, RandomBytes(8192)));
    files.push_back(Write("text." + e, Text("This is only text, not a sound.\r\nSecond line.\r\n")));
    files.push_back(fixtures::Folder() + "/missing." + e);
    std::string folder = fixtures::Folder() + "/folder." + e;
    std::filesystem::create_directories(folder);
    files.push_back(folder);
  }
  files.push_back(Write("truncated.wav", Head(fixtures::Path("tone.wav"), 30)));
  files.push_back(Write("truncated.avi", Head(fixtures::Path("clip.avi"), 200)));
  files.push_back(Write("truncated.mid", Head(fixtures::Path("song.mid"), 20)));
  files.push_back(Write("truncated.rmp", Head(fixtures::Path("tone.rmp"), 40)));
  // A RIFF form of four bytes that hold only its type: no format, no data.
  files.push_back(Write("riff-only.wav", {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'}));
  files.push_back(fixtures::Path("endless.mid"));  // a track longer than the file: no library may read it
  return files;
}

template <class BackEnd>
void ExpectRefused(const std::string& file) {
  BackEnd backEnd;
  EXPECT_EQ(backEnd.Open(file.c_str()), -1) << file;
  EXPECT_EQ(backEnd.Play(), -1) << file;
  EXPECT_EQ(backEnd.Close(), 0) << file;
}

TEST(BadFiles, GraphRefusesThem) {
  for (const std::string& file : BadFiles()) ExpectRefused<CMovieDSGB>(file);
}

TEST(BadFiles, StreamSoundRefusesThem) {
  for (const std::string& file : BadFiles()) ExpectRefused<CStreamSound>(file);
}

TEST(BadFiles, MidiOutputRefusesThem) {
  for (const std::string& file : BadFiles()) ExpectRefused<CMIDIOutput>(file);
  ExpectRefused<CMIDIOutput>(fixtures::Path("tone.wav"));  // a real file, but no MIDI
  // A header without tracks has nothing to time: refused by both.
  std::string headerOnly = fixtures::Write("header-only.mid", Text(std::string("MThd\0\0\0\6\0\0\0\1\1\xE0", 14)));
  ExpectRefused<CMIDIOutput>(headerOnly);
  ExpectRefused<CMovieDSGB>(headerOnly);
}

TEST(BadFiles, UnreadableFileIsRefused) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads any file";
  std::string file = fixtures::Write("forbidden.mp3", Head(fixtures::Path("tone.mp3"), 1 << 20));
  ASSERT_EQ(chmod(file.c_str(), 0), 0);
  ExpectRefused<CMovieDSGB>(file);
  ExpectRefused<CStreamSound>(file);
}

TEST(BadFiles, TheFacadeReportsFailureAndStaysUsable) {
  CMedia media(nullptr);
  EXPECT_EQ(media.Open(nullptr), -1);
  EXPECT_EQ(media.Open((fixtures::Folder() + "/random.mp3").c_str()), -1);
  // Neither the graph nor the reader it hands movies over to opens a pipe.
  std::string pipe = fixtures::Folder() + "/pipe.avi";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  EXPECT_EQ(media.Open(pipe.c_str()), -1);
  media.Close();
  EXPECT_EQ(media.GetLength(), 0);
  EXPECT_EQ(media.Open(fixtures::Path("tone.wav").c_str()), 0);
}

}  // namespace
