// probe::MeasureDurationNs through the module "ffmpeg".
#include "kit/probe/stream_duration.h"

#include "kit/module/module.h"

namespace probe {

long long MeasureDurationNs(const std::string& path) {
  auto* measure = module::Function<long long(const char* path)>("ffmpeg", "bramble_measure_duration_ns");
  return measure ? measure(path.c_str()) : 0;
}

}  // namespace probe
