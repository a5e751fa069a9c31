// tags::ReadTrackInfo through the module "taglib".
#include "kit/tags/track_info.h"

#include "kit/module/module.h"

namespace tags {

TrackInfo ReadTrackInfo(const std::string& path) {
  TrackInfo info;
  auto* read = module::Function<void(const char* path, TrackInfo* info)>("taglib", "bramble_read_track_info");
  if (read) read(path.c_str(), &info);
  return info;
}

}  // namespace tags
