/*
 * Checks the path helpers on text that may be UTF-8 or CP932. In CP932 the second byte of a
 * character can equal '\' or a letter, so a plain byte search would split or change characters. A
 * table covers the functions that take a path apart; the other tests cover slashes, case folding,
 * lead bytes, UTF-8 validity and display text.
 */
#include "kit/file/path.h"

#include <gtest/gtest.h>

namespace {

// One path and what each of the four functions must return for it. The extension comes without its
// dot and the folder without a trailing separator; both are empty when absent.
struct PathCase {
  const char* path;
  const char* fileName;
  const char* folder;
  const char* extension;
  const char* stripped;
};

// "\x95\x5C" is one CP932 character whose trail byte is '\'.
const PathCase kPathCases[] = {
    {"player\\default\\layout.txt", "layout.txt", "player\\default", "txt", "player\\default\\layout"},
    {"a/b.c/d", "d", "a/b.c", "", "a/b.c/d"},
    {"mixed\\sep/name.tar.gz", "name.tar.gz", "mixed\\sep", "gz", "mixed\\sep/name.tar"},
    {"noext", "noext", "", "", "noext"},
    {"画像\\背景.bmp", "背景.bmp", "画像", "bmp", "画像\\背景"},
    {"\x95\x5C.bmp", "\x95\x5C.bmp", "", "bmp", "\x95\x5C"},
    {"skin\\\x95\x5C\\x.vxa", "x.vxa", "skin\\\x95\x5C", "vxa", "skin\\\x95\x5C\\x"},
    {"\x95\x5C\x95\x5C", "\x95\x5C\x95\x5C", "", "", "\x95\x5C\x95\x5C"},
};

TEST(Path, NameFolderAndExtensionNeverSplitACharacter) {
  for (const PathCase& c : kPathCases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(path::FileName(c.path), c.fileName);
    EXPECT_EQ(path::Folder(c.path), c.folder);
    EXPECT_EQ(path::Extension(c.path), c.extension);
    EXPECT_EQ(path::StripExtension(c.path), c.stripped);
  }
}

TEST(Path, ForwardSlashesLeaveTrailBytesAlone) {
  EXPECT_EQ(path::ToForwardSlashes("player\\default\\layout.txt"), "player/default/layout.txt");
  EXPECT_EQ(path::ToForwardSlashes("\x95\x5C\\a"), "\x95\x5C/a");
  // Read as CP932, these UTF-8 bytes pair up as E7 94, BB, E5 83 and then 8F with the '\', which
  // would hide the separator. The text has to be recognised as UTF-8 first.
  EXPECT_EQ(path::ToForwardSlashes("画像\\a"), "画像/a");
}

TEST(Path, LowerCaseFoldsAsciiLettersOnly) {
  EXPECT_EQ(path::ToLowerAscii("Images\\BACK.Bmp"), "images\\back.bmp");
  EXPECT_EQ(path::ToLowerAscii("画像ABC"), "画像abc");
  // CP932 "ア" is 0x83 0x41: its trail byte is an 'A' that must stay.
  EXPECT_EQ(path::ToLowerAscii("\x83\x41" "B"), "\x83\x41" "b");
}

// The edges of the two ranges, 0x80 to 0xA0 and 0xE0 to 0xFF. They are wider than the lead bytes
// CP932 assigns, so 0x80 and 0xFF count here too.
TEST(Path, LeadBytesFollowTheCp932Rule) {
  EXPECT_FALSE(path::IsLeadByte(0x7F));
  EXPECT_TRUE(path::IsLeadByte(0x80));
  EXPECT_TRUE(path::IsLeadByte(0xA0));
  EXPECT_FALSE(path::IsLeadByte(0xA1));  // half-width katakana stand alone
  EXPECT_FALSE(path::IsLeadByte(0xDF));
  EXPECT_TRUE(path::IsLeadByte(0xE0));
  EXPECT_TRUE(path::IsLeadByte(0xFF));
}

TEST(Path, Utf8ValidityIsStrict) {
  EXPECT_TRUE(path::IsValidUtf8(""));
  EXPECT_TRUE(path::IsValidUtf8("plain ascii"));
  EXPECT_TRUE(path::IsValidUtf8("再生 \xF0\x9F\x8E\xB5"));
  EXPECT_FALSE(path::IsValidUtf8("\x95\x5C"));          // CP932
  EXPECT_FALSE(path::IsValidUtf8("\xC0\xAF"));          // overlong '/'
  EXPECT_FALSE(path::IsValidUtf8("\xED\xA0\x80"));      // surrogate
  EXPECT_FALSE(path::IsValidUtf8("\xE5\x86"));          // cut short
  EXPECT_FALSE(path::IsValidUtf8("\xF4\x90\x80\x80"));  // above U+10FFFF
}

TEST(Path, DisplayTextIsUtf8OrDecodedFromCp932) {
  EXPECT_EQ(path::ToDisplayText("再生"), "再生");
  EXPECT_EQ(path::ToDisplayText("\x95\x5C\x8E\xA6"), "表示");
  // Two half-width katakana of one byte each; as UTF-8 they would be continuation bytes without a
  // start, so they are decoded as CP932.
  EXPECT_EQ(path::ToDisplayText("\xB1\xB2"), "ｱｲ");
  // A byte that is no CP932 character becomes U+FFFD; the rest survives.
  EXPECT_EQ(path::ToDisplayText("a\x80" "b"), "a\xEF\xBF\xBD" "b");
}

}  // namespace
