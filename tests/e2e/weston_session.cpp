/*
 * Runs weston inside a private X display and gives tests its screenshots and the environment its
 * clients need. Start brings up the display, writes the configuration, launches weston and polls,
 * first for the socket and then for the desktop colour in a screenshot. The runtime folder ties
 * the parts together: it holds the configuration, the log and the socket that clients find through
 * the environment. The other calls count on a Start that succeeded.
 */
#include "weston_session.h"

#include <filesystem>

#include "x_tools.h"

namespace {

// An output of 1024x768 gets an X screen of 1040x784.
constexpr int kMargin = 16;  // X screen around the output
constexpr char kSocket[] = "wayland-bramble";

std::string Config() {
  // The colours carry an alpha byte in front; the rest must equal kDesktop and kPanel, which the
  // tests look for.
  return "[core]\nidle-time=0\n"
         "[shell]\nbackground-color=0xffd0c080\npanel-color=0xff404850\nclock-format=none\nlocking=false\n"
         "animation=none\nclose-animation=none\nstartup-animation=none\nfocus-animation=none\n";
}

}  // namespace

WestonSession::WestonSession(int width, int height)
    : width_(width), height_(height), x_(width + kMargin, height + kMargin, false) {}

WestonSession::~WestonSession() { Stop(); }

bool WestonSession::Start() {
  if (!x_.Start()) {
    error_ = "Xvfb did not start";
    return false;
  }
  const std::string config = runtime_.Put("weston.ini", Config());
  weston_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"weston", "--backend=x11-backend.so", "--use-pixman", "--width=" + std::to_string(width_),
                               "--height=" + std::to_string(height_), "--socket=" + std::string(kSocket),
                               "--config=" + config, "--idle-time=0", "--log=" + runtime_.Path("weston.log")},
      std::vector<std::string>{"DISPLAY=" + x_.Display(), "XDG_RUNTIME_DIR=" + runtime_.Path()});
  // The socket comes first because it is cheap to check; each wait has its own 10 s.
  if (!WaitFor(&WestonSession::SocketExists, 10000) || !WaitFor(&WestonSession::DesktopShows, 10000)) {
    error_ = std::string(weston_->IsRunning() ? "weston did not show its desktop" : "weston ended at once") +
             "; its log:\n" + runtime_.Get("weston.log");
    return false;
  }
  // Goes to the strip outside the output, 8 pixels past its corner, so that parking the pointer
  // next makes it enter.
  x_.Run("xdotool mousemove " + std::to_string(width_ + kMargin / 2) + " " + std::to_string(height_ + kMargin / 2) +
         " sleep 0.1");
  ParkPointer();
  return true;
}

// Clients first, then weston: it is the test's job to stop its clients.
void WestonSession::Stop() {
  // Weston is a client of the X display, so it ends before the display does.
  weston_.reset();
  x_.Stop();
}

std::vector<std::string> WestonSession::ClientEnvironment() const {
  return {"DISPLAY=" + x_.Display(), "WAYLAND_DISPLAY=" + std::string(kSocket), "XDG_RUNTIME_DIR=" + runtime_.Path()};
}

QImage WestonSession::Shot(const std::string& name) const {
  const std::string file = ShotFolder() + "/" + name;
  if (!Screenshot(x_, file)) return {};
  // Cuts off the strip, so pixel coordinates are also the output's.
  return QImage(QString::fromStdString(file)).copy(0, 0, width_, height_);
}

void WestonSession::ParkPointer() const {
  x_.Run("xdotool mousemove " + std::to_string(width_ - 1) + " " + std::to_string(height_ - 1) + " sleep 0.1");
}

bool WestonSession::WaitFor(bool (WestonSession::*ready)() const, int timeoutMs) const {
  // Counts only the pauses, so slow screenshots stretch the limit. A weston that has ended stops
  // the wait early.
  for (int waited = 0; waited < timeoutMs; waited += 100) {
    if ((this->*ready)()) return true;
    if (!weston_->IsRunning()) return false;
    SleepMs(100);
  }
  return false;
}

bool WestonSession::SocketExists() const { return std::filesystem::exists(runtime_.Path(kSocket)); }

bool WestonSession::DesktopShows() const {
  const QImage shot = Shot("weston-desktop.png");
  // The middle of the output is clear of the panel at the top.
  return !shot.isNull() && (shot.pixel(width_ / 2, height_ / 2) & 0xFFFFFF) == kDesktop;
}
