#include "kit/file/file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "support/temp_folder.h"

namespace {

class FileTest : public ::testing::Test {
 protected:
  void SetUp() override { CFile::SetBaseDirectory(base_.Path()); }
  TempFolder base_;
};

std::string Content(const CFile& file) {
  return std::string(reinterpret_cast<const char*>(file.GetMemory()), file.GetSize());
}

TEST_F(FileTest, ReadGivesTheWholeContentAndAZeroByte) {
  const std::string bytes("line\r\n\0binary\xFF", 14);
  base_.Put("data.bin", bytes);
  CFile file;
  ASSERT_EQ(file.Read("DATA.BIN"), 0);
  EXPECT_EQ(Content(file), bytes);
  EXPECT_EQ(file.GetMemory()[file.GetSize()], 0);
}

TEST_F(FileTest, AnEmptyFileReadsAsEmpty) {
  base_.Put("empty.txt", "");
  CFile file;
  ASSERT_EQ(file.Read("empty.txt"), 0);
  EXPECT_EQ(file.GetSize(), 0u);
  EXPECT_EQ(file.GetMemory()[0], 0);
}

TEST_F(FileTest, MissingFilesAndFoldersAreNotFoundAndKeepThePreviousContent) {
  base_.Put("kept.txt", "kept");
  mkdir((base_.Path() + "folder").c_str(), 0755);
  CFile file;
  ASSERT_EQ(file.Read("kept.txt"), 0);
  EXPECT_EQ(file.Read("missing.txt"), 1);
  EXPECT_EQ(file.Read("folder"), 1);
  EXPECT_EQ(Content(file), "kept");
}

TEST_F(FileTest, ExistsMeansAPlainFileThatOpensForReading) {
  base_.Put("Setting.ini", "");
  mkdir((base_.Path() + "player").c_str(), 0755);
  EXPECT_TRUE(CFile::Exists("setting.ini"));
  EXPECT_FALSE(CFile::Exists("player"));
  EXPECT_FALSE(CFile::Exists("missing.ini"));
}

TEST_F(FileTest, WriteCreatesAndTruncates) {
  EXPECT_EQ(CFile::Write("out.txt", "a longer first text", 19), 0);
  EXPECT_EQ(CFile::Write("OUT.TXT", "short", 5), 0);
  EXPECT_EQ(base_.Get("out.txt"), "short");
  EXPECT_EQ(CFile::Write("no-such-folder/out.txt", "x", 1), 1);
}

TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram) {
  const std::string folder = CFile::ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_EQ(folder.front(), '/');
  EXPECT_TRUE(std::filesystem::exists(folder + "test_kit_file"));
}

TEST(BaseDirectory, GainsATrailingSeparator) {
  CFile::SetBaseDirectory("/some/where");
  EXPECT_EQ(CFile::GetBaseDirectory(), "/some/where/");
  EXPECT_EQ(CFile::MakeFullName("a\\b"), "/some/where/a/b");
}

}  // namespace

namespace {

TEST_F(FileTest, AnAtomicWriteRemovesTemporariesThatKilledSavesLeftBehind) {
  // pid 0x7FFFFFFE never runs; our own pid does, so its file stays.
  const std::string dead = ".setting.ini.tmp-2147483646-0";
  const std::string alive = ".setting.ini.tmp-" + std::to_string(getpid()) + "-999";
  base_.Put(dead, "half");
  base_.Put(alive, "busy");
  base_.Put(".other.ini.tmp-2147483646-0", "not ours");
  const std::string content = "[skin]\r\n";
  ASSERT_EQ(CFile::WriteAtomically("setting.ini", content.data(), content.size()), 0);
  CFile file;
  ASSERT_EQ(file.Read("setting.ini"), 0);
  EXPECT_EQ(Content(file), content);
  EXPECT_FALSE(CFile::Exists(dead));
  EXPECT_TRUE(CFile::Exists(alive));
  EXPECT_TRUE(CFile::Exists(".other.ini.tmp-2147483646-0"));
}

}  // namespace
