#include "kit/module/module_record.h"

#include <string>

namespace module {
namespace {

struct ModuleAbi {
  const char* name;
  std::uint64_t abi;
};

// Written by the build (bramble_write_module_abis), one row per module.
constexpr ModuleAbi kModuleAbis[] = {
#include "module_abis.inc"
};

}  // namespace

std::uint64_t ExpectedAbi(const std::string& name) {
  for (const ModuleAbi& module : kModuleAbis)
    if (name == module.name) return module.abi;
  return 0;
}

}  // namespace module
