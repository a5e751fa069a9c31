// The menu's vxa tool: its conversation with the user, and the picture it
// writes.
#include "ui/vxa_menu_tool.h"

#include <gtest/gtest.h>

#include <QRgb>

#include "kit/file/file.h"
#include "kit/surface/dib32.h"
#include "support/bmp_fixture.h"
#include "support/temp_folder.h"
#include "ui_fakes.h"

namespace {

// The events as the scripted dialogs record them: "message:" with title and text parted by a
// slash, "dialog:" with the title alone. The tests compare whole lists of these, so order and
// repetition count too.
const std::string kChoose = "message:画像選択/黒画像→白画像の順番で選んでください";
const std::string kBlackDialog = "dialog:ビットマップ(黒画像)";
const std::string kWhiteDialog = "dialog:ビットマップ(白画像)";
const std::string kSaveDialog = "dialog:VXAファイル";
const std::string kCancelled = "message:エラー/処理はキャンセルされました";
const std::string kSizes = "message:エラー！/２つの画像サイズが異なります";
const std::string kDone = "message:正常終了/処理が終わりました";

class VxaMenuToolTest : public testing::Test {
 protected:
  void SetUp() override {
      CFile::SetBaseDirectory(temp_.Path());
    // Blue 128 over black and 192 over white; a pixel that vanishes (black
    // over black, white over white); one that is fully opaque.
    black_ = Bitmap("black.bmp", {qRgb(10, 20, 128), qRgb(0, 0, 0), qRgb(7, 8, 9)});
    white_ = Bitmap("white.bmp", {qRgb(10, 20, 192), qRgb(255, 255, 255), qRgb(7, 8, 9)});
    // Four pixels against the three of the other two pictures, which is enough to make the sizes
    // differ.
    wide_ = Bitmap("wide.bmp", {0, 0, 0, 0});
  }

  // Writes a 24-bit BMP one pixel high, as wide as the row has colours, and returns its path for
  // use as a dialog answer.
  std::string Bitmap(const std::string& name, const std::vector<QRgb>& row) {
    return temp_.Put(name, bmp_fixture::Make(static_cast<int>(row.size()), 1, 24, row));
  }

  TempFolder temp_;
  ScriptedDialogs dialogs_;
  std::string black_, white_, wide_;
};

TEST_F(VxaMenuToolTest, WritesAlphaFromTheBlueBytesWithTheBlackColours) {
  const std::string out = temp_.Path() + "out.vxa";
  // One answer for each file dialog, in the order they open; messages take none.
  dialogs_.answers = {black_, white_, out};
  RunVxaMenuTool(dialogs_);
  EXPECT_EQ(dialogs_.events,
            (std::vector<std::string>{kChoose, kBlackDialog, kWhiteDialog, kSaveDialog, kDone}));
  // Only file dialogs count in asked: 0 is the black picture, 1 the white one, 2 the save dialog.
  const FileDialogOptions& save = dialogs_.asked.at(2).options;
  EXPECT_EQ(save.defaultSuffix, "vxa");
  EXPECT_EQ(save.filters, (std::vector<FileFilter>{{"VXAファイル", "*.vxa"}}));
  EXPECT_EQ(dialogs_.asked.at(0).options.filters,
            (std::vector<FileFilter>{{"ビットマップ(黒画像)", "*.bmp"}}));
  EXPECT_EQ(dialogs_.asked.at(1).options.filters,
            (std::vector<FileFilter>{{"ビットマップ(白画像)", "*.bmp"}}));

  CDIB32 written;
  ASSERT_EQ(written.Load(out), 0);
  ASSERT_EQ(written.GetWidth(), 3);
  // Alpha is 255 less the difference of the blue bytes: 255 - (192 - 128) = 191, or 0xBF. The
  // colour 10, 20, 128 is that of the black picture, 0A 14 80.
  EXPECT_EQ(written.GetPixel(0, 0), 0xBF0A1480u);  // alpha 191
  // The blue bytes are 0 and 255, so alpha is 255 - 255 = 0. Only the top byte is compared, as the
  // colour of an invisible pixel does not matter.
  EXPECT_EQ(written.GetPixel(1, 0) >> 24, 0u);
  // Equal blue bytes, 9 and 9, leave alpha at 255.
  EXPECT_EQ(written.GetPixel(2, 0), 0xFF070809u);
}

TEST_F(VxaMenuToolTest, DifferentSizesStartOver) {
  // The mismatch shows only after both pictures are chosen, and then both are asked for again, so
  // the script needs five answers for one saved image.
  dialogs_.answers = {black_, wide_, black_, white_, temp_.Path() + "out.vxa"};
  RunVxaMenuTool(dialogs_);
  EXPECT_EQ(dialogs_.events, (std::vector<std::string>{kChoose, kBlackDialog, kWhiteDialog, kSizes, kChoose,
                                                       kBlackDialog, kWhiteDialog, kSaveDialog, kDone}));
}

TEST_F(VxaMenuToolTest, CancellingEitherPictureEndsWithAMessage) {
  // An empty answer stands for a cancelled dialog.
  dialogs_.answers = {""};
  RunVxaMenuTool(dialogs_);
  EXPECT_EQ(dialogs_.events, (std::vector<std::string>{kChoose, kBlackDialog, kCancelled}));

  // The fake keeps adding to its events, so they are cleared before the second run.
  dialogs_.events.clear();
  dialogs_.answers = {black_, ""};
  RunVxaMenuTool(dialogs_);
  EXPECT_EQ(dialogs_.events, (std::vector<std::string>{kChoose, kBlackDialog, kWhiteDialog, kCancelled}));
}

TEST_F(VxaMenuToolTest, FileThatIsNoPictureAsksAgain) {
  const std::string text = temp_.Put("notes.bmp", "not a picture");
  // The unreadable file brings the black dialog back without a message and without starting over.
  // The last, empty answer cancels the save dialog, which ends the tool silently, unlike
  // cancelling a picture.
  dialogs_.answers = {text, black_, white_, ""};
  RunVxaMenuTool(dialogs_);
  EXPECT_EQ(dialogs_.events,
            (std::vector<std::string>{kChoose, kBlackDialog, kBlackDialog, kWhiteDialog, kSaveDialog}));
}

TEST_F(VxaMenuToolTest, CompletionOnlyAfterASuccessfulWrite) {
  // The folder does not exist, so the write fails after the save dialog was answered, and the
  // closing message must stay away.
  dialogs_.answers = {black_, white_, temp_.Path() + "no/such/folder/out.vxa"};
  RunVxaMenuTool(dialogs_);
  EXPECT_EQ(dialogs_.events, (std::vector<std::string>{kChoose, kBlackDialog, kWhiteDialog, kSaveDialog}));
}

}  // namespace
