// Placeholder until the archive reader lands: no archives, no scrambling.
#include "kit/archive/archive_seam.h"

int ReadFromArchive(const std::string&, std::vector<std::uint8_t>&) { return 1; }

void UnscrambleIfMarked(std::vector<std::uint8_t>&) {}
