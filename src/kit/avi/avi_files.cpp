// OpenAviFile through the module "ffmpeg".
#include "kit/avi/avi_file.h"
#include "kit/mediafile/header_check.h"
#include "kit/module/module.h"

// Turns away a null path or a failed header check before looking up the module's opener; without
// that function the result is null. The caller owns the file.
std::unique_ptr<CAviFile> OpenAviFile(const char* path, CAviFile::Containers containers) {
  if (!path || !media_header::MayOpen(path, "AVI reader")) return nullptr;
  using Open = CAviFile*(const char* path, CAviFile::Containers containers);
  Open* open = module::Function<Open>("ffmpeg", "bramble_open_avi_file");
  return std::unique_ptr<CAviFile>(open ? open(path, containers) : nullptr);
}
