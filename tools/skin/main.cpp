// bramble-skin: checks, lists and previews players for skin authors.
//   bramble-skin check PLAYERDIR
//   bramble-skin list BASEDIR
//   bramble-skin render PLAYERDIR OUT.bmp [--skin-image FILE] [--mouse X,Y]
#include <cstdio>
#include <cstring>
#include <string>

#include "skin_commands.h"

namespace {

int Usage() {
  std::fprintf(stderr,
               "usage: bramble-skin check PLAYERDIR\n"
               "       bramble-skin list BASEDIR\n"
               "       bramble-skin render PLAYERDIR OUT.bmp [--skin-image FILE] [--mouse X,Y]\n");
  return 2;
}

int Render(int argc, char** argv) {
  if (argc < 4) return Usage();
  std::string skinImage;
  bool withMouse = false;
  int x = 0, y = 0;
  for (int i = 4; i < argc; ++i) {
    if (std::strcmp(argv[i], "--skin-image") == 0 && i + 1 < argc) {
      skinImage = argv[++i];
    } else if (std::strcmp(argv[i], "--mouse") == 0 && i + 1 < argc && std::sscanf(argv[++i], "%d,%d", &x, &y) == 2) {
      withMouse = true;
    } else {
      return Usage();
    }
  }
  return RenderPlayer(argv[2], argv[3], skinImage, withMouse, x, y);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) return Usage();
  const std::string command = argv[1];
  if (command == "check" && argc == 3) return CheckPlayer(argv[2]);
  if (command == "list" && argc == 3) return ListPlayers(argv[2]);
  if (command == "render") return Render(argc, argv);
  return Usage();
}
