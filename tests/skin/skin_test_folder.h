// A fresh temporary folder for one test that is also the file layer's base
// directory, with its "data" folder as the user's data folder, so no
// player of the real user's is ever listed.
#pragma once

#include "kit/file/file.h"
#include "support/scoped_environment.h"
#include "support/temp_folder.h"

class SkinTestFolder : public TempFolder {
 public:
  SkinTestFolder() : dataHome_("XDG_DATA_HOME", Path("data")) { CFile::SetBaseDirectory(Path()); }

 private:
  ScopedEnvironment dataHome_;
};
