// Built into every back-end module: the entry point the loader calls once,
// after it checked the ABI record and before any other, to hand the module
// the program's services whose state must be the program's
// (kit/module/module.h).
#include "kit/base/user_notice.h"
#include "kit/module/module.h"

BRAMBLE_MODULE_ENTRY void bramble_module_attach(void (*programSay)(const std::string& text)) {
  user_notice::PassOnTo(programSay);
}
