// A private runtime folder ($XDG_RUNTIME_DIR) of a test's own, for as
// long as it lives: single-instance guards made meanwhile live there.
#pragma once

#include <string>

#include "support/scoped_environment.h"
#include "support/temp_folder.h"

class PrivateRuntimeFolder {
 public:
  PrivateRuntimeFolder() : environment_("XDG_RUNTIME_DIR", Path()) {}
  // Without the trailing '/'.
  std::string Path() const { return folder_.Path().substr(0, folder_.Path().size() - 1); }

 private:
  TempFolder folder_;  // made with mode 0700
  ScopedEnvironment environment_;
};
