/*
 * Builds shell commands for xdotool, xwininfo and ImageMagick's import, runs them on the session's
 * display and parses what they print. Nothing is kept between calls, so each one sees the screen
 * as it is then. The pointer functions put a whole gesture into one xdotool command, with its
 * pauses inside, so the timing does not depend on starting a process for each step.
 */
#include "x_tools.h"

#include <cstdlib>
#include <filesystem>
#include <sstream>

Geometry GeometryOf(const XvfbSession& x, const std::string& window) {
  std::istringstream lines(x.Run("xdotool getwindowgeometry --shell " + window));
  // Fields that the output does not name stay at -1, as when the window is gone.
  Geometry g;
  std::string line;
  while (std::getline(lines, line)) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    // A line such as X=112 splits into the key X and the value 112.
    const int value = std::atoi(line.c_str() + eq + 1);
    if (key == "X") g.x = value;
    if (key == "Y") g.y = value;
    if (key == "WIDTH") g.width = value;
    if (key == "HEIGHT") g.height = value;
  }
  return g;
}

Geometry ClientAreaOf(const XvfbSession& x, const std::string& window) {
  std::istringstream lines(x.Run("xwininfo -id " + window));
  Geometry g;
  for (std::string line; std::getline(lines, line);) {
    const auto colon = line.find(':');
    if (colon == std::string::npos) continue;
    // atoi skips the blanks after the colon. The match below minds case, so the "Border width"
    // line is not taken for the width.
    const int value = std::atoi(line.c_str() + colon + 1);
    if (line.find("Absolute upper-left X") != std::string::npos) g.x = value;
    if (line.find("Absolute upper-left Y") != std::string::npos) g.y = value;
    if (line.find("Width") != std::string::npos) g.width = value;
    if (line.find("Height") != std::string::npos) g.height = value;
  }
  return g;
}

bool Screenshot(const XvfbSession& x, const std::string& file) {
  // A file left by an earlier run would otherwise pass for a new screenshot.
  std::filesystem::remove(file);
  x.Run("import -window root " + file);
  return std::filesystem::exists(file);
}

std::string PixelsOf(const XvfbSession& x, const Geometry& area) {
  std::ostringstream command;
  // The digest is of raw RGB bytes, without a header or metadata that could differ between equal
  // pictures.
  command << "import -window root -crop " << area.width << "x" << area.height << "+" << area.x << "+" << area.y
          << " rgb:- | md5sum";
  return x.Run(command.str());
}

void Drag(const XvfbSession& x, const std::string& window, int px, int py, int dx, int dy) {
  const Geometry g = GeometryOf(x, window);
  DragAt(x, g.x + px, g.y + py, dx, dy);
}

void DragAt(const XvfbSession& x, int sx, int sy, int dx, int dy) {
  std::ostringstream command;
  command << "xdotool mousemove " << sx << " " << sy << " sleep 0.1 mousedown 1 sleep 0.1";
  // Multiplying before dividing makes the last step land exactly: a dx of 30 gives 7, 15, 22 and
  // 30.
  for (int step = 1; step <= 4; ++step)
    command << " mousemove " << sx + dx * step / 4 << " " << sy + dy * step / 4 << " sleep 0.05";
  command << " mouseup 1 sleep 0.2";
  x.Run(command.str());
}

void DragAndDrop(const XvfbSession& x, int fromX, int fromY, int toX, int toY) {
  std::ostringstream command;
  command << "xdotool mousemove " << fromX << " " << fromY << " sleep 0.2 mousedown 1 sleep 0.3";
  // Eight steps from 100 to 200 pass 112, 125 and 137 and end on 200 exactly.
  for (int step = 1; step <= 8; ++step)
    command << " mousemove " << fromX + (toX - fromX) * step / 8 << " " << fromY + (toY - fromY) * step / 8
            << " sleep 0.1";
  command << " sleep 0.3 mouseup 1 sleep 1.5";
  x.Run(command.str());
}

void ClickAt(const XvfbSession& x, int sx, int sy, int button) {
  std::ostringstream command;
  command << "xdotool mousemove " << sx - 4 << " " << sy - 4 << " sleep 0.2 mousemove " << sx << " " << sy
          << " sleep 0.2 click " << button << " sleep 0.3";
  x.Run(command.str());
}

int CountWindows(const XvfbSession& x, const std::string& name) {
  // The name becomes part of a quoted regular expression, so it must hold no single quote, and
  // special characters act as a pattern. xdotool prints one id per line; no match counts as 0.
  return std::atoi(x.Run("xdotool search --onlyvisible --name '^" + name + "$' 2>/dev/null | wc -l").c_str());
}

std::string ShotFolder() {
  const char* build = std::getenv("BRAMBLE_BUILD_DIR");
  const auto folder = std::filesystem::path(build ? build : ".") / "tests" / "e2e-shots";
  // Does nothing when the folder exists already, so each call may ask for it.
  std::filesystem::create_directories(folder);
  return folder.string();
}
