/*
 * Routes each notice one way: a copy given a function through PassOnTo hands the text over and
 * skips its own log and handler; otherwise Say logs first, then calls the handler if one is set.
 */
#include "kit/base/user_notice.h"

#include <set>
#include <vector>

#include "kit/base/error_log.h"

namespace user_notice {

namespace {

Handler& CurrentHandler() {
  static Handler handler;
  return handler;
}

void (*programSay)(const std::string& text) = nullptr;  // set in a module's copy

bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }

}  // namespace

std::string ShortName(const std::string& name) {
  std::vector<std::size_t> starts;  // where each character begins
  for (std::size_t i = 0; i < name.size(); ++i)
    if (StartsCharacter(name[i])) starts.push_back(i);
  if (starts.size() <= kShortNameLength) return name;
  // With the limit of 60, head is 30 and tail 29, the ellipsis making 60; both cuts use byte
  // offsets from starts.
  const std::size_t head = kShortNameLength / 2, tail = kShortNameLength - head - 1;
  return name.substr(0, starts[head]) + "\u2026" + name.substr(starts[starts.size() - tail]);
}

void SetHandler(Handler handler) { CurrentHandler() = std::move(handler); }

void PassOnTo(void (*say)(const std::string& text)) { programSay = say; }

void Say(const std::string& text) {
  if (programSay) {
    programSay(text);
    return;
  }
  CErrorLog::Out("notice: %s", text.c_str());
  if (CurrentHandler()) CurrentHandler()(text);
}

void SayOnce(const std::string& key, const std::string& text) {
  static std::set<std::string> said;
  // The key is recorded before Say runs, so later text under it is dropped even when it differs.
  if (said.insert(key).second) Say(text);
}

}  // namespace user_notice
