// The layout reader: the text of a layout.txt into a SkinDescription.
// Results: 0 read to the end; -1 a malformed line (or no readable file);
// 2 a line too long to read (255 bytes or more). Errors stop at once and
// name the line in the error log. A "#window" larger than
// kLargestPictureSide on a side is a malformed line, and a layout file
// larger than kLargestLayoutSize is no layout: nothing of it is read.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "skin/skin_description.h"

class CFile;

// Far more than any layout needs (59 parts of one short line each).
inline constexpr std::size_t kLargestLayoutSize = 1u << 20;

struct LayoutReadResult {
  int result = 0;
  int line = 0;  // the failing line, 0 when none
};

// Reads layout text whose images live in playerPath. The persisting fields
// of description stay unless the text sets them; images and parts are
// rebuilt from scratch.
LayoutReadResult ReadLayoutText(const std::uint8_t* data, std::size_t size, const std::string& playerPath,
                                SkinDescription& description);

// The layout of a player's main window; the layouts of its other windows
// and forms are named by it (SkinDescription).
inline constexpr char kLayoutFileName[] = "layout.txt";

// Reads playerPath + "/" + fileName whole into file, through the file
// layer, when it is no larger than kLargestLayoutSize: the file layer's
// result (6 for a larger file).
int ReadLayoutBytes(const std::string& playerPath, CFile& file, const std::string& fileName = kLayoutFileName);

// Reads playerPath + "/" + fileName through the file layer; -1 without a
// line when it cannot be read.
LayoutReadResult ReadLayoutFile(const std::string& playerPath, SkinDescription& description,
                                const std::string& fileName = kLayoutFileName);

// A UTF-8 byte-order mark at the start of a text file is not part of its
// first line.
std::size_t ByteOrderMarkLength(const std::uint8_t* data, std::size_t size);
