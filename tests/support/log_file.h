// The program's error log sent to a file of the test program's own. The
// log opens its file at the first message, so the redirection must come
// before any: hold a LogFile at namespace scope.
#pragma once

#include <cstdlib>
#include <string>

#include "support/temp_folder.h"

class LogFile {
 public:
  LogFile() { setenv("BRAMBLE_LOG", folder_.Path("log.txt").c_str(), 1); }
  std::string Text() const { return folder_.Get("log.txt"); }

 private:
  TempFolder folder_;
};
