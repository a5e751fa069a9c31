// CAviFile: an AVI file opened for reading its streams. Every stream taken
// from it reads the file through a reader of its own, so the picture and
// the sound can seek independently. Opened for any container, it reads
// whatever file FFmpeg demuxes (ASF, Matroska, ...) the same way: the
// movie back end that takes over the movies the graph cannot build.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "kit/avi/avi_stream.h"

class CAviFile {
 public:
  enum class Containers { kAviOnly, kAny };
  explicit CAviFile(Containers containers = Containers::kAviOnly) : containers_(containers) {}

  // 0 when the file exists and is an AVI file (or, for kAny, a media file)
  // the reader understands.
  int Open(const char* path);
  bool IsOpen() const { return open_; }

  // The index-th stream of a type (streamtypeVIDEO or streamtypeAUDIO);
  // null when there is none or it cannot be read.
  std::unique_ptr<CAviStream> GetStream(std::uint32_t type, int index) const;

 private:
  Containers containers_;
  std::string path_;
  bool open_ = false;
};
