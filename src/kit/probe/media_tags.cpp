// probe::ReadTags through the module "ffmpeg".
#include "kit/probe/media_tags.h"

#include "kit/module/module.h"

namespace probe {

MediaTags ReadTags(const std::string& path) {
  MediaTags tags;
  auto* read = module::Function<void(const char* path, MediaTags* tags)>("ffmpeg", "bramble_read_tags");
  if (read) read(path.c_str(), &tags);
  return tags;
}

}  // namespace probe
