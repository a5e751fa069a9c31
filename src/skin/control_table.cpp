#include "skin/control_table.h"

const ControlRow* FindControl(std::string_view stem) {
  for (const ControlRow& row : kControlTable)
    if (stem == row.stem) return &row;
  return nullptr;
}

int FirstPartOf(const ControlRow& row) {
  int first = 0;
  for (const ControlRow& other : kControlTable) {
    if (&other == &row) return first;
    first += KindOf(other).parts;
  }
  return -1;
}

std::string PartNameOf(const ControlRow& row, int offset) {
  const std::string stem = row.stem;
  switch (KindOf(row).naming) {
    case PartNaming::kStem: return stem;
    case PartNaming::kNumbered: return stem + std::to_string(offset + 1);
    case PartNaming::kTrackAndBoxes: return offset == 0 ? stem + "_slider" : stem + "_box" + std::to_string(offset);
  }
  return stem;
}
