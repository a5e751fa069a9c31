// PartRecord: one skin part of a layout (which rectangle of which image is
// drawn where), and the fixed table of the part names: the parts of the
// skin's controls (skin/control_table.h) in the order of the table's rows.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kit/base/rect.h"
#include "skin/control_table.h"

struct PartRecord {
  int srcX = 0;
  int srcY = 0;
  int width = 0;
  int height = 0;
  RECT srcRect;           // (srcX, srcY, srcX + width, srcY + height)
  std::string fileName;   // as written in the layout
  std::string imagePath;  // full path: player folder + "/" + fileName
  int imageNumber = 0;    // index of imagePath in the image list
  int x = 0;              // destination; negative counts from the right
  int y = 0;              // ... or bottom edge until fixed up
  bool defined = false;   // the layout defines this part
};

constexpr int kPartCount = CountParts();
using PartTable = std::array<PartRecord, kPartCount>;

// The part names in table order.
const std::array<const char*, kPartCount>& PartNames();

// Index of a part name (exact, case-sensitive), or -1.
int FindPart(std::string_view name);

// Where a part of width x height written at (x, y) lies in a window of
// window's size: a negative coordinate counts from the right or bottom
// edge, -1 putting the part flush with it.
POINT FixPosition(int x, int y, int width, int height, const RECT& window);

// Record index of the table; an empty record without a table or outside it.
const PartRecord& RecordAt(const PartTable* table, int index);
