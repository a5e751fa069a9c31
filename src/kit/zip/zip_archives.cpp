// OpenZipArchive through the module "zip".
#include "kit/module/module.h"
#include "kit/zip/zip_archive.h"

std::unique_ptr<CZipArchive> OpenZipArchive(const std::string& path, std::size_t largest, ZipOpen* why) {
  using Open = CZipArchive*(const char* path, std::size_t largest, ZipOpen* why);
  // Stands when the module gives no function; otherwise the entry point overwrites it. The entry
  // point always gets this local, so only the line below meets a null why.
  ZipOpen reason = ZipOpen::kNoModule;
  Open* open = module::Function<Open>("zip", "bramble_open_zip_archive");
  std::unique_ptr<CZipArchive> archive(open ? open(path.c_str(), largest, &reason) : nullptr);
  if (why) *why = archive ? ZipOpen::kOpened : reason;
  return archive;
}
