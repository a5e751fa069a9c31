// CZipArchive: the members of a ZIP file, read whole. Only what a reader
// of foreign skins needs: the list of member files and their contents,
// each bounded in size, so a damaged or hostile archive costs little.
// One archive belongs to one thread at a time.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class CZipArchive {
 public:
  CZipArchive();
  ~CZipArchive();
  CZipArchive(const CZipArchive&) = delete;
  CZipArchive& operator=(const CZipArchive&) = delete;

  // False when the file is no regular file, is larger than largest bytes
  // (nothing of it is read then) or cannot be read as a ZIP archive.
  bool Open(const std::string& path, std::size_t largest);
  // The member files as stored ("folder/name.ext"), folders left out, in
  // archive order.
  std::vector<std::string> MemberNames() const;
  // A member's whole content. False when there is no such member, it is
  // larger than maxSize, or it cannot be unpacked (damaged, encrypted, a
  // method libzip does not know).
  bool ReadMember(const std::string& name, std::vector<std::uint8_t>& bytes, std::size_t maxSize) const;

 private:
  struct Handle;
  std::unique_ptr<Handle> handle_;
};
