/*
 * Resolves a symbol in a back-end module, loading the module when it is first asked for. Entry
 * looks the name up in a map; on a miss, Load builds the path, tests that the file exists and
 * leaves the mapping to LoadFile. The handle is kept for later calls.
 */
#include "kit/module/module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>

#include "kit/base/error_log.h"
#include "kit/file/file.h"
#include "kit/module/module_load.h"

namespace module {
namespace {

std::string Folder() {
  const char* chosen = std::getenv("BRAMBLE_MODULE_DIR");
  // A variable set to an empty string counts as unset.
  if (chosen && *chosen) return std::string(chosen) + "/";
  return CFile::ExecutableFolder() + BRAMBLE_MODULE_FOLDER "/";
}

// The module's handle; null, with the reason logged.
void* Load(const std::string& name) {
  const std::string file = "bramble-" + name + ".so";
  const std::string folder = Folder();
  if (access((folder + file).c_str(), F_OK) != 0) {
    CErrorLog::Out("module: %s is missing from %s", file.c_str(), folder.c_str());
    return nullptr;
  }
  return LoadFile(folder + file, name);
}

}  // namespace

void* Entry(const char* name, const char* symbol) {
  static std::mutex lock;
  static std::map<std::string, void*> loaded;  // null for a module that failed
  std::lock_guard<std::mutex> hold(lock);
  auto found = loaded.find(name);
  // A failed load is kept too, so it is neither retried nor logged again.
  if (found == loaded.end()) found = loaded.emplace(name, Load(name)).first;
  if (!found->second) return nullptr;
  void* entry = dlsym(found->second, symbol);
  if (!entry) CErrorLog::Out("module: bramble-%s.so has no %s", name, symbol);
  return entry;
}

}  // namespace module
