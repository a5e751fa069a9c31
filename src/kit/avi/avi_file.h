// CAviFile: an AVI file opened for reading its streams. Every stream taken
// from it reads the file through a reader of its own, so the picture and
// the sound can seek independently.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/avi/avi_stream.h"

class CAviFile {
 public:
  // 0 when the file exists and is an AVI file the reader understands.
  int Open(const char* path);
  bool IsOpen() const { return open_; }

  // The index-th stream of a type (streamtypeVIDEO or streamtypeAUDIO);
  // null when there is none or it cannot be read.
  std::unique_ptr<CAviStream> GetStream(std::uint32_t type, int index) const;

 private:
  std::string path_;
  bool open_ = false;
};
