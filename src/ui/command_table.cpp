/*
 * Defines the command rows and finds one by its number. Small rule and handler functions reach the
 * player's objects through CommandRooms, a few builders make rows that differ only in number and
 * text, and CommandTable gathers them all in one list. The rows hold no changing state: a rule
 * reads the rooms afresh at each call, so whoever asks gets the present answer. Row order matters
 * twice, as the order of the menu's items and because FindCommand returns the first match.
 */
#include "ui/command_table.h"

#include <cstdlib>

#include "kit/file/path.h"
#include "kit/text/translated_text.h"
#include "kit/window/commands.h"
#include "skin/skin_windows.h"
#include "ui/command_rooms.h"
#include "ui/display_modes.h"
#include "ui/file_commands.h"
#include "ui/player_choice.h"
#include "ui/player_control.h"
#include "ui/player_wnd.h"
#include "ui/playlist.h"
#include "ui/playlist_session.h"
#include "ui/sound_choice.h"
#include "ui/transport.h"

namespace {

using namespace command;

// The rules.

int Mode(CommandRooms& r) { return r.player.GetDisplayMode(); }
// Display mode 0 is the window, 1 the desktop, and 2 or more full screen; the rules here compare
// these numbers directly.
bool InWindow(CommandRooms& r, int) { return Mode(r) == 0; }
bool NotFullScreen(CommandRooms& r, int) { return Mode(r) < 2; }
bool HasVideo(CommandRooms& r, int) { return r.player.HasVideo(); }
// Back to the window from full screen, or from the desktop while a movie
// shows there (audio returns to the window by itself).
bool CanLeaveForTheWindow(CommandRooms& r, int) { return Mode(r) >= 2 || (Mode(r) == 1 && r.player.HasVideo()); }
// The desktop is entered from the window only, so full screen has to be left first.
bool CanCoverTheDesktop(CommandRooms& r, int) { return Mode(r) == 0 && r.player.HasVideo(); }
// The item of the full-screen mode shown is checked and grayed.
bool IsOtherFullScreen(CommandRooms& r, int id) { return Mode(r) != id - kFullScreenBase; }
// The exact opposite of the rule above, so one item is both checked and grayed: in mode 2,
// kFullScreen320 gives 10310 - 10308 = 2 and matches.
bool IsThisFullScreen(CommandRooms& r, int id) { return Mode(r) == id - kFullScreenBase; }
bool IsOptionOn(CommandRooms& r, int id) {
  // The option's number is what its flag is looked up by. Null means no such flag here, and that
  // counts as off.
  const bool* option = r.player.GetOption(id);
  return option != nullptr && *option;
}

// The skin's windows beside the main one, by the command that shows them.
CSkinWindows::Which SkinWindowOf(int id) {
  // Every number but kPlaylistEditor falls to the equalizer, so a further skin window needs its
  // own case here before a row can use the rules below.
  return id == kPlaylistEditor ? CSkinWindows::kPlaylist : CSkinWindows::kEqualizer;
}
bool HasSkinWindow(CommandRooms& r, int id) {
  // The pointer may be null; then no skin window exists and the rule answers false, which also
  // grays the command.
  const CSkinWindows* windows = r.player.GetSkinWindows();
  return windows && windows->Has(SkinWindowOf(id));
}
bool IsSkinWindowShown(CommandRooms& r, int id) {
  const CSkinWindows* windows = r.player.GetSkinWindows();
  return windows && windows->IsShown(SkinWindowOf(id));
}

// The handlers.

int ToggleSkinWindow(CommandRooms& r, int id) {
  // This test has to come first: it rules out a null GetSkinWindows(), which the next line uses
  // unchecked, as well as a skin that lacks this window.
  if (!HasSkinWindow(r, id)) return 0;
  r.player.GetSkinWindows()->Show(SkinWindowOf(id), !IsSkinWindowShown(r, id));
  return 1;
}

int ToggleOption(CommandRooms& r, int id) { return r.window.ToggleOption(id); }

// The main window in its shaded form, or back; a form that cannot be shown
// leaves it as it was.
int ToggleShade(CommandRooms& r, int id) {
  // A pointer to the flag itself, not a copy: writing through it changes the option at once,
  // before the layout is applied.
  bool* shaded = r.player.GetOption(id);
  if (!shaded) return 0;
  *shaded = !*shaded;
  // On failure the flag goes back before the second ApplyLayout, so that call lays out the former
  // form again. The result is 1 either way, since the command was handled.
  if (!r.player.ApplyLayout()) {
    *shaded = !*shaded;
    r.player.ApplyLayout();
  }
  return 1;
}
// The numbers are chosen so that the difference is the display mode: 10311 - 10308 = 3. A new
// full-screen item has to keep to this.
int EnterFullScreen(CommandRooms& r, int id) { return r.modes.EnterFullScreen(id - kFullScreenBase); }

// An item of the "フルスクリーン" submenu and one of "オプション".
CommandRow FullScreenRow(int id, const char* text) {
  // Fields not named here keep their defaults from CommandRow. Designated initializers must follow
  // the order in which the struct declares its fields, here and in the table below.
  return {.id = id,
          .text = text,
          .menu = MenuId::kFullScreen,
          .checkable = true,
          .enabled = IsOtherFullScreen,
          .checked = IsThisFullScreen,
          .run = EnterFullScreen};
}

CommandRow OptionRow(int id, const char* text) {
  // No enabled rule is set, so an option can be switched in any display mode.
  return {.id = id, .text = text, .menu = MenuId::kOptions, .checkable = true, .checked = IsOptionOn, .run = ToggleOption};
}

// A recent item as the menu shows it: the home folder as "~", a folder
// with its '/', an '&' as itself.
std::string RecentText(const std::string& item, CRecentFiles::Kind kind) {
  std::string text = path::ToDisplayText(item);
  const char* home = std::getenv("HOME");
  // The prefix ends in '/' so that only whole folder names match: with a home of /home/me,
  // "/home/me/a.mp3" becomes "~/a.mp3", but "/home/me2/a.mp3" stays as it is.
  const std::string prefix = home != nullptr ? std::string(home) + "/" : std::string();
  // An empty HOME makes the prefix just "/", which would match every absolute path; the size test
  // leaves those alone. An unset HOME gives an empty prefix and is skipped the same way.
  if (prefix.size() > 1 && text.compare(0, prefix.size(), prefix) == 0) text = "~/" + text.substr(prefix.size());
  if (kind == CRecentFiles::Kind::kFolder) text += '/';
  std::string escaped;
  // A menu takes a single '&' as the mark of a shortcut letter and does not show it, so "R&B" has
  // to go in as "R&&B". This runs last, over the finished text.
  for (const char c : text) escaped += c == '&' ? std::string("&&") : std::string(1, c);
  return escaped;
}

std::vector<MenuEntry> RecentEntries(CommandRooms& r) {
  std::vector<MenuEntry> entries;
  // Each item gets an entry, even one whose file is missing, which is only grayed. An entry's
  // position gives its command number, and the handler turns that back into an index, so leaving
  // one out would make the later entries open the wrong item.
  for (const std::string& item : r.session.GetRecent().Items()) {
    const CRecentFiles::Kind kind = CRecentFiles::KindOf(item);
    entries.push_back({RecentText(item, kind), false, kind != CRecentFiles::Kind::kMissing});
  }
  return entries;
}

// An item of the "ReplayGain" submenu: its mode follows from the number.
ReplayGainMode ReplayGainOf(int id) { return static_cast<ReplayGainMode>(id - kReplayGainOff); }

// Both lambdas get the mode from the number's distance to kReplayGainOff, so the three numbers
// must follow one another in the order of the ReplayGainMode values.
CommandRow ReplayGainRow(int id, const char* text) {
  return {.id = id,
          .text = text,
          .menu = MenuId::kReplayGain,
          .checkable = true,
          .checked = [](CommandRooms& r, int id) { return r.sound.IsReplayGain(ReplayGainOf(id)); },
          .run = [](CommandRooms& r, int id) { return r.sound.SetReplayGain(ReplayGainOf(id)); }};
}

// The method is a template argument because a row's handler is a plain function pointer and cannot
// carry a captured value. Each method named in the table thus gets a function of its own. The
// methods return nothing, so the result is 1 whatever they did.
template <void (CTransport::*step)()>
int Transport(CommandRooms& r, int) {
  (r.transport.*step)();
  return 1;
}

}  // namespace

const std::vector<CommandRow>& CommandTable() {
  // Built once, on the first call, and const from then on. FindCommand hands out pointers into
  // this vector, which stay valid because no row is added or moved later.
  static const std::vector<CommandRow> table = {
      // The transport of the keys, the media keys and the media controls.
      {.id = kPlayPause,
       .keys = {{VK_SPACE, 0, "Space"}, {VK_MEDIA_PLAY_PAUSE, 0, "Media Play"}},
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "play or pause"),
       .run = Transport<&CTransport::PlayPause>},
      {.id = kPlayOrResume,
       .enabled = [](CommandRooms& r, int) { return r.player.GetPlayback().fileOpened || !r.playlist.IsEmpty(); },
       .run = Transport<&CTransport::Play>},
      {.id = kPause,
       .keys = {{VK_PAUSE, 0, "Pause"}},
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "pause"),
       .enabled = [](CommandRooms& r, int) { return r.player.GetPlayback().fileOpened; },
       .run = Transport<&CTransport::Pause>},
      {.id = kSeekBack,
       .keys = {{VK_LEFT, 0, "Left"}},
       .keysRepeat = true,
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "5 seconds back"),
       .run = [](CommandRooms& r, int) {
         // The help texts of both seek rows spell out 5 seconds, so a change to kSeekStepMs has to
         // change them too.
         r.transport.SeekBy(-CTransport::kSeekStepMs);
         return 1;
       }},
      {.id = kSeekForward,
       .keys = {{VK_RIGHT, 0, "Right"}},
       .keysRepeat = true,
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "5 seconds on"),
       .run = [](CommandRooms& r, int) {
         r.transport.SeekBy(CTransport::kSeekStepMs);
         return 1;
       }},
      {.id = kVolumeUp,
       .keys = {{VK_UP, 0, "Up"}, {VK_VOLUME_UP, 0, "Volume Up"}},
       .keysRepeat = true,
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "louder"),
       .run = [](CommandRooms& r, int) {
         // Only the direction is given here, 1 or -1; the size of a step is up to the transport.
         r.transport.StepVolume(1);
         return 1;
       }},
      {.id = kVolumeDown,
       .keys = {{VK_DOWN, 0, "Down"}, {VK_VOLUME_DOWN, 0, "Volume Down"}},
       .keysRepeat = true,
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "softer"),
       .run = [](CommandRooms& r, int) {
         r.transport.StepVolume(-1);
         return 1;
       }},
      {.id = kMute,
       .keys = {{'M', 0, "M"}, {VK_VOLUME_MUTE, 0, "Volume Mute"}},
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "mute or unmute"),
       .checked = [](CommandRooms& r, int) { return r.player.GetPlayback().muted; },
       .run = Transport<&CTransport::ToggleMute>},
      {.id = kNextEntry,
       .keys = {{VK_MEDIA_NEXT_TRACK, 0, "Media Next"}},
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "the next entry of the playlist"),
       .enabled = [](CommandRooms& r, int) { return r.transport.CanGoNext(); },
       .run = Transport<&CTransport::Next>},
      {.id = kPreviousEntry,
       .keys = {{VK_MEDIA_PREV_TRACK, 0, "Media Previous"}},
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "the entry before, or the track from its start after 3 seconds of it"),
       .enabled = [](CommandRooms& r, int) { return r.transport.CanGoPrevious(); },
       .run = Transport<&CTransport::Previous>},
      {.id = kPopupMenu,
       .keys = {{VK_APPS, 0, "Menu"}, {VK_F10, kKeyShift, "Shift+F10"}},
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "open the popup menu"),
       .run = [](CommandRooms& r, int) { return r.window.ShowPopupMenuForKeys(); }},
      // What only the skin's buttons send.
      {.id = kQuit,
       .run = [](CommandRooms& r, int) {
         r.player.Quit();
         return 1;
       }},
      // What the playlist window sends.
      {.id = kPlayCurrent,
       .run = [](CommandRooms& r, int) {
         r.transport.OpenCurrentFile(true);
         return 1;
       }},
      {.id = kSavePlaylist, .run = [](CommandRooms& r, int) { return r.files.SavePlaylist(); }},
      {.id = kAddToPlaylist, .run = [](CommandRooms& r, int) { return r.files.AddFilesToPlaylist(); }},

      // The popup menu, in its order.
      {.id = kOpen,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Open..."),
       .menu = MenuId::kPopup,
       .keys = {{'O', kKeyControl, "Ctrl+O"}},
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "open a file"),
       .run = [](CommandRooms& r, int) { return r.files.OpenFile(); }},
      {.id = kOpenFolder,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Open folder..."),
       .menu = MenuId::kPopup,
       .run = [](CommandRooms& r, int) { return r.files.OpenFolder(); }},
      {.id = kOpenLocation,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Open location..."),
       .menu = MenuId::kPopup,
       .keys = {{'U', kKeyControl, "Ctrl+U"}},
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "open a stream's or a playlist's address"),
       .run = [](CommandRooms& r, int) { return r.files.OpenLocation(); }},
      {.text = QT_TRANSLATE_NOOP("CPopupMenu", "Recent files"), .menu = MenuId::kPopup, .submenu = MenuId::kRecent},
      {.id = kRecentFile,
       .lastId = kRecentFileEnd - 1,
       .menu = MenuId::kRecent,
       .fill = RecentEntries,
       .run = [](CommandRooms& r, int id) {
         // Turns the number back into the position RecentEntries gave the item: kRecentFile + 2
         // opens the third.
         r.session.OpenRecent(id - kRecentFile);
         return 1;
       }},
      {.id = kClearRecentFiles,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Clear"),
       .menu = MenuId::kRecent,
       .separatorBefore = true,
       .enabled = [](CommandRooms& r, int) { return !r.session.GetRecent().Items().empty(); },
       .run = [](CommandRooms& r, int) {
         r.session.ClearRecent();
         return 1;
       }},
      {.id = kPlay,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Play"),
       .menu = MenuId::kPopup,
       .separatorBefore = true,
       .run = [](CommandRooms& r, int) {  // from the start
         // The stop has to come first, as a play from paused would go on from where it paused. The
         // kPlayOrResume row makes no such stop.
         r.player.Stop();
         r.player.Play();
         return 1;
       }},
      {.id = kStop,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Stop"),
       .menu = MenuId::kPopup,
       .keys = {{VK_MEDIA_STOP, 0, "Media Stop"}},
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "stop"),
       .run = [](CommandRooms& r, int) {
         // No enabled rule guards this: with no file open, a stop leaves the transport's state
         // machine as it was.
         r.player.Stop();
         return 1;
       }},
      {.id = kSkinImage,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Change skin image..."),
       .menu = MenuId::kPopup,
       .separatorBefore = true,
       .enabled = InWindow,
       .run = [](CommandRooms& r, int) { return r.files.ChangeSkinImage(); }},
      {.text = QT_TRANSLATE_NOOP("CPopupMenu", "Change player"),
       .menu = MenuId::kPopup,
       .submenu = MenuId::kPlayers,
       .enabled = InWindow},
      {.id = kPlayerBase,
       .lastId = kPlayerEnd - 1,
       .menu = MenuId::kPlayers,
       .checkable = true,
       .fill = [](CommandRooms& r) { return r.players.MenuEntries(); },
       .run = [](CommandRooms& r, int id) { return r.players.ChangePlayer(id - kPlayerBase); }},
      {.id = kPlayerGallery,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Players..."),
       .menu = MenuId::kPopup,
       .enabled = InWindow,
       .run = [](CommandRooms& r, int) { return r.window.ShowPlayerGallery(); }},
      {.id = kPlaylistWindow,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Playlist"),
       .menu = MenuId::kPopup,
       .keys = {{'L', kKeyControl, "Ctrl+L"}},
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "show or hide the playlist"),
       .enabled = NotFullScreen,
       .checked = [](CommandRooms& r, int) { return r.window.IsPlaylistWindowShown(); },
       .run = [](CommandRooms& r, int) { return r.window.TogglePlaylistWindow(); }},
      {.id = kWindowMode,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Window mode"),
       .menu = MenuId::kPopup,
       .separatorBefore = true,
       .keys = {{VK_ESCAPE, 0, "Esc"}},
       .keyHelp = QT_TRANSLATE_NOOP("player_keys", "from full screen or the desktop back to the window"),
       .enabled = CanLeaveForTheWindow,
       .run = [](CommandRooms& r, int) { return r.modes.EnterWindowMode(); }},
      {.text = QT_TRANSLATE_NOOP("CPopupMenu", "Full screen"),
       .menu = MenuId::kPopup,
       .submenu = MenuId::kFullScreen,
       .enabled = HasVideo},
      FullScreenRow(kFullScreen320, "320x240"),
      FullScreenRow(kFullScreen640, "640x480"),
      FullScreenRow(kFullScreen800, "800x600"),
      {.id = kDesktopMode,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Cover the desktop"),
       .menu = MenuId::kPopup,
       .enabled = CanCoverTheDesktop,
       .run = [](CommandRooms& r, int) { return r.modes.EnterDesktopMode(); }},
      {.id = kMinimize,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Minimize"),
       .menu = MenuId::kPopup,
       .enabled = NotFullScreen,
       .run = [](CommandRooms& r, int) { return r.modes.Minimize(); }},
      {.text = QT_TRANSLATE_NOOP("CPopupMenu", "Options"),
       .menu = MenuId::kPopup,
       .separatorBefore = true,
       .submenu = MenuId::kOptions},
      OptionRow(kOptionLoop, QT_TRANSLATE_NOOP("CPopupMenu", "Repeat track")),
      OptionRow(kOptionRepeat, QT_TRANSLATE_NOOP("CPopupMenu", "Repeat playlist")),
      OptionRow(kOptionShuffle, QT_TRANSLATE_NOOP("CPopupMenu", "Shuffle")),
      OptionRow(kOptionResize, QT_TRANSLATE_NOOP("CPopupMenu", "Fit movie to window")),
      OptionRow(kOptionAspect, QT_TRANSLATE_NOOP("CPopupMenu", "Keep aspect ratio")),
      OptionRow(kOptionResume, QT_TRANSLATE_NOOP("CPopupMenu", "Resume playback at start")),
      {.id = kEqualizer,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Equalizer..."),
       .menu = MenuId::kPopup,
       .run = [](CommandRooms& r, int) { return r.sound.RunEqualizerDialog(); }},
      // The skin's equalizer window and its buttons.
      {.id = kEqualizerWindow, .enabled = HasSkinWindow, .checked = IsSkinWindowShown, .run = ToggleSkinWindow},
      {.id = kPlaylistEditor, .enabled = HasSkinWindow, .checked = IsSkinWindowShown, .run = ToggleSkinWindow},
      {.id = kShade, .enabled = InWindow, .run = ToggleShade},
      {.id = kEqualizerOn,
       .checked = [](CommandRooms& r, int) { return r.sound.IsEqualizerOn(); },
       .run = [](CommandRooms& r, int) { return r.sound.ToggleEqualizer(); }},
      {.id = kEqualizerAuto,
       .checked = [](CommandRooms& r, int) { return r.sound.IsEqualizerAutomatic(); },
       .run = [](CommandRooms& r, int) { return r.sound.ToggleEqualizerAutomatic(); }},
      {.id = kEqualizerPresets, .run = [](CommandRooms& r, int) { return r.sound.RunPresetsMenu(); }},
      {.text = QT_TRANSLATE_NOOP("CPopupMenu", "ReplayGain"), .menu = MenuId::kPopup, .submenu = MenuId::kReplayGain},
      ReplayGainRow(kReplayGainOff, QT_TRANSLATE_NOOP("CPopupMenu", "Off")),
      ReplayGainRow(kReplayGainTrack, QT_TRANSLATE_NOOP("CPopupMenu", "By track")),
      ReplayGainRow(kReplayGainAlbum, QT_TRANSLATE_NOOP("CPopupMenu", "By album")),
      {.text = QT_TRANSLATE_NOOP("CPopupMenu", "Sound output"), .menu = MenuId::kPopup, .submenu = MenuId::kSoundOutput},
      {.id = kOutputBase,
       .lastId = kOutputEnd - 1,
       .menu = MenuId::kSoundOutput,
       .checkable = true,
       .fill = [](CommandRooms& r) { return r.sound.OutputEntries(); },
       .run = [](CommandRooms& r, int id) { return r.sound.ChooseOutput(id - kOutputBase); }},
      {.id = kVxaTool,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Make VXA image..."),
       .menu = MenuId::kPopup,
       .separatorBefore = true,
       .enabled = NotFullScreen,
       .run = [](CommandRooms& r, int) { return r.window.RunVxaTool(); }},
      {.id = kVersion,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "About"),
       .menu = MenuId::kPopup,
       .separatorBefore = true,
       .run = [](CommandRooms& r, int) { return r.window.RunVersionDialog(); }},
      {.id = kExit,
       .text = QT_TRANSLATE_NOOP("CPopupMenu", "Exit"),
       .menu = MenuId::kPopup,
       .separatorBefore = true,
       .run = [](CommandRooms& r, int) {
         r.player.Exit();
         return 1;
       }},
  };
  return table;
}

const CommandRow* FindCommand(int id) {
  // The rows that open submenus all have id 0, so without this test a search for 0 would find the
  // "Recent files" row instead of nothing.
  if (id == 0) return nullptr;
  // The second test covers rows of several numbers, with both ends included: 35000 lies in 30000
  // to 39999 and finds the player row, while 40000 is past it and finds kVxaTool. For a row of one
  // number lastId is 0, so that test cannot hold and only an equal id matches. Ranges must not
  // overlap other rows, or the earlier row would take the number.
  for (const CommandRow& row : CommandTable())
    if (row.id == id || (row.id < id && id <= row.lastId)) return &row;
  return nullptr;
}
