// Fuzzes the layout reader: the bytes as the text of a layout.txt, read
// from memory and from a player folder, must give one of the documented
// results and a skin description that keeps its promises.
#include <algorithm>
#include <cstdint>
#include <set>
#include <vector>

#include "formats/scramble.h"
#include "kit/file/file.h"
#include "skin/layout_reader.h"
#include "support/fuzz_support.h"

namespace {

const RECT kOldWindow{0, 0, 123, 45};
const RECT kOldMovie{6, 7, 8, 9};
const char kOldName[] = "previous player";

SkinDescription PreviouslyRead() {
  SkinDescription description;
  description.windowRect = kOldWindow;
  description.movieRect = kOldMovie;
  description.playerName = kOldName;
  return description;
}

bool IsWord(const std::string& text) {
  return !text.empty() && text.find_first_of(" \t\n") == std::string::npos;
}

void CheckDescription(const SkinDescription& d, const std::string& playerPath) {
  FUZZ_CHECK(std::set<std::string>(d.imageList.begin(), d.imageList.end()).size() == d.imageList.size());
  for (const PartRecord& part : d.partTable) {
    if (!part.defined) continue;
    FUZZ_CHECK(!part.fileName.empty() && part.fileName.find(',') == std::string::npos);
    FUZZ_CHECK(part.imagePath == playerPath + "/" + part.fileName);
    FUZZ_CHECK(part.imageNumber >= 0 && part.imageNumber < static_cast<int>(d.imageList.size()));
    FUZZ_CHECK(d.imageList[part.imageNumber] == part.imagePath);
    FUZZ_CHECK(part.srcRect.left == part.srcX && part.srcRect.top == part.srcY);
  }
  // A layout without a key keeps what the previous layout gave it.
  if (!d.windowDefined) FUZZ_CHECK(d.windowRect == kOldWindow);
  if (!d.movieDefined) FUZZ_CHECK(d.movieRect == kOldMovie);
  FUZZ_CHECK(d.playerName == kOldName || d.playerName == "NoName" || IsWord(d.playerName));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string playerPath = ScratchFolder() + "player/fuzzed";

  // The file layer gives a file that carries the scramble marker unscrambled.
  std::vector<std::uint8_t> text(data, data + size);
  scramble::UnscrambleIfMarked(text);
  SkinDescription fromMemory = PreviouslyRead();
  const LayoutReadResult read = ReadLayoutText(text.data(), text.size(), playerPath, fromMemory);
  FUZZ_CHECK(read.result == 0 || read.result == -1 || read.result == 2);
  FUZZ_CHECK((read.result == 0) == (read.line == 0));
  CheckDescription(fromMemory, playerPath);

  PutFile(playerPath + "/layout.txt", data, size);
  SkinDescription fromFile = PreviouslyRead();
  const LayoutReadResult fileRead = ReadLayoutFile(playerPath, fromFile);
  FUZZ_CHECK(fileRead.result == read.result && fileRead.line == read.line);
  FUZZ_CHECK(fromFile.imageList == fromMemory.imageList);
  return 0;
}
