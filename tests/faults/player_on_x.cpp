/*
 * Runs a private copy of the program on an X display shared by the suite and drives it with
 * xdotool. SetUpTestSuite provides the display, SetUp the copied folder, and Launch the process
 * and the window id that the menu, key and screenshot helpers rely on, so Launch must come before
 * them. What the player did is read from its log file, which Opens parses afresh on each call and
 * WaitForOpens polls.
 */
#include "player_on_x.h"

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <thread>

namespace fs = std::filesystem;

std::unique_ptr<XvfbSession> PlayerOnX::x_;

namespace {

constexpr int kDisplays[] = {88, 89};

// The lock file holds the server's process id. Signal 0 sends nothing and just tests for the
// process, so a lock left by a dead server does not count as taken.
bool IsDisplayTaken(int number) {
  std::ifstream lock("/tmp/.X" + std::to_string(number) + "-lock");
  long pid = 0;
  return (lock >> pid) && pid > 0 && kill(static_cast<pid_t>(pid), 0) == 0;
}

// BRAMBLE_BUILD_DIR must be set, because a path cannot be built from a null pointer.
fs::path BuildDir() { return fs::path(std::getenv("BRAMBLE_BUILD_DIR")); }

std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

// Keeps the first session that starts. If none does, x_ stays null and SetUp skips each test.
void PlayerOnX::SetUpTestSuite() {
  for (int number : kDisplays) {
    if (IsDisplayTaken(number)) continue;
    x_ = std::make_unique<XvfbSession>(number, 1024, 768, true);
    if (x_->Start()) return;
    x_.reset();
  }
}

void PlayerOnX::SetUp() {
  if (!x_) GTEST_SKIP() << "no free display for Xvfb with openbox";
  const fs::path program = BuildDir() / "bramble";
  if (!fs::exists(program)) GTEST_SKIP() << "the program is not part of this build";
  // Tests delete skins and write settings in this folder, so they work on a copy and leave the
  // build alone.
  folder_ = temp_.Path() + "program/";
  fs::create_directories(folder_);
  fs::copy(program, folder_ / "bramble");
  fs::copy(BuildDir() / "player", folder_ / "player", fs::copy_options::recursive);
  fs::copy(BuildDir() / "skin", folder_ / "skin", fs::copy_options::recursive);
}

void PlayerOnX::Launch(const std::vector<std::string>& arguments, const std::vector<std::string>& environment) {
  std::vector<std::string> argv{(folder_ / "bramble").string()};
  argv.insert(argv.end(), arguments.begin(), arguments.end());
  std::vector<std::string> env{"DISPLAY=" + x_->Display(), "QT_QPA_PLATFORM=xcb", "SDL_AUDIODRIVER=dummy",
                               "BRAMBLE_AUDIO_SINK=fakesink sync=true", "BRAMBLE_LOG=" + temp_.Path() + "log.txt",
                               "HOME=" + temp_.Path()};
  for (const std::string& entry : environment) {
    // An entry of the same name replaces the default: SDL_AUDIODRIVER=nosuchdriver takes the place
    // of the dummy driver. Other names are appended.
    auto same = std::find_if(env.begin(), env.end(), [&](const std::string& old) { return NameOf(old) == NameOf(entry); });
    if (same != env.end()) *same = entry;
    else env.push_back(entry);
  }
  program_ = std::make_unique<ChildProcess>(argv, env);
  window_ = x_->WaitForWindow("Bramble", 10000);
  // A failed assertion returns from Launch alone; the calling test goes on unless it checks for
  // that.
  ASSERT_FALSE(window_.empty()) << "the player window did not appear";
  SleepMs(500);
}

bool PlayerOnX::MenuOpens(bool keepOpen) {
  const Geometry g = ClientArea(window_);
  // Right-clicks the middle of the client area, then gives the popup 0.6 seconds to appear.
  x_->Run("xdotool mousemove " + std::to_string(g.x + g.width / 2) + " " + std::to_string(g.y + g.height / 2) +
          " sleep 0.1 click 3 sleep 0.6");
  const bool open = CountWindows(*x_, "bramble") == 1;  // the popup carries the program's name
  if (open && !keepOpen) Keys("key Escape");
  return open;
}

Geometry PlayerOnX::ClientArea(const std::string& window) const { return ClientAreaOf(*x_, window); }

void PlayerOnX::Keys(const std::string& keys) const { x_->Run("xdotool " + keys + " sleep 0.3"); }

std::string PlayerOnX::Down(int times) {
  // Each step starts with a space, so the result can follow "xdotool" directly and be extended
  // with " key Return". Zero steps give an empty string.
  std::string keys;
  for (int i = 0; i < times; ++i) keys += " key Down sleep 0.05";
  return keys;
}

std::string PlayerOnX::Log() const {
  std::ifstream in(temp_.Path() + "log.txt", std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Keeps successful and refused opens in log order, without the prefix: "player: opened a.wav"
// becomes "opened a.wav".
std::vector<std::string> PlayerOnX::Opens() const {
  std::istringstream lines(Log());
  std::vector<std::string> opens;
  const std::string prefix = "player: ";
  for (std::string line; std::getline(lines, line);)
    if (line.rfind(prefix + "opened ", 0) == 0 || line.rfind(prefix + "cannot open ", 0) == 0)
      opens.push_back(line.substr(prefix.size()));
  return opens;
}

// Refused opens count towards n too. The deadline uses the clock because reading a long log takes
// time of its own.
bool PlayerOnX::WaitForOpens(size_t n, int timeoutMs) const {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (Opens().size() < n) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    SleepMs(100);
  }
  return true;
}

int PlayerOnX::ExitFromTheMenu() {
  if (!MenuOpens(true)) return -1;
  // Relies on one Up in the freshly opened menu reaching the exit entry, so that entry's position
  // matters here.
  Keys("key Up sleep 0.1 key Return");
  return program_->Wait(10000);
}

// Somewhere in the player's rectangle the screenshot is not the root
// window's pattern: the window is still drawn.
bool PlayerOnX::ShotShowsPlayer(const std::string& name) const {
  const std::string file = ShotFolder() + "/" + name;
  if (!Screenshot(*x_, file)) return false;
  const Geometry g = ClientArea(window_);
  std::ostringstream crop;
  crop << "convert '" << file << "' -crop " << g.width << "x" << g.height << "+" << g.x << "+" << g.y
       << " +repage -format '%k' info:";
  // %k prints the number of distinct colours; if convert fails, atoi turns the empty output into 0
  // and the check fails.
  return std::atoi(x_->Run(crop.str()).c_str()) > 2;  // distinct colours: more than the pattern's two
}

void WritePlaylist(const std::string& path, const std::vector<std::string>& entries) {
  // Binary mode writes the CR LF line ends exactly as given.
  std::ofstream out(path, std::ios::binary);
  out << "#EXTM3U\r\n";
  for (const std::string& entry : entries) out << entry << "\r\n";
}
