// What the module loader checks of a file before it maps it: a module that
// lies truncated or damaged in its folder must be refused, not mapped,
// since touching a mapped page beyond the end of a file kills the process
// with SIGBUS.
#pragma once

#include <string>

namespace module {

// Why path cannot be a shared object of this machine's word size and byte
// order whose header tables and loaded segments all lie inside the file:
// "" when it can, else a reason to log ("is not a regular file", "is not
// an ELF file", "is truncated: ..."). Reads only the headers.
std::string FileFault(const std::string& path);

}  // namespace module
