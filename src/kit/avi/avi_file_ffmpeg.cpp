// CAviFile over libavformat, and the module's entry point behind
// OpenAviFile.
#include <cstring>
#include <string>

extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/log.h>
}

#include "kit/avi/avi_file.h"
#include "kit/avi/ffmpeg_avi_stream.h"
#include "kit/module/module.h"

namespace {
// One reader of the file, streams found, other streams left unread.
AVFormatContext* OpenReader(const std::string& path, CAviFile::Containers containers) {
  // Silences libavformat for the whole process, since the log level is global and not tied to this
  // reader.
  av_log_set_level(AV_LOG_QUIET);
  const AVInputFormat* avi = av_find_input_format("avi");
  // A null format lets libavformat probe the content and choose the demuxer; otherwise the AVI
  // demuxer is forced. The AVI demuxer has to exist in both cases.
  const AVInputFormat* format = containers == CAviFile::Containers::kAny ? nullptr : avi;
  AVFormatContext* context = nullptr;
  // A failed avformat_open_input frees the context itself, so only the later failure has to close
  // it.
  if (!avi || avformat_open_input(&context, path.c_str(), format, nullptr) != 0) return nullptr;
  if (avformat_find_stream_info(context, nullptr) < 0) {
    avformat_close_input(&context);
    return nullptr;
  }
  return context;
}

AVMediaType MediaType(std::uint32_t type) {
  if (type == streamtypeVIDEO) return AVMEDIA_TYPE_VIDEO;
  if (type == streamtypeAUDIO) return AVMEDIA_TYPE_AUDIO;
  return AVMEDIA_TYPE_UNKNOWN;
}

// The index counts only streams of the wanted type: with video, audio, audio, asking for audio 1
// passes stream 1 and returns 2. A negative index matches nothing and gives -1.
int FindStream(const AVFormatContext* context, AVMediaType type, int index) {
  for (unsigned i = 0; i < context->nb_streams; ++i) {
    if (context->streams[i]->codecpar->codec_type != type) continue;
    if (index-- == 0) return static_cast<int>(i);
  }
  return -1;
}

class CFFmpegAviFile : public CAviFile {
 public:
  CFFmpegAviFile(std::string path, Containers containers) : path_(std::move(path)), containers_(containers) {}

  std::unique_ptr<CAviStream> GetStream(std::uint32_t type, int index) const override {
    if (MediaType(type) == AVMEDIA_TYPE_UNKNOWN) return nullptr;
    // Opened anew on each call, so every stream has its own read position. The context must be
    // closed here until the stream takes it over.
    AVFormatContext* context = OpenReader(path_, containers_);
    if (!context) return nullptr;
    int found = FindStream(context, MediaType(type), index);
    if (found < 0) {
      avformat_close_input(&context);
      return nullptr;
    }
    return std::make_unique<CFFmpegAviStream>(context, found);
  }

 private:
  std::string path_;
  Containers containers_;
};

}  // namespace

BRAMBLE_MODULE_ENTRY CAviFile* bramble_open_avi_file(const char* path, CAviFile::Containers containers) {
  if (!path || !*path) return nullptr;
  // A trial open: only the path is kept, so GetStream can still fail later if the file has
  // changed.
  AVFormatContext* context = OpenReader(path, containers);
  if (!context) return nullptr;
  avformat_close_input(&context);
  return new CFFmpegAviFile(path, containers);
}
