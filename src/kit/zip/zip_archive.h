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

  // How reading a member went.
  enum class Read {
    kDone,
    kNoMember,      // the archive has no member of that name
    kTooLarge,      // it says it unpacks to more than maxSize
    kWrongSize,     // it unpacks to another size than it says
    kNotWhereSaid,  // its data is not where the archive's directory says
    kCannotUnpack,  // damaged data, encryption or a method libzip does not know
  };

  // The member files as stored ("folder/name.ext"), folders left out, in
  // archive order.
  virtual std::vector<std::string> MemberNames() const = 0;
  // A member's whole content; empty unless kDone.
  virtual Read ReadMember(const std::string& name, std::vector<std::uint8_t>& bytes, std::size_t maxSize) const = 0;
};

// How opening an archive went.
enum class ZipOpen { kOpened, kNoModule, kNoRegularFile, kTooLarge, kNoZip };

// Null, with the reason in why (when given), when the module is missing,
// the file is no regular file, is larger than largest bytes (nothing of
// it is read then) or cannot be read as a ZIP archive.
std::unique_ptr<CZipArchive> OpenZipArchive(const std::string& path, std::size_t largest, ZipOpen* why = nullptr);
