// A private Wayland desktop for end-to-end tests: weston with its X11 back
// end (and its CPU renderer), nested in a private Xvfb display, so xdotool
// drives the pointer and the keys and screenshots of the X display show
// what weston shows. Weston's output fills the top-left of the X screen; a
// strip of X screen is left around it, because weston follows the pointer
// only once it has entered the output. Its desktop is one plain colour
// under a panel of another (at the top, without a clock: only a full
// screen covers it), without animations. The socket lives in a runtime folder of
// its own (mode 0700, as weston wants, also when run as root). Everything
// it starts it stops again, by process id.
#pragma once

#include <QImage>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "support/temp_folder.h"
#include "xvfb_session.h"

class WestonSession {
 public:
  static constexpr std::uint32_t kDesktop = 0xD0C080;
  static constexpr std::uint32_t kPanel = 0x404850;

  WestonSession(int width, int height);
  ~WestonSession();
  WestonSession(const WestonSession&) = delete;
  WestonSession& operator=(const WestonSession&) = delete;

  // True when weston shows its desktop and follows the pointer; why not
  // in Error() otherwise.
  bool Start();
  void Stop();
  const std::string& Error() const { return error_; }

  const XvfbSession& X() const { return x_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  // What a client needs to reach this compositor (QT_QPA_PLATFORM aside).
  std::vector<std::string> ClientEnvironment() const;
  // A screenshot of weston's output, saved as ShotFolder()/name.
  QImage Shot(const std::string& name) const;
  // Parks the pointer in the output's bottom-right corner, out of the way.
  void ParkPointer() const;

 private:
  bool WaitFor(bool (WestonSession::*ready)() const, int timeoutMs) const;
  bool SocketExists() const;
  bool DesktopShows() const;

  int width_, height_;
  XvfbSession x_;
  TempFolder runtime_;
  std::unique_ptr<ChildProcess> weston_;
  std::string error_;
};
