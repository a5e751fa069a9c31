// JSON output helpers for bramble-skin: texts from skin files are shown as
// UTF-8 (decoded from CP932 when they are not UTF-8) and escaped.
#pragma once

#include <string>

#include "common/json_text.h"
#include "kit/file/path.h"

inline std::string JsonString(const std::string& raw) { return JsonQuoted(path::ToDisplayText(raw)); }
