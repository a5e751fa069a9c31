/*
 * Delivers a notice by one of two routes: on to another copy's Say if PassOnTo has set one,
 * otherwise to the error log and then the handler.
 */
#include "kit/base/user_notice.h"

#include <set>

#include "kit/base/error_log.h"

namespace user_notice {

namespace {

Handler& CurrentHandler() {
  static Handler handler;
  return handler;
}

void (*programSay)(const std::string& text) = nullptr;  // set in a module's copy

}  // namespace

void SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

void PassOnTo(void (*say)(const std::string& text)) { programSay = say; }

void Say(const std::string& text) {
  // Returning here keeps a forwarded notice from being logged twice.
  if (programSay) {
    programSay(text);
    return;
  }
  CErrorLog::Out("notice: %s", text.c_str());
  if (CurrentHandler()) CurrentHandler()(text);
}

void SayOnce(const std::string& key, const std::string& text) {
  static std::set<std::string> said;
  // insert reports true only for a new key, so a repeated key is dropped even when its text
  // differs.
  if (said.insert(key).second) Say(text);
}

}  // namespace user_notice
