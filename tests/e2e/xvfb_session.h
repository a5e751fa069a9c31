// A private X display for end-to-end tests: Xvfb on the first display
// number no other server holds, which the server picks and reports itself
// (-displayfd), so parallel runs never share or wait for a display. With
// -retro, holes in a window show the patterned desktop; optionally openbox
// is the window manager. Everything it starts it stops again, by process id.
//
// Also small helpers to run the X tools the tests use (xdotool, xwininfo,
// import) on that display and to start the program under test.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

// The player's window by its name, a pattern for WaitForWindow and
// CountWindows: "Bramble", or "TITLE - Bramble" while a file is open.
inline constexpr char kPlayerWindow[] = "(.* - )?Bramble";

class XvfbSession {
 public:
  XvfbSession(int width, int height, bool windowManager);
  ~XvfbSession();
  XvfbSession(const XvfbSession&) = delete;
  XvfbSession& operator=(const XvfbSession&) = delete;

  // True when the server (and the window manager) answer.
  bool Start();
  void Stop();
  // ":N", once started.
  const std::string& Display() const { return display_; }

  // Runs a command line through the shell with DISPLAY set; its standard
  // output, and its exit code in *exitCode when given.
  std::string Run(const std::string& command, int* exitCode = nullptr) const;
  // The first window whose whole name matches the pattern (an extended
  // regular expression), polled for up to timeoutMs; "" when none appears.
  std::string WaitForWindow(const std::string& name, int timeoutMs = 5000) const;

 private:
  bool StartServer(int timeoutMs);
  bool WaitForWindowManager(int timeoutMs) const;

  std::string display_;
  int width_, height_;
  bool windowManager_;
  pid_t server_ = -1;
  pid_t manager_ = -1;
};

// A started program; stopped by its process id when destroyed.
class ChildProcess {
 public:
  // environment: extra NAME=VALUE entries on top of this process's.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<std::string>& environment);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  bool IsRunning();
  // The exit code, or -1 when it did not end within timeoutMs (or died by
  // a signal).
  int Wait(int timeoutMs);
  void Stop();
  pid_t Pid() const { return pid_; }

 private:
  pid_t pid_ = -1;
  int status_ = -1;
  bool ended_ = false;
};

// Sleeps for a number of milliseconds.
void SleepMs(int ms);
