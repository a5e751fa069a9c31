// Skins that fuzzing found to break the skin load (inputs/skin/): a layout
// followed by the images it names in order of first use, each introduced
// by "\n--image--\n". Each loads, assembles and draws a frame.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string_view>

#include <gtest/gtest.h>

#include "kit/file/file.h"
#include "kit/surface/dib32.h"
#include "skin/layout_reader.h"
#include "skin/player.h"
#include "support/temp_folder.h"

namespace {

constexpr std::string_view kImageMark = "\n--image--\n";

std::string Input(const std::string& name) {
  const char* source = std::getenv("BRAMBLE_SOURCE_DIR");
  std::ifstream in(std::string(source ? source : ".") + "/tests/reliability/inputs/" + name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string NextPiece(std::string_view& rest) {
  const std::size_t mark = rest.find(kImageMark);
  const std::string piece(rest.substr(0, mark));
  rest = mark == std::string_view::npos ? std::string_view() : rest.substr(mark + kImageMark.size());
  return piece;
}

// Writes the layout and its images into base/player/fuzzed.
void WriteSkin(const TempFolder& base, const std::string& input) {
  std::string_view rest(input);
  const std::string layout = NextPiece(rest);
  base.Put("player/fuzzed/layout.txt", layout);
  SkinDescription names;
  ReadLayoutText(reinterpret_cast<const std::uint8_t*>(layout.data()), layout.size(), "", names);
  for (const std::string& image : names.imageList)
    if (!rest.empty()) base.Put("player/fuzzed" + image, NextPiece(rest));
}

TEST(SkinInputs, PositionsPastTheIntRangeLoadAndDraw) {
  TempFolder base;
  CFile::SetBaseDirectory(base.Path());
  WriteSkin(base, Input("skin/positions-past-int-range"));
  CPlayer player(nullptr, nullptr);
  player.SetPlayerFolder("fuzzed");
  ASSERT_EQ(player.Skin().LoadSkin(), 0);
  CDIB32 frame;
  ASSERT_EQ(frame.CreateSurface(16, 8), 0);
  EXPECT_EQ(player.Update(&frame), 0);
}

}  // namespace
