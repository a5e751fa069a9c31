/*
 * Reads, writes and looks up files by names relative to one base directory, which CFile keeps for
 * the whole program. The fixture points it at a new temporary folder for each test. Most tests
 * then make files there directly, call CFile with a name, sometimes in another case, and check the
 * result code as well as what is on disk or still held in memory.
 */
#include "kit/file/file.h"

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "formats/archive_writer.h"
#include "kit/file/regular_file.h"
#include "support/temp_folder.h"

namespace {

class FileTest : public ::testing::Test {
 protected:
  // Set anew for each test, because the directory is shared and the BaseDirectory test leaves it
  // at a folder of its own.
  void SetUp() override { CFile::SetBaseDirectory(base_.Path()); }
  TempFolder base_;
};

std::string Content(const CFile& file) {
  return std::string(reinterpret_cast<const char*>(file.GetMemory()), file.GetSize());
}

TEST_F(FileTest, ReadGivesTheWholeContentAndAZeroByte) {
  // The length is given because the text contains a zero byte: 6 + 1 + 6 + 1 = 14.
  const std::string bytes("line\r\n\0binary\xFF", 14);
  base_.Put("data.bin", bytes);
  CFile file;
  ASSERT_EQ(file.Read("DATA.BIN"), 0);
  EXPECT_EQ(Content(file), bytes);
  // The extra zero lies past GetSize(), so text can be parsed as a C string without being counted
  // as content.
  EXPECT_EQ(file.GetMemory()[file.GetSize()], 0);
}

TEST_F(FileTest, AnEmptyFileReadsAsEmpty) {
  base_.Put("empty.txt", "");
  CFile file;
  ASSERT_EQ(file.Read("empty.txt"), 0);
  EXPECT_EQ(file.GetSize(), 0u);
  // Even an empty file has a buffer, so GetMemory() can be read at 0.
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
  // The other case must reach the same file, and the shorter text would show any remains of the
  // first.
  EXPECT_EQ(CFile::Write("OUT.TXT", "short", 5), 0);
  EXPECT_EQ(base_.Get("out.txt"), "short");
  EXPECT_EQ(CFile::Write("no-such-folder/out.txt", "x", 1), 1);
}

TEST(ExecutableFolder, IsTheFolderOfTheRunningProgram) {
  const std::string folder = CFile::ExecutableFolder();
  ASSERT_FALSE(folder.empty());
  EXPECT_EQ(folder.back(), '/');
  EXPECT_EQ(folder.front(), '/');
  // This is the test program's own file name, so renaming the program means changing it here too.
  EXPECT_TRUE(std::filesystem::exists(folder + "test_kit_file"));
}

TEST(BaseDirectory, GainsATrailingSeparator) {
  CFile::SetBaseDirectory("/some/where");
  EXPECT_EQ(CFile::GetBaseDirectory(), "/some/where/");
  // Backslashes in a name become forward slashes.
  EXPECT_EQ(CFile::MakeFullName("a\\b"), "/some/where/a/b");
}

}  // namespace

namespace {

TEST_F(FileTest, AnAtomicWriteRemovesTemporariesThatKilledSavesLeftBehind) {
  // pid 0x7FFFFFFE never runs; our own pid does, so its file stays.
  const std::string dead = ".setting.ini.tmp-2147483646-0";
  // The name is made of the target file, the process id and a number. The id decides whether the
  // file is a leftover or belongs to a save still under way.
  const std::string alive = ".setting.ini.tmp-" + std::to_string(getpid()) + "-999";
  base_.Put(dead, "half");
  base_.Put(alive, "busy");
  // Its process is just as dead, but it belongs to another target, so a save of setting.ini must
  // leave it.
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

namespace {

// An AF_UNIX socket bound at path, open until the test ends.
class BoundSocket {
 public:
  explicit BoundSocket(const std::string& path) : fd_(socket(AF_UNIX, SOCK_STREAM, 0)) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The address was zeroed and the copy stops one byte short, so the path always ends in a zero.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    bound_ = fd_ >= 0 && bind(fd_, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
  }
  ~BoundSocket() {
    if (fd_ >= 0) close(fd_);
  }
  bool IsBound() const { return bound_; }

 private:
  int fd_;
  bool bound_ = false;
};

// Every reader refuses a name that is no regular file at once: none waits
// on a pipe without a writer or opens a device.
TEST_F(FileTest, OnlyRegularFilesAreOpened) {
  base_.Put("kept.txt", "kept");
  ASSERT_EQ(mkfifo((base_.Path() + "pipe").c_str(), 0600), 0);
  // Links are included because it is the target's type that counts, not the link's own.
  ASSERT_EQ(symlink("pipe", (base_.Path() + "link-to-pipe").c_str()), 0);
  ASSERT_EQ(symlink("/dev/zero", (base_.Path() + "device").c_str()), 0);
  ASSERT_EQ(mkdir((base_.Path() + "folder").c_str(), 0755), 0);
  BoundSocket socket(base_.Path() + "socket");
  ASSERT_TRUE(socket.IsBound());
  for (const char* name : {"pipe", "link-to-pipe", "device", "socket", "folder"}) {
    SCOPED_TRACE(name);
    CFile file;
    // Read anew for each name, so the check below shows that the refused read left the earlier
    // content alone.
    ASSERT_EQ(file.Read("kept.txt"), 0);
    EXPECT_NE(file.Read(name), 0);
    EXPECT_EQ(Content(file), "kept");
    EXPECT_FALSE(CFile::Exists(name));
    EXPECT_EQ(CFile::GetPlainFileSize(name), -1);
    EXPECT_FALSE(IsReadableRegularFile(base_.Path() + name));
  }
  // A file missing from a folder is looked up in the archive beside it,
  // which is opened only when it is a regular file too.
  ASSERT_EQ(mkfifo((base_.Path() + "skin.dat").c_str(), 0600), 0);
  CFile file;
  // skin.dat is a pipe with no writer; opening it for reading in the ordinary way would hang the
  // test here.
  EXPECT_EQ(file.Read("skin/layout.txt"), 1);
}

TEST_F(FileTest, AReadWithALimitRefusesALargerFileBeforeReadingIt) {
  base_.Put("four.txt", "four");
  const std::string huge = base_.Put("huge.txt", "");
  // off_t{3} makes the shift 64-bit where off_t is; 3 << 30 does not fit a 32-bit int.
  ASSERT_EQ(truncate(huge.c_str(), off_t{3} << 30), 0);  // sparse: 3 GiB that take no disk
  std::vector<std::uint8_t> archive;
  ASSERT_TRUE(archive::Write({{"member.txt", std::vector<std::uint8_t>(10, 'm')}}, {}, archive));
  base_.Put("packed.dat", std::string(archive.begin(), archive.end()));
  CFile file;
  EXPECT_EQ(file.Read("four.txt", 4), 0);
  // The limit is inclusive: 4 bytes pass a limit of 4 and fail a limit of 3, with 6 as the code
  // for too large.
  EXPECT_EQ(file.Read("four.txt", 3), 6);
  EXPECT_EQ(file.Read("huge.txt", 1 << 20), 6);
  // For a file inside an archive the limit applies to the member's own 10 bytes. The path
  // "packed/member.txt" leads to packed.dat because there is no such folder.
  EXPECT_EQ(file.Read("packed/member.txt", 9), 6);
  EXPECT_EQ(Content(file), "four");
  EXPECT_EQ(file.Read("packed/member.txt", 10), 0);
  EXPECT_EQ(Content(file), std::string(10, 'm'));
}

bool IsLink(const std::string& path) {
  struct stat info;
  // lstat looks at the link itself, where stat would follow it and fail on a dangling one.
  return lstat(path.c_str(), &info) == 0 && S_ISLNK(info.st_mode);
}

bool HasTemporaries(const std::string& folder) {
  for (const auto& entry : std::filesystem::directory_iterator(folder))
    if (entry.path().filename().string().find(".tmp-") != std::string::npos) return true;
  return false;
}

// A file made in a folder someone else filled: never through a link,
// never into a pipe or a device, and whole or not at all.
TEST_F(FileTest, AWriteWithoutLinksReplacesOnlyARegularFile) {
  TempFolder outside;
  // Writing through this link would create a file in the other folder, which the check on
  // "created" below would show.
  ASSERT_EQ(symlink((outside.Path() + "created").c_str(), (base_.Path() + "dangling.vxa").c_str()), 0);
  const std::string kept = outside.Put("kept", "theirs");
  ASSERT_EQ(symlink(kept.c_str(), (base_.Path() + "linked.vxa").c_str()), 0);
  ASSERT_EQ(symlink("/dev/null", (base_.Path() + "device.vxa").c_str()), 0);
  ASSERT_EQ(mkfifo((base_.Path() + "pipe.vxa").c_str(), 0600), 0);
  ASSERT_EQ(mkdir((base_.Path() + "folder.vxa").c_str(), 0755), 0);
  for (const char* name : {"dangling.vxa", "linked.vxa", "device.vxa", "pipe.vxa", "folder.vxa"}) {
    SCOPED_TRACE(name);
    EXPECT_EQ(CFile::WriteAtomicallyWithoutLinks(name, "made", 4), 5);
  }
  // The link must also still be a link: replacing it with a regular file would be wrong too.
  EXPECT_TRUE(IsLink(base_.Path() + "dangling.vxa"));
  EXPECT_FALSE(std::filesystem::exists(outside.Path() + "created"));
  EXPECT_EQ(outside.Get("kept"), "theirs");
  EXPECT_TRUE(std::filesystem::is_fifo(base_.Path() + "pipe.vxa"));

  base_.Put("empty.vxa", "");  // what a full disk left
  EXPECT_EQ(CFile::WriteAtomicallyWithoutLinks("empty.vxa", "made", 4), 0);
  EXPECT_EQ(CFile::WriteAtomicallyWithoutLinks("new.vxa", "made", 4), 0);
  EXPECT_EQ(base_.Get("empty.vxa"), "made");
  EXPECT_EQ(base_.Get("new.vxa"), "made");
  // Covers the five refusals as well as the two writes: neither may leave a temporary file behind.
  EXPECT_FALSE(HasTemporaries(base_.Path()));
}

// Made read-only by its owner: left as it is, root's runs included; a
// link is still written through to a target that may be written.
TEST_F(FileTest, AnAtomicWriteLeavesAReadOnlyFileAlone) {
  const std::string locked = base_.Put("locked.ini", "[mine]\r\n");
  // Replacing a file by renaming another over it needs write permission on the folder only, so the
  // file's own mode has to be looked at to refuse.
  ASSERT_EQ(chmod(locked.c_str(), 0444), 0);
  ASSERT_EQ(symlink("locked.ini", (base_.Path() + "link-to-locked.ini").c_str()), 0);
  EXPECT_EQ(CFile::WriteAtomically("locked.ini", "new", 3), 5);
  // The link is followed, and the read-only target decides.
  EXPECT_EQ(CFile::WriteAtomically("link-to-locked.ini", "new", 3), 5);
  EXPECT_EQ(CFile::WriteAtomicallyWithoutLinks("locked.ini", "new", 3), 5);
  EXPECT_EQ(base_.Get("locked.ini"), "[mine]\r\n");
  EXPECT_FALSE(HasTemporaries(base_.Path()));
}

}  // namespace
