// Inputs the fuzzers found or that once went wrong, kept in malformed/:
// each gives every reader the result written here, and none reads out of
// bounds (run the suite with -DBRAMBLE_SANITIZE=ON to check that).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "formats/archive_reader.h"
#include "formats/lzss.h"
#include "formats/ring_reader.h"
#include "formats/scramble.h"
#include "formats/vxa_codec.h"
#include "kit/surface/bmp_decoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::filesystem::path Folder() {
  return std::filesystem::path(std::getenv("BRAMBLE_SOURCE_DIR")) / "tests/formats/malformed";
}

Bytes Input(const std::string& name) {
  std::ifstream in(Folder() / name, std::ios::binary);
  EXPECT_TRUE(in) << name;
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// What each reader makes of one file.
struct Expected {
  std::string file;
  int vxa;                           // vxa::Decode
  bool bmp;                          // DecodeBmp
  int list;                          // archive::ListRecords
  std::vector<std::string> records;  // the names listed
  std::vector<int> memberReads;      // ReadMember of each listed name
  Bytes unpacked;                    // lzss- files: what the stream unpacks to
};

const std::vector<Expected>& Cases() {
  static const std::vector<Expected> cases = {
      // One record with offset 0 and size 0: it lists, and reading it gives
      // empty content (once a null buffer handed to memcpy).
      {"archive-empty-entry.bin", vxa::kUnreadable, false, archive::kOk, {";AYOUm$apack\x01"}, {archive::kOk}, {}},
      // Four literals, then a reference back to where they were written
      // whose pointer wraps past the end of the ring: the literals thrice more.
      {"lzss-pointer-wrap.bin", vxa::kUnreadable, false, archive::kNotFound, {}, {},
       {0x10, 0x20, 0x30, 0xFF, 0x10, 0x20, 0x30, 0xFF, 0x10, 0x20, 0x30, 0xFF, 0x10, 0x20, 0x30, 0xFF}},
  };
  return cases;
}

TEST(Malformed, EveryFileInTheFolderHasItsExpectedResults) {
  for (const auto& entry : std::filesystem::directory_iterator(Folder())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(std::any_of(Cases().begin(), Cases().end(), [&](const Expected& c) { return c.file == name; }))
        << name << " has no expected results here";
  }
}

TEST(Malformed, EachReaderGivesItsResult) {
  for (const Expected& c : Cases()) {
    const Bytes bytes = Input(c.file);
    ASSERT_FALSE(bytes.empty()) << c.file;
    vxa::Image image;
    EXPECT_EQ(vxa::Decode(bytes.data(), bytes.size(), image), c.vxa) << c.file;
    BmpImage bmp;
    EXPECT_EQ(DecodeBmp(bytes.data(), bytes.size(), bmp), c.bmp) << c.file;

    CMemoryArchiveSource source(bytes.data(), bytes.size());
    std::vector<archive::Record> records;
    EXPECT_EQ(archive::ListRecords(source, records), c.list) << c.file;
    std::vector<std::string> names;
    std::vector<int> reads;
    for (const archive::Record& record : records) {
      Bytes content;
      names.push_back(record.name);
      reads.push_back(archive::ReadMember(source, record.name, content));
      if (reads.back() == archive::kOk) {
        EXPECT_EQ(content.size(), record.size) << c.file << " " << record.name;
      }
    }
    EXPECT_EQ(names, c.records) << c.file;
    EXPECT_EQ(reads, c.memberReads) << c.file;
    Bytes layout;
    EXPECT_EQ(archive::ReadMember(source, "layout.txt", layout), archive::kNotFound) << c.file;

    Bytes copy = bytes;
    EXPECT_FALSE(scramble::UnscrambleIfMarked(copy)) << c.file;
    EXPECT_EQ(copy, bytes) << c.file;
  }
}

// An lzss- file's first four bytes give the size to unpack (modulo 64 KiB,
// as the fuzzer reads them), the rest is the stream; the plain ring reader
// must agree with the fast one.
TEST(Malformed, LzssStreamsUnpackAsTheRingReaderReadsThem) {
  for (const Expected& c : Cases()) {
    if (!c.file.starts_with("lzss-")) continue;
    const Bytes bytes = Input(c.file);
    ASSERT_GE(bytes.size(), 4u) << c.file;
    const std::size_t rawSize = bytes[0] | bytes[1] << 8;
    const Bytes stream(bytes.begin() + 4, bytes.end());
    Bytes out(rawSize), reference;
    EXPECT_EQ(lzss::Unpack(stream.data(), stream.size(), out.data(), rawSize), !c.unpacked.empty()) << c.file;
    EXPECT_EQ(ring_reader::Read(stream, rawSize, reference), !c.unpacked.empty()) << c.file;
    if (!c.unpacked.empty()) {
      EXPECT_EQ(out, c.unpacked) << c.file;
      EXPECT_EQ(reference, c.unpacked) << c.file;
    }
  }
}

}  // namespace
