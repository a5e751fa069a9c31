// skinart: paints the images of the players and corner pictures we ship.
//   skinart default|compact|moss|corners FOLDER
// writes that set's BMP files (and the black/white pairs from which the
// build makes the vxa images) into FOLDER. Change the art here and rebuild.
#include <cstdio>
#include <filesystem>
#include <string>

#include "players.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: skinart default|compact|moss|corners FOLDER\n");
    return 2;
  }
  std::string set = argv[1], folder = argv[2];
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  bool done = false;
  if (set == "default") done = PaintDefaultPlayer(folder);
  else if (set == "compact") done = PaintCompactPlayer(folder);
  else if (set == "moss") done = PaintMossPlayer(folder);
  else if (set == "corners") done = PaintCornerPictures(folder);
  else {
    std::fprintf(stderr, "skinart: no picture set named %s\n", set.c_str());
    return 2;
  }
  if (!done) std::fprintf(stderr, "skinart: cannot write the %s pictures into %s\n", set.c_str(), folder.c_str());
  return done ? 0 : 1;
}
