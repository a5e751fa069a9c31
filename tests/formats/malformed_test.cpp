// Inputs the fuzzers found or that once went wrong, kept in malformed/:
// every reader takes every file without reading out of bounds (run the
// suite with -DBRAMBLE_SANITIZE=ON to check that), and the LZSS reader
// agrees with the plain ring reader on the ones made for it.
#include <gtest/gtest.h>

#include <cstring>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "formats/archive_reader.h"
#include "formats/lzss.h"
#include "formats/ring_reader.h"
#include "formats/scramble.h"
#include "formats/vxa_codec.h"
#include "kit/surface/bmp_decoder.h"

namespace {

using Bytes = std::vector<std::uint8_t>;

std::vector<std::filesystem::path> MalformedFiles() {
  std::vector<std::filesystem::path> files;
  const std::filesystem::path folder = std::filesystem::path(std::getenv("BRAMBLE_SOURCE_DIR")) / "tests/formats/malformed";
  for (const auto& entry : std::filesystem::directory_iterator(folder)) files.push_back(entry.path());
  std::sort(files.begin(), files.end());
  return files;
}

Bytes Contents(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(Malformed, EveryReaderTakesEveryFile) {
  const auto files = MalformedFiles();
  ASSERT_FALSE(files.empty());
  for (const auto& file : files) {
    const Bytes bytes = Contents(file);
    vxa::Image image;
    vxa::Decode(bytes.data(), bytes.size(), image);
    BmpImage bmp;
    DecodeBmp(bytes.data(), bytes.size(), bmp);
    CMemoryArchiveSource source(bytes.data(), bytes.size());
    std::vector<archive::Record> records;
    archive::ListRecords(source, records);
    Bytes content;
    archive::ReadMember(source, "layout.txt", content);
    Bytes copy = bytes;
    scramble::UnscrambleIfMarked(copy);
    if (file.filename().string().starts_with("lzss-") && bytes.size() >= 4) {
      std::uint32_t rawSize;
      std::memcpy(&rawSize, bytes.data(), 4);
      rawSize %= 1u << 16;  // as the fuzzer reads it
      const Bytes stream(bytes.begin() + 4, bytes.end());
      Bytes expected, actual(rawSize);
      const bool expectedOk = ring_reader::Read(stream, rawSize, expected);
      EXPECT_EQ(lzss::Unpack(stream.data(), stream.size(), actual.data(), rawSize), expectedOk) << file;
      if (expectedOk) {
        EXPECT_EQ(actual, expected) << file;
      }
    }
  }
}

}  // namespace
