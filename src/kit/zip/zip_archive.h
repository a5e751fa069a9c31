// CZipArchive: the members of a ZIP file, read whole. Only what a reader
// of foreign skins needs: the list of member files and their contents,
// each bounded in size, so a damaged or hostile archive costs little.
// libzip reads them in the module "zip" (kit/module), loaded by the first
// archive opened. One archive belongs to one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CZipArchive {
 public:
  virtual ~CZipArchive() = default;

  // The member files as stored ("folder/name.ext"), folders left out, in
  // archive order.
  virtual std::vector<std::string> MemberNames() const = 0;
  // A member's whole content. False when there is no such member, it is
  // larger than maxSize, or it cannot be unpacked (damaged, encrypted, a
  // method libzip does not know).
  virtual bool ReadMember(const std::string& name, std::vector<std::uint8_t>& bytes, std::size_t maxSize) const = 0;
};

// Null when the file is no regular file, is larger than largest bytes
// (nothing of it is read then), cannot be read as a ZIP archive, or the
// module is missing.
std::unique_ptr<CZipArchive> OpenZipArchive(const std::string& path, std::size_t largest);
