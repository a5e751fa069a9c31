// OpenZipArchive through the module "zip".
#include "kit/module/module.h"
#include "kit/zip/zip_archive.h"

// The caller owns the archive the module's entry made; a missing entry and a failed open both give
// an empty pointer.
std::unique_ptr<CZipArchive> OpenZipArchive(const std::string& path, std::size_t largest) {
  auto* open = module::Function<CZipArchive*(const char* path, std::size_t largest)>("zip", "bramble_open_zip_archive");
  return std::unique_ptr<CZipArchive>(open ? open(path.c_str(), largest) : nullptr);
}
