// bramble-skin check: the layout as the player reads it, as JSON.
#include <cstdio>
#include <filesystem>
#include <string>

#include "json_text.h"
#include "skin/check/layout_check.h"
#include "skin/layout_reader.h"
#include "skin_commands.h"

namespace {

// A comma goes in only once out holds more than its opening bracket, so {3, 4} gives [3,4] and an
// empty list gives [].
std::string Numbers(std::initializer_list<int> values) {
  std::string out = "[";
  for (int v : values) {
    if (out.size() > 1) out += ',';
    out += std::to_string(v);
  }
  return out + "]";
}

std::string ImagesJson(const SkinDescription& d, const std::string& playerPath) {
  std::string out = "[";
  const std::string prefix = playerPath + "/";
  for (std::size_t i = 0; i < d.imageList.size(); ++i) {
    // An entry that does not begin with the player folder is printed whole, so no path is cut in
    // the wrong place.
    const std::string& full = d.imageList[i];
    // Every path is the player folder followed by the name as written.
    const std::string written = full.compare(0, prefix.size(), prefix) == 0 ? full.substr(prefix.size()) : full;
    if (i) out += ',';
    out += JsonString(written);
  }
  return out + "]";
}

std::string PartsJson(const SkinDescription& d) {
  std::string out = "[";
  // The comma hangs on first, not on i: if parts 2 and 5 were the only defined ones, testing i
  // would put a comma before the first object.
  bool first = true;
  for (int i = 0; i < kPartCount; ++i) {
    const PartRecord& p = d.partTable[i];
    if (!p.defined) continue;
    out += std::string(first ? "" : ",") + "{\"name\":" + JsonString(PartNames()[i]) +
           ",\"image\":" + std::to_string(p.imageNumber) + ",\"src\":" +
           Numbers({p.srcX, p.srcY, p.width, p.height}) + ",\"pos\":" + Numbers({p.x, p.y}) + "}";
    first = false;
  }
  return out + "]";
}

// One line per problem, naming the layout as the author wrote its folder.
void PrintProblems(const std::string& playerDir, const std::string& playerPath) {
  // Messages carry the folder as typed, tidied but not made absolute: "skins/./a" is shown as
  // "skins/a/layout.txt", while the check itself runs on playerPath.
  const std::string layout = (std::filesystem::path(playerDir) / "layout.txt").lexically_normal().string();
  for (const LayoutProblem& problem : CheckLayoutFile(playerPath))
    std::fprintf(stderr, "%s\n", FormatProblem(problem, layout).c_str());
}

}  // namespace

// Problems go to standard error before the layout is read, so they appear even when reading fails.
// Standard output gets exactly one JSON object on every return path, and the exit code is 0 only
// with result 0.
int CheckPlayer(const std::string& playerDir) {
  const std::string playerPath = std::filesystem::absolute(playerDir).lexically_normal().string();
  PrintProblems(playerDir, playerPath);
  SkinDescription d;
  const LayoutReadResult read = ReadLayoutFile(playerPath, d);
  if (read.result != 0) {
    // The line is printed only when it is positive; otherwise the object holds the result alone.
    if (read.line > 0)
      std::printf("{\"result\":%d,\"line\":%d}\n", read.result, read.line);
    else
      std::printf("{\"result\":%d}\n", read.result);
    return 1;
  }
  // The player rejects a first layout without window, movie or background.
  if (!d.windowDefined || !d.movieDefined || !d.partTable[FindPart("#main_window")].defined) {
    std::printf("{\"result\":-1}\n");
    return 1;
  }
  const RECT& m = d.movieRect;
  // The window is given as two numbers, right and bottom, the movie as all four edges. The
  // temporary strings live until printf returns, so their c_str() pointers hold.
  std::printf("{\"result\":0,\"name\":%s,\"window\":%s,\"movie\":%s,\"images\":%s,\"parts\":%s}\n",
              JsonString(d.playerName).c_str(), Numbers({d.windowRect.right, d.windowRect.bottom}).c_str(),
              Numbers({m.left, m.top, m.right, m.bottom}).c_str(), ImagesJson(d, playerPath).c_str(),
              PartsJson(d).c_str());
  return 0;
}
