// ClassicSkinFiles: the files of a classic skin, from its ZIP archive
// (".wsz") or from a folder it was unpacked into. Names match by file name
// alone, without regard to case, in any sub-folder (archives are often
// made with the skin's own folder inside them); the shallowest copy wins.
#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "kit/zip/zip_archive.h"

class ClassicSkinFiles {
 public:
  // Files larger than this are not read: a classic skin's are small.
  static constexpr std::size_t kLargestFile = 8u << 20;
  // Classic skins are rarely more than a megabyte; an archive far larger
  // is no skin and is not opened.
  static constexpr std::size_t kLargestArchive = 64u << 20;

  // False when path is neither a folder nor a readable ZIP archive of at
  // most kLargestArchive bytes; why (when given) says which, and whether
  // the ZIP module is missing.
  bool Open(const std::string& path, ZipOpen* why = nullptr);
  // The content of the file called name ("main.bmp"); anything but kDone
  // says why there is none: the skin has no such file, it is larger than
  // kLargestFile, or it cannot be read as the archive says it can.
  CZipArchive::Read Read(const std::string& name, std::vector<std::uint8_t>& bytes) const;

 private:
  void Add(const std::string& stored);
  bool ListFolder(const std::string& folder);

  std::string folder_;  // the folder, when the skin is one
  std::unique_ptr<CZipArchive> zip_;  // the archive, when the skin is one
  std::map<std::string, std::string> stored_;  // lower-case file name -> member or path
};
