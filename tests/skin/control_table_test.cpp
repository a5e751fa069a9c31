// The control table as stored skins and skin authors rely on it: the part
// names of the layout grammar, and the skin-authoring guide's table of
// parts, which says what the table says.
#include "skin/control_table.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "skin/part_record.h"

namespace {

// The classic 59, in their order: stored skins and the settings name them.
TEST(ControlTable, TheClassicPartNamesComeFirstInTheirOrder) {
  std::vector<std::string> classic = {"#main_window", "#mousecursor", "#playtime1", "#playtime2", "#playtime3"};
  for (const char* slider : {"#volume", "#play"}) {
    classic.push_back(std::string(slider) + "_slider");
    for (int box = 1; box <= 4; ++box) classic.push_back(std::string(slider) + "_box" + std::to_string(box));
  }
  const struct {
    const char* stem;
    int states;
  } buttons[] = {{"#btn_play", 4}, {"#btn_stop", 4}, {"#btn_next", 4},     {"#btn_prev", 4}, {"#btn_forward", 4},
                 {"#btn_backward", 4}, {"#btn_mute", 6}, {"#btn_open", 6}, {"#btn_exit", 4}, {"#btn_pause", 4}};
  for (const auto& button : buttons)
    for (int state = 1; state <= button.states; ++state) classic.push_back(button.stem + std::to_string(state));
  ASSERT_EQ(classic.size(), 59u);
  ASSERT_GE(kPartCount, 59);
  for (int i = 0; i < 59; ++i) EXPECT_EQ(PartNames()[i], classic[i]) << i;
  for (int i = 0; i < kPartCount; ++i) EXPECT_EQ(FindPart(PartNames()[i]), i) << PartNames()[i] << " twice";
}

// The parts as the guide writes them: `#btn_play1..4`.
std::string PartsCell(const ControlRow& row) {
  const ControlKindRow& kind = KindOf(row);
  std::string cell = "`";
  cell += PartNameOf(row, 0);
  if (kind.naming == PartNaming::kNumbered) cell += ".." + std::to_string(kind.parts);
  if (kind.naming == PartNaming::kTrackAndBoxes) cell += "`, `" + PartNameOf(row, 1) + ".." + std::to_string(kind.parts - 1);
  return cell + "`";
}

std::vector<std::string> GuideTable() {
  std::ifstream in(std::string(std::getenv("BRAMBLE_SOURCE_DIR")) + "/docs/skin-authoring.md");
  std::vector<std::string> rows;
  bool inParts = false;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("## ", 0) == 0) inParts = line == "## The parts";
    if (inParts && line.rfind("| `#", 0) == 0) rows.push_back(line);
  }
  return rows;
}

// A row of the table is a row of the guide's: its parts, what they
// become, and what the first part's x, y mean.
TEST(ControlTable, TheSkinAuthoringGuideListsEveryRow) {
  std::vector<std::string> expected;
  for (const ControlRow& row : kControlTable)
    expected.push_back("| " + PartsCell(row) + " | " + row.doc + " | " + KindOf(row).placeDoc + " |");
  EXPECT_EQ(GuideTable(), expected);
}

}  // namespace
