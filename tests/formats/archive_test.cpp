// Resource archives over byte buffers: both versions, member names without
// regard to case, packed entries, and archives that lie.
#include <gtest/gtest.h>

#include <cstring>

#include "formats/archive_reader.h"
#include "formats/archive_writer.h"
#include "formats/lzss.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

// The literal's closing zero is left out, so a member made here is exactly as long as its visible
// text.
Bytes Text(const char* text) { return Bytes(text, text + std::strlen(text)); }

// EXPECT rather than ASSERT, because ASSERT returns without a value and cannot stand in a function
// that returns one. After a failed write the caller still gets whatever bytes came out.
Bytes MakeArchive(int version, bool pack, const std::vector<archive::Member>& members) {
  Bytes bytes;
  EXPECT_TRUE(archive::Write(members, {version, pack}, bytes));
  return bytes;
}

// Returns the reader's result code unchecked, so the same helper serves members that must read and
// archives that must be refused.
int Read(const Bytes& archiveBytes, const char* member, Bytes& content) {
  CMemoryArchiveSource source(archiveBytes.data(), archiveBytes.size());
  return archive::ReadMember(source, member, content);
}

// Overwrites four bytes, lowest first: 600 (0x258) goes in as 58 02 00 00. It never grows the
// file; a word that would not fit fails the test and leaves the bytes alone.
void PutWord(Bytes& file, std::size_t at, std::uint32_t value) {
  ASSERT_GE(file.size(), at + 4);
  for (int i = 0; i < 4; ++i) file[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

// The first and third names differ only in case, the long run of one byte packs well, and the last
// member has no data.
const std::vector<archive::Member> kMembers = {
    {"LAYOUT.TXT", Text("#main_window 0 0 0 0 320 120\r\n")},
    {"Back.bmp", Bytes(3000, 0x42)},
    {"layout.txt", Text("second of the same name")},
    {"empty", {}},
};

TEST(Archive, MembersReadInEveryVersionWithoutRegardToCase) {
  for (int version : {1, 2}) {
    for (bool pack : {false, true}) {
      const Bytes bytes = MakeArchive(version, pack, kMembers);
      Bytes content;
      // The third member spells this name exactly, yet LAYOUT.TXT is expected: an exact match gets
      // no preference over an earlier record.
      EXPECT_EQ(Read(bytes, "layout.txt", content), archive::kOk);
      EXPECT_EQ(content, kMembers[0].content) << "the first record of the name wins";
      EXPECT_EQ(Read(bytes, "BACK.BMP", content), archive::kOk);
      EXPECT_EQ(content, kMembers[1].content);
      EXPECT_EQ(Read(bytes, "empty", content), archive::kOk);
      EXPECT_TRUE(content.empty());
      EXPECT_EQ(Read(bytes, "missing.bmp", content), archive::kNotFound);
    }
  }
}

TEST(Archive, PackedEntriesAreSmallerAndListed) {
  const Bytes bytes = MakeArchive(2, true, kMembers);
  CMemoryArchiveSource source(bytes.data(), bytes.size());
  std::vector<archive::Record> records;
  ASSERT_EQ(archive::ListRecords(source, records), archive::kOk);
  ASSERT_EQ(records.size(), 4u);
  EXPECT_EQ(records[1].name, "Back.bmp");
  EXPECT_EQ(records[1].size, 3000u);
  // The limit is 375 bytes. With references of at most 18 bytes, one literal and 167 references
  // take 335 bytes, plus 21 flag bytes: 356.
  EXPECT_LT(records[1].stored, 3000u / 8);
  EXPECT_EQ(records[3].stored, 0u);
}

TEST(Archive, StoredSizeEqualToSizeIsReadWithoutUnpacking) {
  // A version-2 entry whose bytes are not an LZSS stream at all.
  Bytes bytes = MakeArchive(2, false, {{"raw.bin", Bytes{0x00, 0x00, 0x00}}});
  Bytes content;
  EXPECT_EQ(Read(bytes, "raw.bin", content), archive::kOk);
  EXPECT_EQ(content, (Bytes{0, 0, 0}));
}

TEST(Archive, LyingArchivesAreRejected) {
  const Bytes good = MakeArchive(2, true, {{"a.bmp", Bytes(500, 7)}});
  // Eight bytes of magic and four of count come first. From here the record holds its name in 32
  // bytes, then the offset at +32, the size at +36 and the stored size at +40.
  const std::size_t record = 12;
  // Takes the file by value, so each case damages its own copy and `good` stays intact for the
  // next.
  auto with = [](Bytes file, std::size_t at, std::uint32_t value) {
    PutWord(file, at, value);
    return file;
  };
  Bytes noZero = good;
  std::memset(&noZero[record], 'a', 32);
  Bytes badMagic = good;
  badMagic[7] = 'y';
  // A bad header or record field makes the member not found; a read failure is expected only where
  // the record fits the file but its stream cannot fill the claimed size.
  struct Case {
    const char* what;
    Bytes file;
    const char* member;
    int result;
  } cases[] = {
      {"no magic", badMagic, "a.bmp", archive::kNotFound},
      {"shorter than its header", Bytes(good.begin(), good.begin() + 10), "a.bmp", archive::kNotFound},
      {"count past the records", with(good, 8, 2), "b.bmp", archive::kNotFound},
      {"name without its zero", noZero, "a.bmp", archive::kNotFound},
      {"offset outside the file", with(good, record + 32, 0xFFFFFFF0u), "a.bmp", archive::kNotFound},
      {"stored size outside the file", with(good, record + 40, 5000), "a.bmp", archive::kNotFound},
      {"packed stream shorter than it claims", with(good, record + 36, 600), "a.bmp", archive::kReadFailed},
      {"size far beyond any stream", with(good, record + 36, 0x7FFFFFFFu), "a.bmp", archive::kReadFailed},
  };
  for (const Case& c : cases) {
    Bytes content;
    EXPECT_EQ(Read(c.file, c.member, content), c.result) << c.what;
  }
}

// An archive of zeros after its header, as a sparse file reads, that
// counts the reads asked of it.
class SparseSource : public IArchiveSource {
 public:
  SparseSource(Bytes header, std::uint64_t size) : header_(std::move(header)), size_(size) {}
  std::uint64_t GetSize() const override { return size_; }
  bool ReadAt(std::uint64_t offset, void* to, std::size_t size) override {
    ++reads;
    // Testing the offset first keeps the subtraction from wrapping, and no sum can overflow. With
    // 91 bytes in all, 44 bytes at offset 50 are refused because 41 remain.
    if (offset > size_ || size > size_ - offset) return false;
    auto* bytes = static_cast<std::uint8_t*>(to);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = offset + i < header_.size() ? header_[offset + i] : 0;
    return true;
  }
  // Counts refused reads too, and runs on across calls on the same source.
  int reads = 0;

 private:
  Bytes header_;
  std::uint64_t size_;
};

TEST(Archive, ARecordTableLargerThanTheFileOrAnySkinIsRefusedBeforeItsFirstRecord) {
  auto header = [](const char* magic, std::uint32_t count) {
    Bytes bytes(magic, magic + 8);
    // Makes room for the count, since PutWord needs all four bytes present.
    bytes.resize(12);
    PutWord(bytes, 8, count);
    return bytes;
  };
  // The sizes sit where a careless check would pass. In 32 bits, 2^32 - 1 records of 44 bytes plus
  // the header wrap to 2^32 - 32, just under 4 GiB. Two 40-byte records need 92 bytes, one more
  // than the second case has.
  struct Case {
    const char* what;
    Bytes header;
    std::uint64_t size;
  } cases[] = {
      {"2^32 - 1 records in 4 GiB", header("rumapkEx", 0xFFFFFFFFu), std::uint64_t{4} << 30},
      {"two records in room for one", header("rumapack", 2), 12 + 40 + 39},
      {"more records than any skin, all in the file", header("rumapack", archive::kMostRecords + 1),
       std::uint64_t{1} << 40},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SparseSource source(c.header, c.size);
    Bytes content;
    EXPECT_EQ(archive::ReadMember(source, "layout.txt", content), archive::kNotFound);
    std::vector<archive::Record> records;
    EXPECT_EQ(archive::ListRecords(source, records), archive::kNotFound);
    EXPECT_LE(source.reads, 4) << "the magic and the count of each, no record";
  }
}

TEST(Archive, AMemberLargerThanTheCallerTakesIsRefusedBeforeItsData) {
  for (bool pack : {false, true}) {
    const Bytes bytes = MakeArchive(2, pack, kMembers);
    CMemoryArchiveSource source(bytes.data(), bytes.size());
    Bytes content;
    // The limit applies to the unpacked size: the packed entry stores far fewer than 2999 bytes
    // and must still be refused. A limit equal to the size is accepted.
    EXPECT_EQ(archive::ReadMember(source, "back.bmp", content, 2999), archive::kTooLarge);
    EXPECT_TRUE(content.empty());
    EXPECT_EQ(archive::ReadMember(source, "back.bmp", content, 3000), archive::kOk);
  }
}

TEST(Archive, WriterRefusesNamesThatDoNotFit) {
  Bytes bytes;
  // The name field's 32 bytes include a closing zero, which leaves 31 for the name.
  EXPECT_FALSE(archive::Write({{std::string(32, 'x'), {}}}, {}, bytes));
  EXPECT_TRUE(archive::Write({{std::string(31, 'x'), {}}}, {}, bytes));
}

}  // namespace
