#include "kit/module/module_load.h"

#include <dlfcn.h>
#include <link.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>

#include "kit/base/error_log.h"
#include "kit/base/user_notice.h"
#include "kit/module/module_file.h"
#include "kit/module/module_record.h"

namespace module {
namespace {

std::string Hex(std::uint64_t value) {
  char text[24];
  std::snprintf(text, sizeof text, "%016" PRIx64, value);
  return text;
}

// The size of the loaded symbol at address; 0 when unknown.
std::size_t SymbolSize(const void* address) {
  Dl_info info;
  void* symbol = nullptr;
  if (!dladdr1(address, &info, &symbol, RTLD_DL_SYMENT) || !symbol) return 0;
  return static_cast<const ElfW(Sym)*>(symbol)->st_size;
}

// Why the loaded module is not this build's module `name`; "" when it is.
std::string RecordFault(void* handle, const std::string& name) {
  const auto* record = static_cast<const Record*>(dlsym(handle, kRecordSymbol));
  if (!record) return "it has no ABI record (a module of an older build)";
  // Read no byte beyond the symbol: in a stranger it may be no record.
  if (SymbolSize(record) < sizeof(Record) || record->magic != kRecordMagic)
    return "its ABI record is not one this build reads";
  const std::string recorded(record->name, strnlen(record->name, sizeof record->name));
  if (recorded != name) return "it is the module \"" + recorded + "\"";
  const std::uint64_t expected = ExpectedAbi(name);
  if (record->abi != expected)
    return "it was built from other interface headers (ABI " + Hex(record->abi) + ", this build's " + Hex(expected) +
           ")";
  return "";
}

// The module's notices are the program's (module_attach.cpp).
void Attach(void* handle) {
  using AttachEntry = void(void (*)(const std::string&));
  if (auto* attach = reinterpret_cast<AttachEntry*>(dlsym(handle, "bramble_module_attach"))) attach(&user_notice::Say);
}

}  // namespace

void* LoadFile(const std::string& path, const std::string& name) {
  const std::string fileFault = FileFault(path);
  if (!fileFault.empty()) {
    CErrorLog::Out("module: %s is refused: it %s", path.c_str(), fileFault.c_str());
    return nullptr;
  }
  void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!handle) {
    CErrorLog::Out("module: %s does not load: %s", path.c_str(), dlerror());
    return nullptr;
  }
  const std::string recordFault = RecordFault(handle, name);
  if (!recordFault.empty()) {
    CErrorLog::Out("module: %s is refused: %s", path.c_str(), recordFault.c_str());
    dlclose(handle);
    return nullptr;
  }
  Attach(handle);
  return handle;
}

}  // namespace module
