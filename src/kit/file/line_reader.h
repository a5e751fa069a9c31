// CLineReader: the CR LF line reader of the layout and playlist files.
// A line ends at CR LF or at the end of the data; a lone LF is an ordinary
// byte. Lines are numbered from 1. The line buffer holds `bufferSize`
// bytes: a line of up to bufferSize - 2 bytes reads, a longer one is "too
// long" (256 for layouts: 254 bytes read, 255 or more do not).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

class CLineReader {
 public:
  enum Result { kLine = 0, kEnd = 1, kTooLong = 2 };

  CLineReader(const std::uint8_t* data, std::size_t size, std::size_t bufferSize = 256);

  // Reads the next line (without CR LF). kEnd when no data is left.
  Result ReadLine(std::string& line);
  int GetLineNumber() const { return lineNumber_; }  // of the last line read

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t bufferSize_;
  std::size_t position_ = 0;
  int lineNumber_ = 0;
};
