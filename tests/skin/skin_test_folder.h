// A fresh temporary folder for one test that is also the file layer's base
// directory, with its "data" folder as the user's data folder and its
// "cache" folder as the user's cache, so no player of the real user's is
// ever listed or written.
#pragma once

#include "kit/file/file.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

class SkinTestFolder : public TempFolder {
 public:
  SkinTestFolder() : dataHome_("XDG_DATA_HOME", Path("data")), cacheHome_("XDG_CACHE_HOME", Path("cache")) {
    CFile::SetBaseDirectory(Path());
  }

 private:
  ScopedEnvironment dataHome_;
  ScopedEnvironment cacheHome_;
};
