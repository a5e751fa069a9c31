#include "skin/layout_reader.h"

#include <algorithm>

#include "kit/base/error_log.h"
#include "kit/file/file.h"
#include "kit/file/line_reader.h"
#include "skin/layout_line.h"

namespace {

constexpr std::size_t kLineBuffer = 256;

bool ReadNumbers(LayoutLine& line, int* values, int count) {
  for (int i = 0; i < count; ++i)
    if (!line.ReadNumber(values[i])) return false;
  return true;
}

// Edges past the int range wrap as in the 32-bit arithmetic that layouts
// were written for, instead of overflowing.
int WrappingSum(int a, int b) {
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

int ImageNumberOf(std::vector<std::string>& imageList, const std::string& path) {
  auto found = std::find(imageList.begin(), imageList.end(), path);
  if (found != imageList.end()) return static_cast<int>(found - imageList.begin());
  imageList.push_back(path);
  return static_cast<int>(imageList.size()) - 1;
}

bool ReadPart(LayoutLine& line, const std::string& playerPath, SkinDescription& description, PartRecord& record) {
  std::string fileName;
  int n[6];
  if (!line.ReadFileName(fileName) || !ReadNumbers(line, n, 6)) return false;
  record.fileName = fileName;
  record.imagePath = playerPath + "/" + fileName;
  record.imageNumber = ImageNumberOf(description.imageList, record.imagePath);
  record.srcX = n[0];
  record.srcY = n[1];
  record.width = n[2];
  record.height = n[3];
  SetRect(record.srcRect, n[0], n[1], WrappingSum(n[0], n[2]), WrappingSum(n[1], n[3]));
  record.x = n[4];
  record.y = n[5];
  record.defined = true;
  return true;
}

// One line that is neither empty nor a comment; false when malformed.
bool ReadLine(LayoutLine& line, const std::string& playerPath, SkinDescription& description) {
  for (int i = 0; i < kPartCount; ++i)
    if (line.MatchKey(kPartNames[i])) return ReadPart(line, playerPath, description, description.partTable[i]);
  int n[4];
  if (line.MatchKey("#window")) {
    if (!ReadNumbers(line, n, 2)) return false;
    SetRect(description.windowRect, 0, 0, n[0], n[1]);
    description.windowDefined = true;
  } else if (line.MatchKey("#movie")) {
    if (!ReadNumbers(line, n, 4)) return false;
    SetRect(description.movieRect, n[0], n[1], n[2], n[3]);
    description.movieDefined = true;
  } else if (line.MatchKey("#dummyskin")) {
    if (!ReadNumbers(line, n, 2)) return false;
    description.dummySkinA = n[0];
    description.dummySkinB = n[1];
  } else if (line.MatchKey("#name")) {
    description.playerName = line.ReadWord();
    if (description.playerName.empty()) description.playerName = "NoName";
  }
  return true;
}

}  // namespace

std::size_t ByteOrderMarkLength(const std::uint8_t* data, std::size_t size) {
  return (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) ? 3 : 0;
}

LayoutReadResult ReadLayoutText(const std::uint8_t* data, std::size_t size, const std::string& playerPath,
                                SkinDescription& description) {
  description.ClearPartsAndImages();
  const std::size_t skip = ByteOrderMarkLength(data, size);
  CLineReader reader(data + skip, size - skip, kLineBuffer);
  std::string text;
  for (;;) {
    const CLineReader::Result read = reader.ReadLine(text);
    if (read == CLineReader::kEnd) return {0, 0};
    const int number = reader.GetLineNumber();
    if (read == CLineReader::kTooLong) {
      CErrorLog::Out("CPlayer::ReadPlayerLayout%d行目でエラー", number);
      return {2, number};
    }
    LayoutLine line(text);
    if (line.IsSkipped()) continue;
    if (!ReadLine(line, playerPath, description)) {
      CErrorLog::Out("CPlayer::ReadPlayerLayoutで%d行目でエラー", number);
      return {-1, number};
    }
  }
}

LayoutReadResult ReadLayoutFile(const std::string& playerPath, SkinDescription& description) {
  CFile file;
  if (file.Read(playerPath + "/layout.txt") != 0) return {-1, 0};
  return ReadLayoutText(file.GetMemory(), file.GetSize(), playerPath, description);
}
