// The line reader (see line_reader.h).
#include "kit/file/line_reader.h"

CLineReader::CLineReader(const std::uint8_t* data, std::size_t size, std::size_t bufferSize)
    : data_(data), size_(data ? size : 0), bufferSize_(bufferSize) {}

void CLineReader::SkipUtf8ByteOrderMark() {
  const bool atStart = position_ == 0 && lineNumber_ == 0;
  if (atStart && size_ >= 3 && data_[0] == 0xEF && data_[1] == 0xBB && data_[2] == 0xBF) {
    position_ = 3;
  }
}

CLineReader::Result CLineReader::ReadLine(std::string& line) {
  line.clear();
  if (position_ >= size_) return kEnd;
  std::size_t end = position_;
  while (end < size_ && data_[end] != '\n') ++end;
  const std::size_t start = position_;
  position_ = end < size_ ? end + 1 : end;
  const bool crLf = end < size_ && end > start && data_[end - 1] == '\r';
  lineEnd_ = end == size_ ? kNoLineEnd : crLf ? kCrLf : kLf;
  if (crLf) --end;
  const std::size_t length = end - start;
  ++lineNumber_;
  // The buffer keeps room for the terminating zero and one byte that
  // tells a full buffer from a cut line.
  if (bufferSize_ < 2 || length > bufferSize_ - 2) return kTooLong;
  line.assign(reinterpret_cast<const char*>(data_ + start), length);
  return kLine;
}
