// CAviFile: an AVI file opened for reading its streams, by the module
// "ffmpeg" (kit/module). Every stream taken from it reads the file through
// a reader of its own, so the picture and the sound can seek
// independently. Opened for any container, it reads whatever file FFmpeg
// demuxes (ASF, Matroska, ...) the same way: the movie back end that takes
// over the movies the graph cannot build.
#pragma once

#include <cstdint>
#include <memory>

#include "kit/avi/avi_stream.h"

class CAviFile {
 public:
  enum class Containers { kAviOnly, kAny };

  virtual ~CAviFile() = default;

  // The index-th stream of a type (streamtypeVIDEO or streamtypeAUDIO);
  // null when there is none or it cannot be read.
  virtual std::unique_ptr<CAviStream> GetStream(std::uint32_t type, int index) const = 0;
};

// The file when it exists and is an AVI file (or, for kAny, a media file)
// the reader understands; null otherwise or without the module.
std::unique_ptr<CAviFile> OpenAviFile(const char* path, CAviFile::Containers containers = CAviFile::Containers::kAviOnly);
