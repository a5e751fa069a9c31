// CLineReader: the line reader of the layout and playlist files. A line
// ends at CR LF, at a lone LF (files made on Linux) or at the end of the
// data; a lone CR is an ordinary byte. Lines are numbered from 1. The line buffer holds
// `bufferSize` bytes: a line of up to bufferSize - 2 bytes reads, a longer
// one is "too long" (256 for layouts: 254 bytes read, 255 or more do not).
// A too-long line still counts and is passed over, so the caller decides
// whether to stop. Empty lines and comments are the caller's business.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CLineReader {
 public:
  enum Result { kLine = 0, kEnd = 1, kTooLong = 2 };
  enum LineEnd { kCrLf, kLf, kNoLineEnd };

  CLineReader(const std::uint8_t* data, std::size_t size, std::size_t bufferSize = 256);

  // Text files written by Windows editors may start with the UTF-8
  // byte-order mark; a reader that wants it gone calls this before the
  // first ReadLine. It does nothing when the data does not start with it.
  void SkipUtf8ByteOrderMark();

  // Reads the next line (without its line end). kEnd when no data is
  // left; a final line end therefore ends the last line and adds no empty
  // one.
  Result ReadLine(std::string& line);
  int GetLineNumber() const { return lineNumber_; }  // of the last line read
  LineEnd GetLineEnd() const { return lineEnd_; }    // ... and how it ended

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t bufferSize_;
  std::size_t position_ = 0;
  int lineNumber_ = 0;
  LineEnd lineEnd_ = kNoLineEnd;
};
