// What the desktop suites share: playerctl asking the player on the
// private session bus, and the fake notification server and screen saver
// (bramble_fake_desktop_services), whose calls land in a file.
#pragma once

#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "xvfb_session.h"

// playerctl's answer about the player, without its trailing line end.
inline std::string Playerctl(const XvfbSession& x, const std::string& arguments) {
  std::string text = x.Run("playerctl -p bramble " + arguments + " 2>&1");
  while (!text.empty() && (text.back() == '\n' || text.back() == ' ')) text.pop_back();
  return text;
}

// Polls playerctl until it answers that; false when time is up.
inline bool PlayerctlAnswers(const XvfbSession& x, const std::string& arguments, const std::string& answer,
                             int timeoutMs = 3000) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs);
  while (Playerctl(x, arguments) != answer) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    SleepMs(100);
  }
  return true;
}

class FakeDesktopServices {
 public:
  // Starts them; Ready() says whether they came up.
  explicit FakeDesktopServices(const TempFolder& temp) : temp_(temp) {
    const std::string build = std::getenv("BRAMBLE_BUILD_DIR");
    process_ = std::make_unique<ChildProcess>(
        std::vector<std::string>{build + "/tests/bramble_fake_desktop_services", temp_.Path("desktop.txt")},
        std::vector<std::string>{});
    for (int i = 0; i < 50 && !Ready(); ++i) SleepMs(100);
  }
  bool Ready() const { return Calls().find("ready") != std::string::npos; }
  std::string Calls() const { return temp_.Get("desktop.txt"); }
  // Polls the calls until one holds line; false when time is up.
  bool WasAsked(const std::string& line, int timeoutMs = 5000) const {
    for (int waited = 0; Calls().find(line) == std::string::npos; waited += 100) {
      if (waited > timeoutMs) return false;
      SleepMs(100);
    }
    return true;
  }

 private:
  const TempFolder& temp_;
  std::unique_ptr<ChildProcess> process_;
};
