// The real program on a private X display (:88 or :89, whichever is
// free), in a folder of its own with its players and skins, logging to a
// file so a test can follow which files it opens.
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

  // Starts the program; environment entries replace the suite's defaults
  // of the same name (silent real-time sound, the log file).
  void Launch(const std::vector<std::string>& arguments, const std::vector<std::string>& environment = {});
  // Right-clicks the middle of the player; true when the popup menu came
  // up (it is closed again with Escape unless keepOpen).
  bool MenuOpens(bool keepOpen = false);
  // Walks the open menu with the arrow keys.
  void Keys(const std::string& keys) const;
  static std::string Down(int times);
  // The log lines "player: opened PATH" and "player: cannot open PATH", as
  // "opened PATH" and "cannot open PATH", in order.
  std::vector<std::string> Opens() const;
  // Polls Opens() until it has at least n lines; false when time is up.
  bool WaitForOpens(size_t n, int timeoutMs) const;
  // "終了" from the menu; the exit code (-1: did not end in time).
  int ExitFromTheMenu();
  bool ShotShowsPlayer(const std::string& name) const;
  // A window's client area on the screen (below the window manager's
  // title bar, which xdotool's geometry includes).
  Geometry ClientArea(const std::string& window) const;

  std::string Folder() const { return folder_.string(); }
  std::string Log() const;

  static std::unique_ptr<XvfbSession> x_;
  TempFolder temp_;
  std::filesystem::path folder_;
  std::unique_ptr<ChildProcess> program_;
  std::string window_;
};

// A playlist file with CR LF line ends.
void WritePlaylist(const std::string& path, const std::vector<std::string>& entries);
