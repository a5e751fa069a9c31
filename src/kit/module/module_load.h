// Loading one module file for the loader (kit/module/module.h): the file
// is checked before it is mapped (kit/module/module_file.h), and its ABI
// record (kit/module/module_record.h) before any other entry point is
// used; then the module is handed the program's services.
#pragma once

#include <string>

namespace module {

// The handle of the module file at path, which must be this build's
// module `name`; null, with one log line naming the file and why, when it
// is not, or does not load. A refused module is unloaded again.
void* LoadFile(const std::string& path, const std::string& name);

}  // namespace module
