// setting.ini survives a program killed (SIGKILL) at any moment of a save:
// a helper saves in a loop and is killed at random moments, many times;
// after every kill the file is well formed and holds one complete set of
// the eight keys, the one of the last save or of the one before.
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>

#include <gtest/gtest.h>

#include "app/settings/settings.h"
#include "kit/file/file.h"
#include "kit/profile/profile.h"
#include "reliability/settings_generation.h"
#include "support/temp_folder.h"

namespace {

constexpr int kKills = 150;
// Kills land this long after the first save at most; saves take well under
// a millisecond to a few milliseconds, so the window spans many of them.
constexpr int kKillWindowMicroseconds = 20000;

std::string SaverPath() {
  const char* build = std::getenv("BRAMBLE_BUILD_DIR");
  return std::string(build ? build : ".") + "/tests/bramble-settings-saver";
}

// Starts the saver on folder; its standard output goes to *output.
pid_t StartSaver(const std::string& folder, int* output) {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return -1;
  const std::string saver = SaverPath();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeEnds[1], STDOUT_FILENO);
    close(pipeEnds[0]);
    close(pipeEnds[1]);
    execl(saver.c_str(), saver.c_str(), folder.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(pipeEnds[1]);
  *output = pipeEnds[0];
  return pid;
}

// True once the saver says its first save is done (or it ended early).
bool WaitForFirstSave(int output) {
  pollfd ready{output, POLLIN, 0};
  char byte;
  return poll(&ready, 1, 30000) == 1 && read(output, &byte, 1) == 1;
}

// Every line a section header or a key with its value.
bool IsWellFormed(const std::string& text) {
  std::istringstream lines(text);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.empty() || line.back() != '\r') return false;
    line.pop_back();
    const bool header = line.size() > 2 && line.front() == '[' && line.back() == ']';
    if (!header && line.find('=') == std::string::npos) return false;
  }
  return !text.empty();
}

std::optional<std::string> Value(const std::string& file, const char* section, const char* key) {
  constexpr char kMissing[] = "\x01missing";
  char buffer[1024];
  GetPrivateProfileString(section, key, kMissing, buffer, sizeof buffer, file.c_str());
  if (std::string(buffer) == kMissing) return std::nullopt;
  return std::string(buffer);
}

// The generation whose complete set the file holds, or nothing when a key
// is missing or the keys belong to different saves.
std::optional<int> GenerationInFile(const std::string& file) {
  const char* const keys[][2] = {{"skin", "skin"},     {"skin", "player"},    {"position", "x"},
                                 {"position", "y"},    {"option", "resize"},  {"option", "loop"},
                                 {"option", "aspect"}, {"option", "repeat"}};
  for (const auto& key : keys)
    if (!Value(file, key[0], key[1])) return std::nullopt;
  PlayerSettings loaded;
  LoadSettings(loaded);
  if (!(loaded == SettingsOfGeneration(loaded.positionX))) return std::nullopt;
  return loaded.positionX;
}

TEST(SettingsKill, EveryKillLeavesOneCompleteSetOfTheEightKeys) {
  TempFolder folder;
  CFile::SetBaseDirectory(folder.Path());
  const std::string file = folder.Path() + kSettingFileName;
  const unsigned seed = std::random_device{}();
  SCOPED_TRACE("seed " + std::to_string(seed));
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delay(0, kKillWindowMicroseconds);

  int lastGeneration = 0;
  for (int kill = 0; kill < kKills; ++kill) {
    SCOPED_TRACE("kill " + std::to_string(kill));
    int output = -1;
    const pid_t saver = StartSaver(folder.Path(), &output);
    ASSERT_GT(saver, 0);
    const bool saved = WaitForFirstSave(output);
    usleep(static_cast<useconds_t>(delay(random)));
    ::kill(saver, SIGKILL);
    int status = 0;
    waitpid(saver, &status, 0);
    close(output);
    ASSERT_TRUE(saved) << "the saver ended before its first save";
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    const std::string text = folder.Get(kSettingFileName);
    ASSERT_TRUE(IsWellFormed(text)) << text;
    const std::optional<int> generation = GenerationInFile(file);
    ASSERT_TRUE(generation) << text;
    // Each run saves at least once on top of what the previous run left.
    EXPECT_GT(*generation, lastGeneration);
    lastGeneration = *generation;
  }
}

}  // namespace
