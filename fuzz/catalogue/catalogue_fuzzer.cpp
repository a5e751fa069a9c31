// Fuzzes the player catalogue: the bytes as the layout.txt of two
// installed players, beside a folder without a layout and a plain file.
// Both lists must stay in step and hold exactly the two players, each
// with the name and author that reading the text alone gives.
#include <algorithm>
#include <cstdint>
#include <vector>

#include "formats/scramble.h"
#include "skin/player_catalogue.h"
#include "support/fuzz_support.h"

namespace {

bool IsWordOr(const std::string& text, const char* fallback) {
  return text.empty() || text == fallback || text.find_first_of(" \t\n") == std::string::npos;
}

const std::string& PlayerRoot() {
  static const std::string root = [] {
    const std::string folder = ScratchFolder() + "player";
    PutFile(folder + "/no-layout/back.bmp", "BM", 2);
    PutFile(folder + "/plain-file", "not a player", 12);
    return folder;
  }();
  return root;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string& root = PlayerRoot();
  PutFile(root + "/first/layout.txt", data, size);
  PutFile(root + "/second/layout.txt", data, size);

  // The file layer gives a file that carries the scramble marker unscrambled.
  std::vector<std::uint8_t> text(data, data + size);
  scramble::UnscrambleIfMarked(text);
  const PlayerInfo expected = ReadPlayerInfo(text.data(), text.size(), root + "/first");
  FUZZ_CHECK(IsWordOr(expected.name, "NoName") && IsWordOr(expected.author, "NoData"));

  std::vector<PlayerInfo> infos{{"stale", "stale"}};
  std::vector<std::string> folders{"stale"};
  ScanPlayerCatalogue(root, infos, folders);
  FUZZ_CHECK(infos.size() == 2 && folders.size() == 2);
  std::vector<std::string> sorted = folders;
  std::sort(sorted.begin(), sorted.end());
  FUZZ_CHECK(sorted == (std::vector<std::string>{"first", "second"}));
  for (const PlayerInfo& info : infos) FUZZ_CHECK(info.name == expected.name && info.author == expected.author);
  return 0;
}
