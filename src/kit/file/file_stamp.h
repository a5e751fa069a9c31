// FileStamp: what the system says of a path that changes whenever the
// entry is replaced, written, resized or has its permissions changed; a
// cheap test of whether what was read from it earlier still holds.
#pragma once

#include <cstdint>
#include <string>

struct FileStamp {
  bool exists = false;
  std::uint64_t device = 0;
  std::uint64_t inode = 0;
  std::uint32_t mode = 0;
  std::int64_t size = 0;
  std::int64_t modified = 0;  // nanoseconds since the epoch
  std::int64_t changed = 0;   // likewise; also moves on a change of permissions

  bool operator==(const FileStamp&) const = default;
  bool IsFolder() const;

  // The stamp of the entry a full path names, links followed; a missing
  // entry gives the stamp with exists false.
  static FileStamp Of(const std::string& fullName);
};
