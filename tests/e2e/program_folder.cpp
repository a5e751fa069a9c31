/*
 * Sets up, starts and inspects a private copy of the program for one test. Make fills the program
 * folder inside scratch and Start runs the copy from there, so Make has to come first with the
 * same scratch. Log reads the file that Start names in BRAMBLE_LOG by default.
 */
#include "program_folder.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>

namespace program_folder {
namespace {

namespace fs = std::filesystem;

// The folder named by BRAMBLE_BUILD_DIR, or the working directory when the variable is unset.
fs::path BuildDir() {
  const char* build = std::getenv("BRAMBLE_BUILD_DIR");
  return fs::path(build ? build : ".");
}

// "HOME=/x" gives "HOME"; an entry without "=" is returned whole, since find then yields npos.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

}  // namespace

bool IsBuilt() { return fs::exists(BuildDir() / "bramble"); }

fs::path Make(const TempFolder& scratch, bool shippedPlayers) {
  const fs::path folder = scratch.Path("program");
  fs::create_directories(folder);
  // copy_file throws when the target exists, so Make works once per scratch folder.
  fs::copy_file(BuildDir() / "bramble", folder / "bramble");
  fs::copy(BuildDir() / "translations", folder / "translations", fs::copy_options::recursive);
  if (shippedPlayers) {
    fs::copy(BuildDir() / "player", folder / "player", fs::copy_options::recursive);
    fs::copy(BuildDir() / "skin", folder / "skin", fs::copy_options::recursive);
  }
  return folder;
}

std::unique_ptr<ChildProcess> Start(const XvfbSession& x, const TempFolder& scratch, std::vector<std::string> arguments,
                                    const std::vector<std::string>& environment) {
  arguments.insert(arguments.begin(), scratch.Path("program/bramble"));
  std::vector<std::string> env{"DISPLAY=" + x.Display(),
                               "QT_QPA_PLATFORM=xcb",
                               "SDL_AUDIODRIVER=dummy",
                               "BRAMBLE_AUDIO_SINK=fakesink sync=true",
                               "BRAMBLE_LOG=" + scratch.Path("log.txt"),
                               "HOME=" + scratch.Path(),
                               "XDG_CONFIG_HOME=" + scratch.Path("config"),
                               "XDG_DATA_HOME=" + scratch.Path("data"),
                               "XDG_CACHE_HOME=" + scratch.Path("cache")};
  for (const std::string& entry : environment) {
    // Names must match in full. Later entries win over earlier ones: "QT_QPA_PLATFORM=wayland"
    // followed by "QT_QPA_PLATFORM=" leaves the empty value.
    auto same = std::find_if(env.begin(), env.end(), [&](const std::string& old) { return NameOf(old) == NameOf(entry); });
    if (same != env.end())
      *same = entry;
    else
      env.push_back(entry);
  }
  return std::make_unique<ChildProcess>(arguments, env);
}

std::string Log(const TempFolder& scratch) { return scratch.Get("log.txt"); }

std::vector<std::string> MappedLibraries(int pid, const std::vector<std::string>& names) {
  // If the process is gone the file does not open, the text stays empty and no library is
  // reported.
  std::ifstream in("/proc/" + std::to_string(pid) + "/maps");
  const std::string maps{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  std::vector<std::string> mapped;
  // The slash ties a name to the start of a path component: "libavformat" matches
  // "/usr/lib/libavformat.so" but not "/usr/lib/xlibavformat.so".
  for (const std::string& name : names)
    if (maps.find("/" + name) != std::string::npos) mapped.push_back(name);
  return mapped;
}

}  // namespace program_folder
