/*
 * Checks how a byte buffer is cut into lines. ReadAll runs a CLineReader over a string until kEnd
 * and gathers each result with its text, so most tests compare whole lists of lines. The kind of
 * line end is not part of that list, so one test reads it in a loop of its own after each
 * ReadLine.
 */
#include "kit/file/line_reader.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Line {
  CLineReader::Result result;
  std::string text;
  bool operator==(const Line&) const = default;
};

// GoogleTest finds this function by argument-dependent lookup and uses it to show a Line when a
// comparison fails.
void PrintTo(const Line& line, std::ostream* out) { *out << line.result << " \"" << line.text << '"'; }

std::vector<Line> ReadAll(const std::string& data, bool skipMark = false) {
  CLineReader reader(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  // Comes before the first ReadLine, as the mark can stand only at the start of the data.
  if (skipMark) reader.SkipUtf8ByteOrderMark();
  std::vector<Line> lines;
  std::string text;
  for (CLineReader::Result r; (r = reader.ReadLine(text)) != CLineReader::kEnd;) {
    lines.push_back({r, text});
    // The line number equals the count of results so far, so a line that was too long is counted
    // as well.
    EXPECT_EQ(reader.GetLineNumber(), static_cast<int>(lines.size()));
  }
  return lines;
}

constexpr auto kLine = CLineReader::kLine;
constexpr auto kTooLong = CLineReader::kTooLong;

// A line end closes a line and opens none: "a\r\nb\r\n" gives two lines, not a third empty one. Of
// "\r\r\n" just the last CR belongs to the line end.
TEST(LineReader, LinesEndAtCrLfLfOrTheEndOfTheData) {
  EXPECT_EQ(ReadAll(""), std::vector<Line>{});
  EXPECT_EQ(ReadAll("a\r\nb"), (std::vector<Line>{{kLine, "a"}, {kLine, "b"}}));
  EXPECT_EQ(ReadAll("a\r\nb\r\n"), (std::vector<Line>{{kLine, "a"}, {kLine, "b"}}));
  EXPECT_EQ(ReadAll("\r\n\r\n"), (std::vector<Line>{{kLine, ""}, {kLine, ""}}));
  EXPECT_EQ(ReadAll("SIZE 10,10\nMOVIE 1\n"), (std::vector<Line>{{kLine, "SIZE 10,10"}, {kLine, "MOVIE 1"}}));
  EXPECT_EQ(ReadAll("a\nb\r\n\nc"), (std::vector<Line>{{kLine, "a"}, {kLine, "b"}, {kLine, ""}, {kLine, "c"}}));
  EXPECT_EQ(ReadAll("a\rb\r"), (std::vector<Line>{{kLine, "a\rb\r"}}));  // a lone CR is a byte
  EXPECT_EQ(ReadAll("a\r\r\n"), (std::vector<Line>{{kLine, "a\r"}}));
}

TEST(LineReader, TellsHowEachLineEnded) {
  const std::string data = "a\r\nb\nc";
  CLineReader reader(reinterpret_cast<const std::uint8_t*>(data.data()), data.size());
  std::string line;
  std::vector<CLineReader::LineEnd> ends;
  while (reader.ReadLine(line) != CLineReader::kEnd) ends.push_back(reader.GetLineEnd());
  EXPECT_EQ(ends, (std::vector<CLineReader::LineEnd>{CLineReader::kCrLf, CLineReader::kLf, CLineReader::kNoLineEnd}));
}

TEST(LineReader, CommentsAndEmptyLinesComeThroughForTheCaller) {
  EXPECT_EQ(ReadAll("// comment\r\n\r\nKEY 1\r\n"),
            (std::vector<Line>{{kLine, "// comment"}, {kLine, ""}, {kLine, "KEY 1"}}));
}

// A line of 255 bytes gives one kTooLong with empty text, and its remaining bytes are dropped up
// to the line end, so "next" is read as a line of its own. 1000 bytes without a line end also give
// one result, not four pieces.
TEST(LineReader, TheBufferHolds254BytesAndATooLongLineIsPassedOver) {
  const std::string fits(254, 'x');
  const std::string tooLong(255, 'y');
  EXPECT_EQ(ReadAll(fits), (std::vector<Line>{{kLine, fits}}));
  EXPECT_EQ(ReadAll(tooLong + "\r\nnext"), (std::vector<Line>{{kTooLong, ""}, {kLine, "next"}}));
  EXPECT_EQ(ReadAll(fits + "\n" + tooLong + "\n"), (std::vector<Line>{{kLine, fits}, {kTooLong, ""}}));
  EXPECT_EQ(ReadAll(std::string(1000, 'z')), (std::vector<Line>{{kTooLong, ""}}));
}

TEST(LineReader, TheByteOrderMarkGoesOnlyWhenAsked) {
  const std::string marked = "\xEF\xBB\xBFSIZE\r\n";
  EXPECT_EQ(ReadAll(marked, true), (std::vector<Line>{{kLine, "SIZE"}}));
  EXPECT_EQ(ReadAll(marked, false), (std::vector<Line>{{kLine, "\xEF\xBB\xBFSIZE"}}));
  EXPECT_EQ(ReadAll("SIZE", true), (std::vector<Line>{{kLine, "SIZE"}}));
}

}  // namespace
