// vxa pictures from black/white bitmap pairs: the automatic conversion of
// the skin loader and the menu tool's steps with scripted dialogs (their
// texts as written, no translation loaded).
#include <gtest/gtest.h>

#include <deque>

#include "kit/file/file.h"
#include "kit/surface/vxa_conversion.h"
#include "support/bmp_fixture.h"
#include "support/temp_folder.h"

namespace {

using Messages = std::vector<std::pair<std::string, std::string>>;

// Fills the whole picture with one colour, so a test can judge a conversion by a single pixel.
std::string Bmp(int width, int height, std::uint32_t colour) {
  const auto bytes = bmp_fixture::Make(width, height, 24, std::vector<std::uint32_t>(width * height, colour));
  return std::string(bytes.begin(), bytes.end());
}

// Points the file layer at a temporary folder and collects the messages the converter would show,
// so tests can check both the files written and what the user is told.
class VxaConversion : public ::testing::Test {
 protected:
  void SetUp() override {
    CFile::SetBaseDirectory(folder_.Path());
    vxa_conversion::SetMessageBox([this](const std::string& c, const std::string& t) { messages_.push_back({c, t}); });
  }
  // The installed callback captures this fixture, so it has to be removed before the fixture is
  // destroyed.
  void TearDown() override { vxa_conversion::SetMessageBox(nullptr); }

  std::uint32_t PixelOf(const std::string& name) {
    CDIB32 picture;
    EXPECT_EQ(picture.Load(name), 0) << name;
    return picture.GetPixel(0, 0);
  }

  TempFolder folder_;
  Messages messages_;
};

// Alpha is 255 minus the amount by which blue over white exceeds blue over black, and the colour
// is copied from the black picture unchanged. For 0x80 and 0xC0 that is 255 - (192 - 128) = 191,
// or 0xBF.
TEST_F(VxaConversion, AutomaticRuleOverPairs) {
  struct Case {
    std::uint32_t black, white;
    std::uint32_t expected;
  } cases[] = {
      {0x00336699u, 0x00336699u, 0xFF336699u},  // identical: opaque, black's colour
      {0x00000000u, 0x00FFFFFFu, 0x00000000u},  // black over black, white over white
      {0x00000080u, 0x000000C0u, 0xBF000080u},  // blue 128 over 192
      {0x00AA00FFu, 0x0011FFFFu, 0xFFAA00FFu},  // only blue counts
  };
  for (const Case& c : cases) {
    folder_.Put("img_b.bmp", Bmp(2, 2, c.black));
    folder_.Put("img_w.bmp", Bmp(2, 2, c.white));
    // Without this, a result left by the previous case could be read back as if it were the new
    // one.
    std::remove((folder_.Path() + "img.vxa").c_str());
    // The bitmap names come from the vxa name: img.vxa is made from img_b.bmp and img_w.bmp.
    ASSERT_EQ(vxa_conversion::MakeVxaFromPair("img.vxa"), 0);
    EXPECT_EQ(PixelOf("img.vxa"), c.expected);
  }
  EXPECT_TRUE(messages_.empty());
}

TEST_F(VxaConversion, AutomaticConversionGivesUpWithoutWriting) {
  // Blue is 10 over black but 5 over white, which would put alpha at 260, beyond a byte. The
  // automatic conversion refuses such a pair and writes nothing.
  folder_.Put("bright_b.bmp", Bmp(2, 2, 0x0000000Au));
  folder_.Put("bright_w.bmp", Bmp(2, 2, 0x00000005u));
  EXPECT_EQ(vxa_conversion::MakeVxaFromPair("bright.vxa"), -1);
  EXPECT_FALSE(CFile::Exists("bright.vxa"));
  EXPECT_TRUE(messages_.empty()) << "the alpha warning goes to the log only";

  folder_.Put("sizes_b.bmp", Bmp(2, 2, 0));
  folder_.Put("sizes_w.bmp", Bmp(3, 2, 0));
  EXPECT_EQ(vxa_conversion::MakeVxaFromPair("sizes.vxa"), -1);
  EXPECT_FALSE(CFile::Exists("sizes.vxa"));
  // Unlike the alpha problem, a size mismatch does reach the message box.
  EXPECT_EQ(messages_, (Messages{{"Error", "The two pictures differ in size."}}));

  folder_.Put("half_b.bmp", Bmp(2, 2, 0));
  EXPECT_EQ(vxa_conversion::MakeVxaFromPair("half.vxa"), -1);
  EXPECT_EQ(messages_.size(), 1u) << "a missing bitmap gives up silently";
}

TEST_F(VxaConversion, SkinLoaderPassMakesOnlyMissingOrEmptyLowerCaseVxa) {
  for (const char* base : {"frame", "FRAME2", "old", "made", "empty"}) {
    folder_.Put(std::string(base) + "_b.bmp", Bmp(1, 1, 0x00202020u));
    folder_.Put(std::string(base) + "_w.bmp", Bmp(1, 1, 0x00202020u));
  }
  folder_.Put("old.vxa", "not rebuilt");
  folder_.Put("empty.vxa", "");  // what a full disk left of an earlier one
  // Both mixed-case names have complete bitmap pairs, so their extension alone keeps them from
  // being made. The empty name and the one without a pair are passed over, and an existing file is
  // replaced just when it has no content.
  vxa_conversion::MakeMissingVxaImages(
      {"", "frame.VXA", "FRAME2.Vxa", "old.vxa", "made.vxa", "empty.vxa", "nopair.vxa"});
  EXPECT_FALSE(CFile::Exists("frame.VXA"));
  EXPECT_FALSE(CFile::Exists("FRAME2.Vxa"));
  EXPECT_EQ(folder_.Get("old.vxa"), "not rebuilt");
  EXPECT_EQ(PixelOf("made.vxa"), 0xFF202020u);
  EXPECT_EQ(PixelOf("empty.vxa"), 0xFF202020u);
  EXPECT_FALSE(CFile::Exists("nopair.vxa"));
}

// Dialogs that answer from a script: each Choose takes the next name, an
// empty one meaning cancel.
class ScriptedDialogs : public vxa_conversion::IMenuToolDialogs {
 public:
  explicit ScriptedDialogs(std::deque<std::string> answers) : answers_(std::move(answers)) {}
  void Message(const std::string& caption, const std::string& text) override { shown.push_back({caption, text}); }
  bool ChooseBitmap(const std::string& description, const std::string& pattern, std::string& name) override {
    // The question is recorded before the answer is taken, so cancelled dialogs appear in the list
    // too.
    asked.push_back(description + " " + pattern);
    return Next(name);
  }
  bool ChooseVxaToSave(const std::string& description, const std::string& pattern, const std::string& extension,
                       std::string& name) override {
    asked.push_back(description + " " + pattern + " " + extension);
    return Next(name);
  }
  Messages shown;
  std::vector<std::string> asked;

 private:
  // A script that has run out answers like a cancel. This matters because the menu tool asks again
  // after a failure and needs a way to end.
  bool Next(std::string& name) {
    if (answers_.empty()) return false;
    name = answers_.front();
    answers_.pop_front();
    return !name.empty();
  }
  std::deque<std::string> answers_;
};

TEST_F(VxaConversion, MenuToolWrapsBrighterPixelsAndRetriesOnSizes) {
  folder_.Put("b.bmp", Bmp(1, 1, 0x0000000Au));
  folder_.Put("w.bmp", Bmp(1, 1, 0x00000005u));
  folder_.Put("big.bmp", Bmp(2, 1, 0));
  // The first two names differ in size, which brings the error and a fresh start with the opening
  // message. The missing broken.bmp then costs one answer without a message, and the black picture
  // is asked for again, so b.bmp and w.bmp form the final pair.
  ScriptedDialogs dialogs({"b.bmp", "big.bmp", "broken.bmp", "b.bmp", "w.bmp", "out.vxa"});
  ASSERT_EQ(vxa_conversion::RunMenuTool(dialogs), 0);
  // The same pair of blues that the automatic conversion refuses goes through here: 255 - (5 - 10)
  // = 260, which wraps to 4 in a byte.
  EXPECT_EQ(PixelOf("out.vxa"), 0x0400000Au);
  const std::pair<std::string, std::string> choose{
      "Choose pictures", "Choose the picture drawn over black first, then the one drawn over white."};
  const Messages expected = {choose, {"Error", "The two pictures differ in size."}, choose,
                             {"Done", "The VXA image was saved."}};
  EXPECT_EQ(dialogs.shown, expected);
  EXPECT_EQ(dialogs.asked.front(), "Bitmap drawn over black *.bmp");
  EXPECT_EQ(dialogs.asked[1], "Bitmap drawn over white *.bmp");
  EXPECT_EQ(dialogs.asked.back(), "VXA images *.vxa vxa");
}

TEST_F(VxaConversion, MenuToolCancellations) {
  folder_.Put("b.bmp", Bmp(1, 1, 0));
  ScriptedDialogs cancelBlack({""});
  EXPECT_EQ(vxa_conversion::RunMenuTool(cancelBlack), -1);
  EXPECT_EQ(cancelBlack.shown.back(), (std::pair<std::string, std::string>{"Cancelled", "The conversion was cancelled."}));
  // One bitmap serves as both pictures, since sizes that match are enough to reach the save
  // dialog. The single message shown is the opening one.
  ScriptedDialogs cancelSave({"b.bmp", "b.bmp", ""});
  EXPECT_EQ(vxa_conversion::RunMenuTool(cancelSave), -1);
  EXPECT_EQ(cancelSave.shown.size(), 1u) << "no message when the save dialog is cancelled";
}

}  // namespace
