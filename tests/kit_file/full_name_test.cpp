/*
 * Checks how a name written in Windows style becomes the full name of a file on a case-sensitive
 * disk. The fixture makes a fresh temporary folder the base directory; each test puts files there
 * and compares what CFile returns with the spelling on disk.
 */
#include <unistd.h>

#include <gtest/gtest.h>

#include "kit/file/file.h"
#include "support/temp_folder.h"

namespace {

class FullName : public ::testing::Test {
 protected:
  // The base directory is static state of CFile, so each test points it at its own folder before
  // resolving names.
  void SetUp() override { CFile::SetBaseDirectory(base_.Path()); }
  TempFolder base_;
};

TEST_F(FullName, WindowsStyleRelativeNamesFindFilesWhateverTheirCase) {
  base_.Put("images/back.bmp", "x");
  base_.Put("player/Default/layout.txt", "x");
  EXPECT_EQ(CFile::MakeFullName("Images\\BACK.bmp"), base_.Path() + "images/back.bmp");
  EXPECT_EQ(CFile::MakeFullName("player/default/LAYOUT.TXT"), base_.Path() + "player/Default/layout.txt");
  EXPECT_EQ(CFile::MakeFullName("images/back.bmp"), base_.Path() + "images/back.bmp");
}

TEST_F(FullName, RelativeNamesNeverResolveAgainstTheCurrentFolder) {
  TempFolder elsewhere;
  elsewhere.Put("only-here.txt", "x");
  char previous[4096];
  ASSERT_TRUE(getcwd(previous, sizeof previous));
  ASSERT_EQ(chdir(elsewhere.Path().c_str()), 0);
  EXPECT_EQ(CFile::MakeFullName("only-here.txt"), base_.Path() + "only-here.txt");
  EXPECT_FALSE(CFile::Exists("only-here.txt"));
  // The current folder belongs to the whole process, so it is restored before elsewhere is
  // removed.
  ASSERT_EQ(chdir(previous), 0);
}

TEST_F(FullName, ALeadingSeparatorRootsTheNameAtTheTop) {
  const std::string file = base_.Put("Sounds/a.wav", "x");
  std::string windowsStyle = file;
  // The first '/' turns too, so a leading '\' must also count as the root.
  for (char& c : windowsStyle) c = c == '/' ? '\\' : c;
  EXPECT_EQ(CFile::MakeFullName(windowsStyle), file);
  EXPECT_EQ(CFile::MakeFullName(base_.Path() + "SOUNDS/A.WAV"), file);
}

TEST_F(FullName, AMissingNameKeepsTheFoldersThatMatched) {
  base_.Put("Images/back.bmp", "x");
  EXPECT_EQ(CFile::MakeFullName("images\\new.bmp"), base_.Path() + "Images/new.bmp");
  // Nothing matches "nowhere", so IMAGES keeps the caller's case although Images exists in the
  // base folder.
  EXPECT_EQ(CFile::MakeFullName("nowhere\\IMAGES\\x"), base_.Path() + "nowhere/IMAGES/x");
}

TEST_F(FullName, Cp932NamesMatchRawAndConvertedFiles) {
  // A folder whose name holds raw CP932 bytes, the trail byte being '\'.
  base_.Put("\x95\x5C/clip.avi", "x");
  // The first 0x5C is half of a character and stays; the second is the separator and becomes '/'.
  EXPECT_EQ(CFile::MakeFullName("\x95\x5C\\CLIP.AVI"), base_.Path() + "\x95\x5C/clip.avi");
  // A file copied from Windows whose name the system stored as UTF-8.
  base_.Put("表示.m3u", "x");
  EXPECT_EQ(CFile::MakeFullName("\x95\x5C\x8E\xA6.M3U"), base_.Path() + "表示.m3u");
}

TEST_F(FullName, DotComponentsPassThrough) {
  base_.Put("a/b.txt", "x");
  EXPECT_TRUE(CFile::Exists("A\\..\\a\\.\\B.TXT"));
}

}  // namespace
