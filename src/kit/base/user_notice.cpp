#include "kit/base/user_notice.h"

#include <set>

#include "kit/base/error_log.h"

namespace user_notice {

namespace {

Handler& CurrentHandler() {
  static Handler handler;
  return handler;
}

}  // namespace

void SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

void Say(const std::string& text) {
  CErrorLog::Out("notice: %s", text.c_str());
  if (CurrentHandler()) CurrentHandler()(text);
}

void SayOnce(const std::string& key, const std::string& text) {
  static std::set<std::string> said;
  if (said.insert(key).second) Say(text);
}

}  // namespace user_notice
