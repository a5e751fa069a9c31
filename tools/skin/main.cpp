// bramble-skin: imports, checks, lists and previews players for skin authors.
//   bramble-skin import SKIN.wsz|FOLDER [NAME|DIR/]
//   bramble-skin check PLAYERDIR
//   bramble-skin list BASEDIR
//   bramble-skin render PLAYERDIR OUT.bmp [--skin-image FILE] [--mouse X,Y]
//                       [--state stopped|playing|paused] [--at SECONDS] [--press X,Y]
#include <QCoreApplication>
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>

#include "skin_commands.h"
#include "tool_language.h"

namespace {

// Turns the command line into one call of a skin command and returns that call's result as the
// exit status. The first argument and the argument count select the command; only render has
// options, which are parsed here before the choice between a plain frame and a preview in a given
// state. Arguments that fit no form print the usage on standard error, while a request for help
// prints it on standard output and succeeds.
constexpr const char* kUsage =
    "usage: bramble-skin import SKIN.wsz|FOLDER [NAME]\n"
    "       bramble-skin check PLAYERDIR\n"
    "       bramble-skin list BASEDIR\n"
    "       bramble-skin render PLAYERDIR OUT.bmp [--skin-image FILE] [--mouse X,Y]\n"
    "                           [--state stopped|playing|paused] [--at SECONDS] [--press X,Y]\n"
    "\n"
    "import  makes a player of a classic skin: player/NAME beside the program, or\n"
    "        $XDG_DATA_HOME/bramble/player/NAME when that cannot be written; a NAME\n"
    "        with a '/' is the folder itself. NAME defaults to the skin's file name.\n"
    "        A NAME that is empty, '.' or '..' (or a path ending in one), or holds a\n"
    "        control character or a '\\', is refused.\n"
    "check   reads PLAYERDIR/layout.txt as the player does: the description as JSON,\n"
    "        one line per problem on standard error; exit 1 when the player would\n"
    "        refuse the layout.\n"
    "list    the player menu of the program folder BASEDIR, as JSON.\n"
    "render  one frame of the assembled player as a BMP. With --state, --at or --press,\n"
    "        its preview (without the corner picture) in that state: a four-minute\n"
    "        track playing or paused at SECONDS, the mouse held down at X,Y.\n";

// Returns 2 so that callers can pass it straight on as the exit status, distinct from the 1 that
// check gives for a refused layout.
int Usage() {
  std::fputs(kUsage, stderr);
  return 2;
}

// "stopped", "playing" or "paused" into transport; false for anything else.
bool ReadTransport(const char* word, PreviewState::Transport& transport) {
  const std::pair<const char*, PreviewState::Transport> words[] = {{"stopped", PreviewState::Transport::kStopped},
                                                                   {"playing", PreviewState::Transport::kPlaying},
                                                                   {"paused", PreviewState::Transport::kPaused}};
  // The comma expression assigns first and then yields true; without a match, transport keeps its
  // old value.
  for (const auto& [name, value] : words)
    if (std::strcmp(word, name) == 0) return transport = value, true;
  return false;
}

int Render(int argc, char** argv) {
  // PLAYERDIR and OUT.bmp are argv[2] and argv[3], so options start at index 4.
  if (argc < 4) return Usage();
  std::string skinImage;
  bool withMouse = false, inState = false;
  int x = 0, y = 0, seconds = 0;
  PreviewState state;
  for (int i = 4; i < argc; ++i) {
    // An option that stands last has no value, matches no branch below and ends in the usage text.
    // The ++i in each branch comes after the name comparison, so a value is consumed only for an
    // option whose name matched.
    const bool hasValue = i + 1 < argc;
    if (std::strcmp(argv[i], "--skin-image") == 0 && hasValue) {
      skinImage = argv[++i];
    } else if (std::strcmp(argv[i], "--mouse") == 0 && hasValue && std::sscanf(argv[++i], "%d,%d", &x, &y) == 2) {
      withMouse = true;
    } else if (std::strcmp(argv[i], "--state") == 0 && hasValue && ReadTransport(argv[++i], state.transport)) {
      // Set even for "stopped", as is the case for --at 0: naming the option asks for a preview,
      // whatever its value.
      inState = true;
    } else if (std::strcmp(argv[i], "--at") == 0 && hasValue && std::sscanf(argv[++i], "%d", &seconds) == 1 &&
               seconds >= 0) {
      inState = true;
    } else if (std::strcmp(argv[i], "--press") == 0 && hasValue &&
               std::sscanf(argv[++i], "%d,%d", &state.mouse.x, &state.mouse.y) == 2) {
      // A press implies that the mouse is over the player, so no --mouse is needed with it.
      inState = state.mouseOver = state.pressed = true;
    } else {
      return Usage();
    }
  }
  if (!inState) return RenderPlayer(argv[2], argv[3], skinImage, withMouse, x, y);
  if (!skinImage.empty()) return Usage();  // a preview has no corner picture
  // The position from --press wins over --mouse in either order: --mouse 5,5 with --press 40,12
  // keeps 40,12.
  if (withMouse && !state.mouseOver) state.mouseOver = true, state.mouse = {x, y};
  // Limits the seconds before multiplying, so a huge --at cannot overflow the int. With the
  // four-minute track of the usage text, --at 300 becomes 240 and then 240000 ms.
  state.positionMs = std::min(seconds, CPreviewControlHost::kLengthMs / 1000) * 1000;
  return RenderPlayerInState(argv[2], argv[3], state);
}

}  // namespace

int main(int argc, char** argv) {
  // Comes before the count check below, which would reject a lone --help.
  if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
    std::fputs(kUsage, stdout);
    return 0;
  }
  if (argc < 3) return Usage();
  QCoreApplication application(argc, argv);
  LoadToolTranslations();
  const std::string command = argv[1];
  // A missing NAME is passed as nullopt, not as an empty string, because an empty NAME is refused
  // while a missing one defaults to the skin's file name.
  if (command == "import" && argc == 3) return ImportSkin(argv[2], std::nullopt);
  if (command == "import" && argc == 4) return ImportSkin(argv[2], std::string(argv[3]));
  if (command == "check" && argc == 3) return CheckPlayer(argv[2]);
  if (command == "list" && argc == 3) return ListPlayers(argv[2]);
  // Takes no exact count here, since the number of options varies; Render checks the arguments
  // itself.
  if (command == "render") return Render(argc, argv);
  return Usage();
}
