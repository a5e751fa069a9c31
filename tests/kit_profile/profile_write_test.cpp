/*
 * Checks what writing a setting does to the bytes of an INI file, and what a write that fails
 * leaves behind. Each test fills a temporary folder of its own, changes a file through Write, and
 * compares the result with the exact text expected, so line endings and the order of lines count
 * too. Where a write must fail, the old content has to survive, and some tests also list the
 * folder to find leftover files. Reading back through the profile functions is needed only for the
 * size limit.
 */
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "kit/profile/profile.h"
#include "support/file_size_limit.h"
#include "support/temp_folder.h"

namespace {

// Puts the file first and passes null through: a null value removes the key, a null key the whole
// section.
bool Write(const std::string& file, const char* section, const char* key, const char* value) {
  return WritePrivateProfileString(section, key, value, file.c_str());
}

// Hidden files are listed too, so a temporary with a leading dot would show. The order is
// unspecified, which does not matter to callers that expect a single name.
std::vector<std::string> Entries(const TempFolder& folder) {
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(folder.Path())) {
    names.push_back(entry.path().filename().string());
  }
  return names;
}

TEST(ProfileWrite, CreatesTheFileAndItsSections) {
  TempFolder folder;
  const std::string file = folder.Path() + "setting.ini";
  // An empty value is still a value: it is stored as "skin=", unlike null, which removes the key.
  ASSERT_TRUE(Write(file, "skin", "skin", ""));
  ASSERT_TRUE(Write(file, "skin", "player", "default"));
  ASSERT_TRUE(Write(file, "position", "x", "0"));
  EXPECT_EQ(folder.Get("setting.ini"), "[skin]\r\nskin=\r\nplayer=default\r\n[position]\r\nx=0\r\n");
}

TEST(ProfileWrite, ReplacesInPlaceAndKeepsEveryOtherLine) {
  TempFolder folder;
  const std::string file = folder.Put("setting.ini",
                                      "; my settings\n"
                                      "[Skin]\n"
                                      "Player = old\n"
                                      "skin=a.bmp\n"
                                      "\n"
                                      "[position]\n"
                                      "; moved by hand\n"
                                      "x=17\n"
                                      "y=-3\n"
                                      "[extra]\n"
                                      "mine=keep me\n");
  // Section and key match without regard to case. The file's own spelling "Player" stays, while
  // the spaces around its "=" go.
  ASSERT_TRUE(Write(file, "skin", "player", "new"));
  // A new key goes after the last entry of its section, ahead of the blank line that separates it
  // from the next one.
  ASSERT_TRUE(Write(file, "SKIN", "added", "1"));
  ASSERT_TRUE(Write(file, "option", "loop", "0"));
  // Lines that were not touched keep their text and place, but their "\n" endings become "\r\n" as
  // well.
  EXPECT_EQ(folder.Get("setting.ini"),
            "; my settings\r\n"
            "[Skin]\r\n"
            "Player=new\r\n"
            "skin=a.bmp\r\n"
            "added=1\r\n"
            "\r\n"
            "[position]\r\n"
            "; moved by hand\r\n"
            "x=17\r\n"
            "y=-3\r\n"
            "[extra]\r\n"
            "mine=keep me\r\n"
            "[option]\r\n"
            "loop=0\r\n");
}

TEST(ProfileWrite, NullValueRemovesAKeyAndNullKeyASection) {
  TempFolder folder;
  const std::string file = folder.Put("a.ini", "[a]\r\nk=1\r\nj=2\r\n[b]\r\nk=3\r\n[c]\r\n");
  ASSERT_TRUE(Write(file, "a", "k", nullptr));
  // "B" finds [b] and takes its k=3 along. The empty section [c] after it must stay.
  ASSERT_TRUE(Write(file, "B", nullptr, nullptr));
  EXPECT_EQ(folder.Get("a.ini"), "[a]\r\nj=2\r\n[c]\r\n");
}

TEST(ProfileWrite, KeepsTheFilesPermissionsAndLinks) {
  TempFolder folder;
  const std::string target = folder.Put("real.ini", "[s]\r\nk=1\r\n");
  // A mode unlike the usual default for new files, so a replacement that forgot to copy it would
  // be noticed.
  chmod(target.c_str(), 0640);
  const std::string link = folder.Path() + "setting.ini";
  // The link's target is relative, so it has to be resolved from the link's folder, not from the
  // working directory.
  ASSERT_EQ(symlink("real.ini", link.c_str()), 0);
  ASSERT_TRUE(Write(link, "s", "k", "2"));
  EXPECT_TRUE(std::filesystem::is_symlink(link));
  EXPECT_EQ(folder.Get("real.ini"), "[s]\r\nk=2\r\n");
  struct stat info;
  ASSERT_EQ(stat(target.c_str(), &info), 0);
  EXPECT_EQ(info.st_mode & 0777, 0640u);
}

// Settings take a few lines: a file past 1 MiB (here a sparse 2 GiB one)
// is no profile, neither read nor replaced.
TEST(ProfileWrite, AFileLargerThanAProfileIsNeitherReadNorReplaced) {
  TempFolder folder;
  const std::string head = "[skin]\r\nplayer=mine\r\n";
  // Exactly 1 MiB: 21 bytes of settings and 1048555 semicolons, the largest size still accepted.
  const std::string atLimit = folder.Put("at-limit.ini", head + std::string((1 << 20) - head.size(), ';'));
  const std::string huge = folder.Put("huge.ini", head);
  // Extending by truncate leaves a hole, so hardly any disk is used. off_t{2} makes the shift 64
  // bits wide, as 2^31 does not fit an int.
  ASSERT_EQ(truncate(huge.c_str(), off_t{2} << 30), 0);
  char buffer[64];
  GetPrivateProfileString("skin", "player", "DEF", buffer, sizeof buffer, atLimit.c_str());
  EXPECT_STREQ(buffer, "mine");
  // The setting stands in the first bytes of this file too, so getting the default shows that the
  // size alone rules it out.
  GetPrivateProfileString("skin", "player", "DEF", buffer, sizeof buffer, huge.c_str());
  EXPECT_STREQ(buffer, "DEF");
  EXPECT_FALSE(Write(huge, "skin", "player", "new"));
  EXPECT_EQ(std::filesystem::file_size(huge), std::uintmax_t{2} << 30);
  // Only the first 21 bytes are compared, to avoid reading 2 GiB.
  std::string start(head.size(), '\0');
  std::ifstream(huge, std::ios::binary).read(start.data(), static_cast<std::streamsize>(start.size()));
  EXPECT_EQ(start, head);
}

TEST(ProfileWrite, AFileNobodyMayWriteIsLeftAlone) {
  TempFolder folder;
  const std::string file = folder.Put("setting.ini", "[s]\r\nk=1\r\n");
  // The folder stays writable, so swapping in a new file by rename would still be possible. The
  // file's own mode has to be respected nonetheless.
  ASSERT_EQ(chmod(file.c_str(), 0444), 0);
  EXPECT_FALSE(Write(file, "s", "k", "2"));
  EXPECT_EQ(folder.Get("setting.ini"), "[s]\r\nk=1\r\n");
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"setting.ini"});
}

TEST(ProfileWrite, AFailedWriteLeavesTheOldFileIntact) {
  TempFolder folder;
  const std::string old = "[skin]\r\nplayer=mine\r\n[position]\r\nx=5\r\n";
  const std::string file = folder.Put("setting.ini", old);
  // The system refuses files beyond 16 bytes: the new content cannot be
  // written completely, as on a full disk.
  bool written;
  {
    // The limit lives only in this block, so the checks below run after it has gone out of scope.
    // The new content would take 65 bytes, well over 16.
    FileSizeLimit limit(16);
    ASSERT_TRUE(limit.IsSet());
    written = Write(file, "skin", "player", "a much longer value than before");
  }

  EXPECT_FALSE(written);
  EXPECT_EQ(folder.Get("setting.ini"), old);
  EXPECT_EQ(Entries(folder), std::vector<std::string>{"setting.ini"});  // no temporary left
}

TEST(ProfileWrite, WhatCannotBeReadOrCreatedIsReportedAndLeftAlone) {
  TempFolder folder;
  // A missing parent folder is an error and is not created on the way.
  EXPECT_FALSE(Write(folder.Path() + "missing/setting.ini", "s", "k", "v"));
  std::filesystem::create_directory(folder.Path() + "setting.ini");
  EXPECT_FALSE(Write(folder.Path() + "setting.ini", "s", "k", "v"));
  EXPECT_TRUE(std::filesystem::is_directory(folder.Path() + "setting.ini"));
}

}  // namespace
