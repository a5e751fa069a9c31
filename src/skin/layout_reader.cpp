/*
 * Turns layout text into a SkinDescription, line by line. ReadLayoutFile loads the bytes and hands
 * them to ReadLayoutText, which clears the old parts and images, skips a byte-order mark and
 * passes each line that carries something to CLayoutTextReader. That class picks the handler by
 * the key at the line's start. Reading stops at the first bad line, and what earlier lines set
 * stays in the description.
 */
#include "skin/layout_reader.h"

#include <unordered_map>

#include "kit/base/error_log.h"
#include "kit/file/file.h"
#include "kit/file/line_reader.h"
#include "kit/surface/picture_size.h"
#include "skin/layout_line.h"

namespace {

constexpr std::size_t kLineBuffer = 256;

// On failure the values before the bad one are already written, so callers read into a local array
// and copy to the description only after success.
bool ReadNumbers(LayoutLine& line, int* values, int count) {
  for (int i = 0; i < count; ++i)
    if (!line.ReadNumber(values[i])) return false;
  return true;
}

// Edges past the int range wrap as in the 32-bit arithmetic that layouts
// were written for, instead of overflowing.
int WrappingSum(int a, int b) {
  // Unsigned addition wraps where signed addition would be undefined: 2147483647 + 1 becomes
  // -2147483648.
  return static_cast<int>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// A window past kLargestPictureSide would need pictures larger than any
// screen shows; the log says why the layout is refused.
bool FitsWindow(int width, int height) {
  if (width <= kLargestPictureSide && height <= kLargestPictureSide) return true;
  CErrorLog::Out("CPlayer::ReadPlayerLayout: the window %dx%d is larger than %d pixels on a side", width, height,
                 kLargestPictureSide);
  return false;
}

// One pass over the lines of a layout text into a description; image
// numbers come from a table of the names seen, so a layout naming many
// images is read in linear time.
class CLayoutTextReader {
 public:
  CLayoutTextReader(const std::string& playerPath, SkinDescription& description)
      : playerPath_(playerPath), description_(description) {}

  // One line that is neither empty nor a comment; false when malformed.
  bool ReadLine(LayoutLine& line);

 private:
  bool ReadPart(LayoutLine& line, int index);
  bool ReadShape(LayoutLine& line);
  int ImageNumberOf(const std::string& path);

  // Held by reference, like the description, so both must outlive the reader.
  const std::string& playerPath_;
  SkinDescription& description_;
  std::unordered_map<std::string, int> imageNumbers_;
};

// The list's size before the push is the new path's index: with two paths listed, a third gets
// number 2, and a repeated path gets its earlier number. This holds only if imageList is empty
// when the reader is made, because the map starts empty.
int CLayoutTextReader::ImageNumberOf(const std::string& path) {
  std::vector<std::string>& imageList = description_.imageList;
  const auto [found, added] = imageNumbers_.try_emplace(path, static_cast<int>(imageList.size()));
  if (added) imageList.push_back(path);
  return found->second;
}

bool CLayoutTextReader::ReadPart(LayoutLine& line, int index) {
  std::string fileName;
  int n[6];
  if (!line.ReadFileName(fileName) || !ReadNumbers(line, n, 6)) return false;
  // Nothing is stored until the whole line has parsed. A second line for the same part replaces
  // the record, but the image named by the first stays in the list.
  PartRecord& record = description_.partTable[index];
  record.fileName = fileName;
  record.imagePath = playerPath_ + "/" + fileName;
  record.imageNumber = ImageNumberOf(record.imagePath);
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

bool CLayoutTextReader::ReadShape(LayoutLine& line) {
  std::string fileName;
  int n[2];
  if (!line.ReadFileName(fileName) || !ReadNumbers(line, n, 2)) return false;
  description_.shapeFileName = fileName;
  // The shape shares the parts' image list, so a file used by both has one number.
  description_.shapeImage = ImageNumberOf(playerPath_ + "/" + fileName);
  description_.shapePlace = {n[0], n[1]};
  return true;
}

bool CLayoutTextReader::ReadLine(LayoutLine& line) {
  // Keys match as prefixes, so the order of these tests matters: a key that begins another must
  // not be tested before it. "#shape" and "#shaded" differ at the fifth letter and cannot take
  // each other's lines.
  for (int i = 0; i < kPartCount; ++i)
    if (line.MatchKey(PartNames()[i])) return ReadPart(line, i);
  int n[4];
  if (line.MatchKey("#window")) {
    if (!ReadNumbers(line, n, 2) || !FitsWindow(n[0], n[1])) return false;
    SetRect(description_.windowRect, 0, 0, n[0], n[1]);
    description_.windowDefined = true;
  } else if (line.MatchKey("#movie")) {
    if (!ReadNumbers(line, n, 4)) return false;
    // The four numbers are the edges left, top, right and bottom, not a position and a size as in
    // a part line.
    SetRect(description_.movieRect, n[0], n[1], n[2], n[3]);
    description_.movieDefined = true;
  } else if (line.MatchKey("#dummyskin")) {
    if (!ReadNumbers(line, n, 2)) return false;
    description_.dummySkinA = n[0];
    description_.dummySkinB = n[1];
  } else if (line.MatchKey("#shape")) {
    return ReadShape(line);
  } else if (line.MatchKey("#equalizer")) {
    description_.equalizerLayout = line.ReadWord();
  } else if (line.MatchKey("#playlist")) {
    description_.playlistLayout = line.ReadWord();
  } else if (line.MatchKey("#shaded")) {
    description_.shadedLayout = line.ReadWord();
  } else if (line.MatchKey("#name")) {
    description_.playerName = line.ReadWord();
    if (description_.playerName.empty()) description_.playerName = "NoName";
  }
  // A line with an unknown key also ends here and is ignored, not refused.
  return true;
}

}  // namespace

std::size_t ByteOrderMarkLength(const std::uint8_t* data, std::size_t size) {
  return (size >= 3 && data[0] == 0xEF && data[1] == 0xBB && data[2] == 0xBF) ? 3 : 0;
}

LayoutReadResult ReadLayoutText(const std::uint8_t* data, std::size_t size, const std::string& playerPath,
                                SkinDescription& description) {
  // Must come before any line is read, since image numbers are counted from an empty list.
  description.ClearPartsAndImages();
  const std::size_t skip = ByteOrderMarkLength(data, size);
  CLineReader reader(data + skip, size - skip, kLineBuffer);
  CLayoutTextReader layout(playerPath, description);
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
    if (!layout.ReadLine(line)) {
      CErrorLog::Out("CPlayer::ReadPlayerLayoutで%d行目でエラー", number);
      return {-1, number};
    }
  }
}

int ReadLayoutBytes(const std::string& playerPath, CFile& file, const std::string& fileName) {
  return file.Read(playerPath + "/" + fileName, kLargestLayoutSize);
}

LayoutReadResult ReadLayoutFile(const std::string& playerPath, SkinDescription& description,
                                const std::string& fileName) {
  CFile file;
  if (ReadLayoutBytes(playerPath, file, fileName) != 0) return {-1, 0};
  return ReadLayoutText(file.GetMemory(), file.GetSize(), playerPath, description);
}
