// The tags of a media file by libavformat, in the module "ffmpeg"
// (kit/probe/media_tags.h says which).
extern "C" {
#include <libavformat/avformat.h>
#include <libavutil/dict.h>
#include <libavutil/log.h>
}

#include "kit/file/regular_file.h"
#include "kit/module/module.h"
#include "kit/probe/media_tags.h"

namespace probe {

namespace {

// The container's tag, else the first stream's that has it (Ogg keeps its
// comments with the stream); keys in any letter case.
std::string TagOf(const AVFormatContext* context, const char* key) {
  if (const AVDictionaryEntry* entry = av_dict_get(context->metadata, key, nullptr, 0)) return entry->value;
  for (unsigned i = 0; i < context->nb_streams; ++i)
    if (const AVDictionaryEntry* entry = av_dict_get(context->streams[i]->metadata, key, nullptr, 0))
      return entry->value;
  return {};
}

}  // namespace
}  // namespace probe

// The module's entry point behind probe::ReadTags.
BRAMBLE_MODULE_ENTRY void bramble_read_tags(const char* path, probe::MediaTags* tags) {
  using namespace probe;
  if (!IsReadableRegularFile(path)) return;  // a pipe or a device would block the reader
  av_log_set_level(AV_LOG_QUIET);
  AVFormatContext* context = nullptr;
  if (avformat_open_input(&context, path, nullptr, nullptr) != 0) return;
  *tags = {TagOf(context, "title"), TagOf(context, "artist"), TagOf(context, "album"),
           {TagOf(context, "REPLAYGAIN_TRACK_GAIN"), TagOf(context, "REPLAYGAIN_TRACK_PEAK"),
            TagOf(context, "REPLAYGAIN_ALBUM_GAIN"), TagOf(context, "REPLAYGAIN_ALBUM_PEAK"),
            TagOf(context, "R128_TRACK_GAIN"), TagOf(context, "R128_ALBUM_GAIN")}};
  avformat_close_input(&context);
}
