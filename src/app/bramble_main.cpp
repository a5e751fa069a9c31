/*
 * Sorts the arguments, settles which running copy is to play them, and only then builds a window.
 * --help or --version ends the run at once, wherever it stands, and the names gathered before it
 * are dropped. The remaining arguments form one list, which goes either to the copy that already
 * holds the guard or to this process's own window.
 */
#include "app/bramble_main.h"

#include <cstdio>
#include <cstring>
#include <vector>

#include "app/app_main_window.h"
#include "app/command_line.h"
#include "app/single_instance.h"
#include "kit/app/kit_application.h"
#include "kit/app/message_box.h"
#include "kit/file/file.h"
#include "kit/mutex/mutex.h"
#include "kit/surface/vxa_conversion.h"
#include "ui/player_keys.h"

namespace {

void PrintUsage(const char* program) {
  std::printf(
      "Usage: %s [FILE|URL]...\n"
      "A skinnable media player. The files (or file:// URIs) and the streams (http: or\n"
      "https: addresses of stations, podcasts or their playlists) become the playlist\n"
      "and the first one plays. A second start from the same place hands its files to\n"
      "the running player, or brings it to the front.\n\n"
      "  --help     show this text\n"
      "  --version  show the version\n\n"
      "Keys in the player window:\n%s",
      program, player_keys::Help().c_str());
}

}  // namespace

int BrambleMain(int argc, char** argv, AppPlayerFactory makePlayer) {
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--help") == 0) {
      PrintUsage(argv[0]);
      return 0;
    }
    if (std::strcmp(argv[i], "--version") == 0) {
      std::printf("bramble %s\n", BRAMBLE_VERSION);
      return 0;
    }
    // An empty argument is skipped here, so it reaches neither the playlist nor a hand-over
    // request.
    if (argv[i][0] != '\0') files.push_back(command_line::FileName(argv[i]));
  }
  // The platform sees no argument of ours: every one is a file name.
  CKitApplication application(argv[0]);
  CMutex guard(single_instance::GuardName(CFile::ExecutablePath()));
  if (single_instance::HandOverToRunningCopy(guard, files)) return 0;
  // The skin loader's vxa conversion tells the user about a bitmap pair of
  // different sizes through the kit's message box.
  vxa_conversion::SetMessageBox([](const std::string& caption, const std::string& text) {
    message_box::Show(text, caption, MB_OK | MB_SETFOREGROUND | MB_SYSTEMMODAL);
  });
  CAppMainWindow app(std::move(makePlayer));
  app.SetCommandLine(std::move(files));
  // The callback holds the guard by reference. That works because guard is declared before app, so
  // it is destroyed after it.
  app.SetOnStarted([&guard] { single_instance::ServeRequests(guard); });
  app.Run();
  return 0;
}
