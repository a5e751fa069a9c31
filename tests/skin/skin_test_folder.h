// A fresh temporary folder for one test, removed afterwards; it also
// becomes the file layer's base directory, its "data" folder the user's
// data folder and its "cache" folder the user's cache, so no player of the
// real user's is ever listed or written.
#pragma once

#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "kit/file/file.h"

// Sets (or, with nullopt, unsets) an environment variable for its
// lifetime; the old value comes back afterwards.
class ScopedEnvironment {
 public:
  ScopedEnvironment(const char* name, const std::optional<std::string>& value) : name_(name) {
    if (const char* old = std::getenv(name)) old_ = old;
    Set(value);
  }
  ~ScopedEnvironment() { Set(old_); }
  ScopedEnvironment(const ScopedEnvironment&) = delete;
  ScopedEnvironment& operator=(const ScopedEnvironment&) = delete;

 private:
  void Set(const std::optional<std::string>& value) {
    if (value)
      setenv(name_.c_str(), value->c_str(), 1);
    else
      unsetenv(name_.c_str());
  }
  std::string name_;
  std::optional<std::string> old_;
};

class SkinTestFolder {
 public:
  SkinTestFolder()
      : root_(MakeRoot()),
        dataHome_("XDG_DATA_HOME", (root_ / "data").string()),
        cacheHome_("XDG_CACHE_HOME", (root_ / "cache").string()) {
    CFile::SetBaseDirectory(root_.string() + "/");
  }
  ~SkinTestFolder() { std::filesystem::remove_all(root_); }

  std::string Path(const std::string& relative) const { return (root_ / relative).string(); }

  void Write(const std::string& relative, const std::string& content) const {
    const std::filesystem::path file = root_ / relative;
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file, std::ios::binary) << content;
  }

 private:
  static std::filesystem::path MakeRoot() {
    static std::atomic<int> counter{0};
    const std::filesystem::path root = std::filesystem::temp_directory_path() /
                                       ("bramble-skin-" + std::to_string(getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    return root;
  }

  std::filesystem::path root_;
  ScopedEnvironment dataHome_;
  ScopedEnvironment cacheHome_;
};
