/*
 * Checks how the profile reader finds a value: section and key names match in any case, blanks
 * around names and values are dropped, and the caller's default comes back when file, section or
 * key is absent. A table drives the string test, with a fresh folder for each row, so no row sees
 * another's file. The other tests cover short buffers, leading numbers and a byte order mark.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "kit/profile/profile.h"
#include "support/temp_folder.h"

namespace {

const char kWindowsFile[] =
    "; settings written on Windows\r\n"
    "[Skin]\r\n"
    "Skin = C:\\skins\\corner.bmp \r\n"
    "player=foo\r\n"
    "empty=\r\n"
    "\r\n"
    "[position]\r\n"
    "x=7\r\n";

// resize stands three times, first commented out, so only a reader that takes the first live entry
// answers 0. A search that ignored sections would answer 1 for loop in [ other ], where 9 is
// expected.
const char kUnixFile[] =
    "stray=before any section\n"
    "[option]\n"
    "loop=1\n"
    ";resize=1\n"
    "resize=0\n"
    "resize=1\n"
    "[ other ]\n"
    "loop=9\n";

struct StringCase {
  const char* file;  // nullptr: no file at all
  const char* section;
  const char* key;
  const char* expected;  // with the default "DEF"
};

const StringCase kStringCases[] = {
    {nullptr, "skin", "player", "DEF"},                 // missing file
    {kWindowsFile, "skin", "player", "foo"},            // section named in another case
    {kWindowsFile, "SKIN", "SKIN", "C:\\skins\\corner.bmp"},  // blanks trimmed
    {kWindowsFile, "skin", "empty", ""},                // present but empty: not the default
    {kWindowsFile, "skin", "x", "DEF"},                 // key of another section
    {kWindowsFile, "option", "loop", "DEF"},            // missing section
    {kWindowsFile, "position", "y", "DEF"},             // missing key
    {kUnixFile, "option", "loop", "1"},                 // LF line ends
    {kUnixFile, "option", "resize", "0"},               // the first of two wins, comments skipped
    {kUnixFile, "other", "loop", "9"},                  // blanks inside the brackets
    {kUnixFile, "", "stray", "DEF"},                    // keys before any section belong to none
};

TEST(ProfileRead, StringsComeFromTheirSectionOrTheDefault) {
  for (const StringCase& c : kStringCases) {
    SCOPED_TRACE(std::string(c.section) + "/" + c.key);
    TempFolder folder;
    const std::string file = c.file ? folder.Put("setting.ini", c.file) : folder.Path() + "setting.ini";
    char buffer[1024];
    const std::size_t copied = GetPrivateProfileString(c.section, c.key, "DEF", buffer, sizeof buffer, file.c_str());
    EXPECT_STREQ(buffer, c.expected);
    // The returned count leaves out the terminating null: "foo" gives 3, the empty entry 0.
    EXPECT_EQ(copied, std::strlen(c.expected));
  }
}

TEST(ProfileRead, StringsAreCutToTheBuffer) {
  TempFolder folder;
  const std::string file = folder.Put("a.ini", "[s]\nk=abcdef\n");
  // Four bytes hold three characters and the terminator, and the result is the number copied, not
  // the six that were wanted. A default is cut the same way.
  char buffer[4];
  EXPECT_EQ(GetPrivateProfileString("s", "k", "", buffer, sizeof buffer, file.c_str()), 3u);
  EXPECT_STREQ(buffer, "abc");
  EXPECT_EQ(GetPrivateProfileString("s", "missing", "123456", buffer, sizeof buffer, file.c_str()), 3u);
  EXPECT_STREQ(buffer, "123");
}

TEST(ProfileRead, IntegersTakeTheLeadingNumber) {
  // A sign counts only with a digit right behind it, so "- 5" reads as 0. A key without a number
  // also gives 0; the default 42 is for an absent key.
  const std::pair<const char*, int> cases[] = {
      {"k=7", 7}, {"k= -12 ", -12}, {"k=+3", 3}, {"k=12ab", 12},
      {"k=abc", 0}, {"k=", 0}, {"k=- 5", 0}, {"other=1", 42},
  };
  TempFolder folder;
  for (const auto& [line, expected] : cases) {
    SCOPED_TRACE(line);
    const std::string file = folder.Put("a.ini", std::string("[S]\r\n") + line + "\r\n");
    EXPECT_EQ(GetPrivateProfileInt("s", "K", 42, file.c_str()), expected);
  }
  EXPECT_EQ(GetPrivateProfileInt("s", "k", 42, (folder.Path() + "missing.ini").c_str()), 42);
}

TEST(ProfileRead, AByteOrderMarkDoesNotHideTheFirstSection) {
  TempFolder folder;
  // Left in place, the mark would stand before the bracket, the line would not count as a header,
  // and player would belong to no section.
  const std::string file = folder.Put("a.ini", "\xEF\xBB\xBF[skin]\r\nplayer=foo\r\n");
  char buffer[16];
  GetPrivateProfileString("skin", "player", "", buffer, sizeof buffer, file.c_str());
  EXPECT_STREQ(buffer, "foo");
}

}  // namespace
