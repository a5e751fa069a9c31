// Fuzzes the playlist reader: the bytes as an M3U file in a folder beside
// a few media files. The result must be one of the documented ones, every
// entry must name a file that exists, and the same bytes as a PLS file
// must give the same entries.
#include <cstdint>

#include "kit/file/file.h"
#include "support/fuzz_support.h"
#include "ui/playlist.h"

namespace {

// The program's folder holds a.mp3 and music/c.wav; the list's folder
// b.mp3, sub/d.mid and a name in mixed case.
const std::string& ListFolder() {
  static const std::string folder = [] {
    const std::string program = ScratchFolder() + "program/";
    PutFile(program + "a.mp3", "x", 1);
    PutFile(program + "music/c.wav", "x", 1);
    PutFile(ScratchFolder() + "lists/b.mp3", "x", 1);
    PutFile(ScratchFolder() + "lists/sub/d.mid", "x", 1);
    PutFile(ScratchFolder() + "lists/Mixed Case.WAV", "x", 1);
    CFile::SetBaseDirectory(program);
    return ScratchFolder() + "lists/";
  }();
  return folder;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string m3u = ListFolder() + "fuzzed.m3u";
  const std::string pls = ListFolder() + "fuzzed.pls";
  PutFile(m3u, data, size);
  PutFile(pls, data, size);

  CPlaylist fromM3u;
  const int result = fromM3u.ReadListFile(m3u);
  FUZZ_CHECK(result == 0 || result == 2);
  FUZZ_CHECK(fromM3u.Entries() == fromM3u.pendingNames);
  for (const std::string& entry : fromM3u.Entries()) FUZZ_CHECK(CFile::Exists(entry));

  CPlaylist fromPls;
  FUZZ_CHECK(fromPls.ReadListFile(pls) == result);
  FUZZ_CHECK(fromPls.Entries() == fromM3u.Entries());
  return 0;
}
