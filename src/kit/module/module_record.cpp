// Built into every back-end module: its ABI record (kit/module/module_record.h),
// with the name and version the build gives it.
#include "kit/module/module.h"
#include "kit/module/module_record.h"

BRAMBLE_MODULE_ENTRY const module::Record bramble_module_record = {module::kRecordMagic, BRAMBLE_MODULE_ABI,
                                                                   BRAMBLE_MODULE_NAME};
