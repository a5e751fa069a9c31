// A module planted where the loader must never look. Loading it runs its
// constructor, which creates the file that BRAMBLE_PLANTED_MARK names.
#include <cstdio>
#include <cstdlib>

namespace {

__attribute__((constructor)) void LeaveMark() {
  const char* mark = std::getenv("BRAMBLE_PLANTED_MARK");
  if (!mark) return;
  if (std::FILE* file = std::fopen(mark, "w")) std::fclose(file);
}

}  // namespace
