// The real program with the shipped players, in a folder of its own
// (program_folder.h), on a private X display with a window manager, and
// what the end-to-end suites do with it: the popup menu, the log of the
// files it opens, screenshots.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "x_tools.h"
#include "xvfb_session.h"

class PlayerOnX : public testing::Test {
 protected:
  static void SetUpTestSuite();
  static void TearDownTestSuite() { x_.reset(); }
  void SetUp() override;

  // Starts the program and waits for its window; environment entries
  // replace the defaults of the same name (silent real-time sound, the
  // log file).
  void Launch(const std::vector<std::string>& arguments = {}, const std::vector<std::string>& environment = {});
  // Right-clicks the middle of the player; true when the popup menu came
  // up (it is closed again with Escape unless keepOpen).
  bool MenuOpens(bool keepOpen = false);
  // Walks the open menu with the arrow keys (grayed items are passed over).
  void Keys(const std::string& keys) const;
  static std::string Down(int times);
  // "終了", the menu's last item; the exit code (-1: the menu did not open
  // or the program did not end in time).
  int ExitFromTheMenu();
  // The log lines "player: opened PATH" and "player: cannot open PATH", as
  // "opened PATH" and "cannot open PATH", in order.
  std::vector<std::string> Opens() const;
  // Polls Opens() until it has at least n lines; false when time is up.
  bool WaitForOpens(size_t n, int timeoutMs) const;
  // Saves a screenshot; true when the player's rectangle shows more than
  // the desktop's pattern.
  bool ShotShowsPlayer(const std::string& name) const;
  // A window's client area on the screen (below the window manager's
  // title bar, which xdotool's geometry includes).
  Geometry ClientArea(const std::string& window) const;
  std::string Log() const;

  static std::unique_ptr<XvfbSession> x_;
  TempFolder temp_;
  std::filesystem::path folder_;  // the program's folder
  std::unique_ptr<ChildProcess> program_;
  std::string window_;
};

// A file made by ffmpeg from its input and output options; "" (and a
// failure) when ffmpeg made none.
std::string MakeWithFfmpeg(const std::string& path, const std::string& options);
// A sine tone of that many seconds.
std::string MakeTone(const std::string& path, double seconds = 1);
// A playlist file with CR LF line ends.
void WritePlaylist(const std::string& path, const std::vector<std::string>& entries);
