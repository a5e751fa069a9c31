/*
 * Loads shared libraries by name and looks up symbols in them. Entry takes a handle from its map
 * or has Load try the folders in order, and a newly opened module passes through Attach before
 * Entry looks up a symbol in it. A failure is kept as null, so a name is tried once per process.
 */
#include "kit/module/module.h"

#include <dlfcn.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "kit/base/error_log.h"
#include "kit/base/user_notice.h"
#include "kit/file/file.h"

namespace module {
namespace {

std::vector<std::string> Folders() {
  const char* chosen = std::getenv("BRAMBLE_MODULE_DIR");
  // A chosen folder replaces the program folders; they are not searched after it.
  if (chosen && *chosen) return {std::string(chosen) + "/"};
  return CFile::ProgramFolders();
}

// The module's notices are the program's (module_attach.cpp).
void* Attach(void* handle) {
  using AttachEntry = void(void (*)(const std::string&));
  if (auto* attach = reinterpret_cast<AttachEntry*>(dlsym(handle, "bramble_module_attach"))) attach(&user_notice::Say);
  return handle;
}

// The first folder's module that loads; null, with the reason logged.
void* Load(const std::string& name) {
  const std::string file = "bramble-" + name + ".so";
  std::string failures;
  for (const std::string& folder : Folders()) {
    const std::string path = folder + file;
    if (access(path.c_str(), F_OK) != 0) continue;
    if (void* handle = dlopen(path.c_str(), RTLD_NOW | RTLD_LOCAL)) return Attach(handle);
    failures += std::string("; ") + dlerror();
  }
  CErrorLog::Out("module: %s is missing or does not load%s", file.c_str(), failures.c_str());
  return nullptr;
}

}  // namespace

void* Entry(const char* name, const char* symbol) {
  static std::mutex lock;
  static std::map<std::string, void*> loaded;  // null for a module that failed
  // Held during loading too, so two threads cannot load one module twice. Code run by the load
  // must not call Entry, as the mutex is not recursive.
  std::lock_guard<std::mutex> hold(lock);
  auto found = loaded.find(name);
  if (found == loaded.end()) found = loaded.emplace(name, Load(name)).first;
  if (!found->second) return nullptr;
  void* entry = dlsym(found->second, symbol);
  if (!entry) CErrorLog::Out("module: bramble-%s.so has no %s", name, symbol);
  return entry;
}

}  // namespace module
