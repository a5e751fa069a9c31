/*
 * Turns key presses into command numbers and prints the same table as help text. Bindings holds
 * the one table; CommandFor searches it by key and modifiers, and Help walks it in order, so a new
 * row shows up in both. Nothing is carried out here: the caller sends the command on.
 */
#include "ui/player_keys.h"

#include "kit/text/translated_text.h"
#include "kit/window/commands.h"

namespace player_keys {

namespace {

// Must stay equal to the literal context in the QT_TRANSLATE_NOOP marks below, or Translate looks
// the texts up under a context that has none of them.
constexpr char kContext[] = "player_keys";

std::string HelpLine(std::string name, const char* meaning) {
  // Pads the name to a column of 16: "Left" gets 12 spaces, "Media Previous" (14 letters) gets 2.
  // A name longer than 16 would be cut.
  name.resize(16, ' ');
  return "  " + name + Translate(kContext, meaning) + "\n";
}

}  // namespace

const std::vector<Binding>& Bindings() {
  using namespace command;
  // Built once, on the first call. The meanings stay untranslated here; HelpLine translates them
  // each time the help is made.
  static const std::vector<Binding> bindings = {
      {VK_SPACE, 0, kPlayPause, false, "Space", QT_TRANSLATE_NOOP("player_keys", "play or pause")},
      {VK_LEFT, 0, kSeekBack, true, "Left", QT_TRANSLATE_NOOP("player_keys", "5 seconds back")},
      {VK_RIGHT, 0, kSeekForward, true, "Right", QT_TRANSLATE_NOOP("player_keys", "5 seconds on")},
      {VK_UP, 0, kVolumeUp, true, "Up", QT_TRANSLATE_NOOP("player_keys", "louder")},
      {VK_DOWN, 0, kVolumeDown, true, "Down", QT_TRANSLATE_NOOP("player_keys", "softer")},
      {'M', 0, kMute, false, "M", QT_TRANSLATE_NOOP("player_keys", "mute or unmute")},
      {VK_ESCAPE, 0, kWindowMode, false, "Esc",
       QT_TRANSLATE_NOOP("player_keys", "from full screen or the desktop back to the window")},
      {'O', kKeyControl, kOpen, false, "Ctrl+O", QT_TRANSLATE_NOOP("player_keys", "open a file")},
      {'L', kKeyControl, kPlaylistWindow, false, "Ctrl+L",
       QT_TRANSLATE_NOOP("player_keys", "show or hide the playlist")},
      {VK_MEDIA_PLAY_PAUSE, 0, kPlayPause, false, "Media Play", QT_TRANSLATE_NOOP("player_keys", "play or pause")},
      {VK_PAUSE, 0, kPause, false, "Pause", QT_TRANSLATE_NOOP("player_keys", "pause")},
      {VK_MEDIA_STOP, 0, kStop, false, "Media Stop", QT_TRANSLATE_NOOP("player_keys", "stop")},
      {VK_MEDIA_NEXT_TRACK, 0, kNextEntry, false, "Media Next",
       QT_TRANSLATE_NOOP("player_keys", "the next entry of the playlist")},
      {VK_MEDIA_PREV_TRACK, 0, kPreviousEntry, false, "Media Previous",
       QT_TRANSLATE_NOOP("player_keys", "the entry before, or the track from its start after 3 seconds of it")},
      {VK_VOLUME_MUTE, 0, kMute, false, "Volume Mute", QT_TRANSLATE_NOOP("player_keys", "mute or unmute")},
      {VK_VOLUME_UP, 0, kVolumeUp, true, "Volume Up", QT_TRANSLATE_NOOP("player_keys", "louder")},
      {VK_VOLUME_DOWN, 0, kVolumeDown, true, "Volume Down", QT_TRANSLATE_NOOP("player_keys", "softer")},
  };
  return bindings;
}

int CommandFor(int key, LPARAM modifiers) {
  const bool repeat = (modifiers & kKeyRepeat) != 0;
  for (const Binding& binding : Bindings())
    if (binding.key == key && binding.modifiers == (modifiers & kKeyModifiers))
      return repeat && !binding.repeats ? 0 : binding.command;
  return 0;
}

std::string Help() {
  std::string text;
  for (const Binding& binding : Bindings()) text += HelpLine(binding.keyName, binding.meaning);
  // The wheel arrives as WM_MOUSEWHEEL and not as a key, so it has no row in the table and its
  // line is added by hand.
  text += HelpLine("Wheel", QT_TRANSLATE_NOOP("player_keys", "louder or softer"));
  text += HelpLine("Alt+F4", QT_TRANSLATE_NOOP("player_keys", "end Bramble"));
  return text;
}

}  // namespace player_keys
