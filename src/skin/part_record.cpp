/*
 * Derives the list of part names from the control table, and gives lookups by name and index that
 * tolerate misses.
 */
#include "skin/part_record.h"

#include <vector>

const std::array<const char*, kPartCount>& PartNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> all;
    for (const ControlRow& row : kControlTable)
      for (int offset = 0; offset < KindOf(row).parts; ++offset) all.push_back(PartNameOf(row, offset));
    return all;
  }();
  // These pointers refer into names, which must therefore be built first and never change.
  static const std::array<const char*, kPartCount> pointers = [] {
    std::array<const char*, kPartCount> all{};
    for (int i = 0; i < kPartCount; ++i) all[i] = names[i].c_str();
    return all;
  }();
  return pointers;
}

int FindPart(std::string_view name) {
  for (int i = 0; i < kPartCount; ++i)
    if (name == PartNames()[i]) return i;
  return -1;
}

const PartRecord& RecordAt(const PartTable* table, int index) {
  static const PartRecord kNoRecord{};
  if (!table || index < 0 || index >= kPartCount) return kNoRecord;
  return (*table)[index];
}

POINT FixPosition(int x, int y, int width, int height, const RECT& window) {
  // With window.right 275 and width 20, x = -1 gives 275 + 1 - 1 - 20 = 255, so the part ends at
  // 275.
  if (x < 0) x = window.right + 1 + x - width;
  if (y < 0) y = window.bottom + 1 + y - height;
  return {x, y};
}
