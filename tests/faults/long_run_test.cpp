// Two passes through a playlist of 200 short tracks with the playlist
// repeat on: every track starts in order, and the program's resident
// memory, threads and open files do not grow from the first pass to the
// second. Takes a few minutes of real time.
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "player_on_x.h"

namespace {

namespace fs = std::filesystem;

constexpr int kTracks = 200;

struct Sample {
  long residentKiB = 0;
  int threads = 0;
  int files = 0;
};

// With the error code, a folder that cannot be opened yields the end iterator, hence 0 instead of
// an exception.
int CountEntries(const std::string& folder) {
  std::error_code ignored;
  return static_cast<int>(std::distance(fs::directory_iterator(folder, ignored), fs::directory_iterator()));
}

// A process that is already gone gives a sample of zeros.
Sample SampleOf(pid_t pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  Sample s;
  std::ifstream status(proc + "/status");
  // The label "VmRSS:" is six characters long; atol skips the blanks after it and stops at the
  // unit.
  for (std::string line; std::getline(status, line);)
    if (line.rfind("VmRSS:", 0) == 0) s.residentKiB = std::atol(line.c_str() + 6);
  s.threads = CountEntries(proc + "/task");
  s.files = CountEntries(proc + "/fd");
  return s;
}

void Print(const char* when, const Sample& s) {
  std::printf("%-24s resident %6ld KiB, %3d threads, %3d open files\n", when, s.residentKiB, s.threads, s.files);
}

class LongRun : public PlayerOnX {};

TEST_F(LongRun, TwoPassesWithRepeatKeepEveryResourceFlat) {
  const std::string tracks = temp_.Path() + "tracks/";
  fs::create_directories(tracks);
  for (const char* extension : {"wav", "mp3"}) {
    const std::string command = std::string("ffmpeg -nostdin -v error -y -f lavfi -i sine=f=660:d=0.6 '") +
                                tracks + "tone." + extension + "'";
    ASSERT_EQ(std::system(command.c_str()), 0);
  }
  std::vector<std::string> entries;
  // Even numbers are WAV and odd ones MP3: track-000.wav, track-001.mp3. Each entry gets its own
  // file name, so the log can prove the order.
  for (int i = 0; i < kTracks; ++i) {
    char name[32];
    std::snprintf(name, sizeof name, "track-%03d.%s", i, i % 2 ? "mp3" : "wav");
    fs::copy(tracks + (i % 2 ? "tone.mp3" : "tone.wav"), tracks + name);
    entries.push_back(tracks + name);
  }
  WritePlaylist(temp_.Path() + "list.m3u", entries);
  // Written before Launch so that the setting is there when the program starts.
  std::ofstream(folder_ / "setting.ini", std::ios::binary) << "[option]\r\nrepeat=1\r\n";

  Launch({temp_.Path() + "list.m3u"});
  const pid_t pid = program_->Pid();
  // This early sample is printed for comparison but not checked, as start-up allocations may still
  // be settling.
  ASSERT_TRUE(WaitForOpens(10, 60000)) << Log();
  const Sample warm = SampleOf(pid);
  // The compared samples are taken after 210 and 410 opens, both ten tracks into a pass, so they
  // are exactly one pass apart. Each wait allows 200 * 3000 ms, ten minutes.
  ASSERT_TRUE(WaitForOpens(kTracks + 10, kTracks * 3000)) << Opens().size() << " tracks started";
  const Sample first = SampleOf(pid);
  ASSERT_TRUE(WaitForOpens(2 * kTracks + 10, kTracks * 3000)) << Opens().size() << " tracks started";
  const Sample second = SampleOf(pid);
  Print("10 tracks in", warm);
  Print("first pass + 10 tracks", first);
  Print("second pass + 10 tracks", second);

  const std::vector<std::string> opens = Opens();
  // The index wraps with the playlist: open 200 must be track 0 again, and open 409 track 9.
  for (int i = 0; i < 2 * kTracks + 10; ++i)
    ASSERT_EQ(opens[i], "opened " + entries[i % kTracks]) << "track " << i;
  // 8 MiB over 200 tracks tolerates about 41 KiB per track, so a smaller leak passes. Two more
  // threads are accepted, but not one more open file.
  EXPECT_LT(second.residentKiB - first.residentKiB, 8 * 1024);
  EXPECT_LE(second.threads, first.threads + 2);
  EXPECT_LE(second.files, first.files);
  EXPECT_TRUE(program_->IsRunning());
  EXPECT_TRUE(MenuOpens());
  EXPECT_EQ(ExitFromTheMenu(), 0);
}

}  // namespace
