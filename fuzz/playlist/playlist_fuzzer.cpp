// Fuzzes the playlist readers: the bytes as an M3U, an M3U8 and a PLS file
// in a folder beside a few media files, and as the kept playlist. A list's
// result must be one of the documented ones and every entry must name a
// file that exists; M3U and M3U8 give the same entries. The kept playlist
// is restored only when it is whole, and what it restores is written and
// restored again the same, after one round has made it the writer's own.
#include <cstdint>

#include "kit/file/file.h"
#include "support/fuzz_support.h"
#include "ui/playlist.h"
#include "ui/playlist/kept_playlist.h"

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

void CheckList(const std::string& path, int expected, const std::vector<std::string>* sameEntries) {
  CPlaylist playlist;
  const int result = playlist.ReadListFile(path);
  FUZZ_CHECK(result == 0 || result == 2);
  if (expected >= 0) FUZZ_CHECK(result == expected);
  for (const std::string& entry : playlist.Entries()) FUZZ_CHECK(CFile::Exists(entry));
  if (sameEntries) FUZZ_CHECK(playlist.Entries() == *sameEntries);
}

void CheckKept(const std::string& path) {
  KeptPlaylist kept;
  if (RestorePlaylist(path, kept) != KeptFileState::kRead) {
    FUZZ_CHECK(kept == KeptPlaylist{});
    return;
  }
  KeptPlaylist once, twice;
  FUZZ_CHECK(KeepPlaylist(path, kept) == 0);
  FUZZ_CHECK(RestorePlaylist(path, once) == KeptFileState::kRead);
  FUZZ_CHECK(once.entries.size() == kept.entries.size());
  FUZZ_CHECK(KeepPlaylist(path, once) == 0);
  FUZZ_CHECK(RestorePlaylist(path, twice) == KeptFileState::kRead);
  FUZZ_CHECK(twice == once);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string m3u = ListFolder() + "fuzzed.m3u";
  const std::string m3u8 = ListFolder() + "fuzzed.m3u8";
  const std::string pls = ListFolder() + "fuzzed.pls";
  const std::string kept = ListFolder() + kKeptPlaylistName;
  for (const std::string& path : {m3u, m3u8, pls, kept}) PutFile(path, data, size);

  CPlaylist fromM3u;
  const int result = fromM3u.ReadListFile(m3u);
  CheckList(m3u, -1, nullptr);
  CheckList(m3u8, result, &fromM3u.Entries());
  CheckList(pls, -1, nullptr);
  CheckKept(kept);
  return 0;
}
