// Builds resource archives (the skin authors' packing tool): records in
// the order given, data after the directory in the same order.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace archive {

struct Member {
  std::string name;  // at most 31 bytes, no folder
  std::vector<std::uint8_t> content;
};

struct WriteOptions {
  int version = 2;
  bool pack = false;  // version 2: store an entry packed when that is smaller
};

// False when a name does not fit in a record or the archive would pass
// the 4 GiB that its offsets can address.
bool Write(const std::vector<Member>& members, const WriteOptions& options, std::vector<std::uint8_t>& archive);

}  // namespace archive
