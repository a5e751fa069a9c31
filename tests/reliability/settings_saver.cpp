// Helper of the settings kill test: saves setting.ini in the folder named
// by its argument over and over, each time the next generation of
// settings (settings_generation.h), until it is killed. It continues from
// the generation that the file holds, and writes one byte to standard
// output once its first save is done.
#include <unistd.h>

#include "app/settings/settings.h"
#include "kit/file/file.h"
#include "reliability/settings_generation.h"

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  CFile::SetBaseDirectory(argv[1]);
  PlayerSettings settings;
  LoadSettings(settings);
  int generation = settings.positionX;
  SaveSettings(SettingsOfGeneration(++generation));
  if (write(STDOUT_FILENO, "s", 1) != 1) return 1;
  for (;;) SaveSettings(SettingsOfGeneration(++generation));
}
