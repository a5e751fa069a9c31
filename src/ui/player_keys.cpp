/*
 * Turns the command table into a flat list of key bindings, which both the key lookup and the help
 * text read, so the two cannot differ.
 */
#include "ui/player_keys.h"

#include "kit/text/translated_text.h"
#include "ui/command_table.h"

namespace player_keys {

namespace {

constexpr char kContext[] = "player_keys";

std::string HelpLine(std::string name, const char* meaning) {
  // Pads to a column of 16, so "Wheel" gets 11 spaces; a longer name would be cut.
  name.resize(16, ' ');
  return "  " + name + Translate(kContext, meaning) + "\n";
}

}  // namespace

const std::vector<Binding>& Bindings() {
  // Built once, on the first call.
  static const std::vector<Binding> bindings = [] {
    std::vector<Binding> all;
    for (const CommandRow& row : CommandTable())
      for (const CommandKey& key : row.keys)
        all.push_back({key.key, key.modifiers, row.id, row.keysRepeat, key.name, row.keyHelp});
    return all;
  }();
  return bindings;
}

int CommandFor(int key, LPARAM modifiers) {
  const bool repeat = (modifiers & kKeyRepeat) != 0;
  // The first match decides: a held key that does not repeat gives 0 without trying later
  // bindings.
  for (const Binding& binding : Bindings())
    if (binding.key == key && binding.modifiers == (modifiers & kKeyModifiers))
      return repeat && !binding.repeats ? 0 : binding.command;
  return 0;
}

std::string Help() {
  std::string text;
  for (const Binding& binding : Bindings()) text += HelpLine(binding.keyName, binding.meaning);
  text += HelpLine("Wheel", QT_TRANSLATE_NOOP("player_keys", "louder or softer"));
  text += HelpLine("Alt+F4", QT_TRANSLATE_NOOP("player_keys", "end Bramble"));
  return text;
}

}  // namespace player_keys
