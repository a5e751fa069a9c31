// The one table of the skin's controls. A kind of control (ControlKindRow)
// says how its parts are named in layout.txt, how many there are and
// which of them it draws, how it acts on the mouse and what assistive
// technology calls it; a control (ControlRow) is one kind at one place of
// the layout grammar: its parts, the command its clicks send, how its
// enabled and checked states are read, its accessible name and what the
// skin-authoring guide says of it.
//
// Everything that knows the skin's controls reads this table: the part
// names of the layout grammar (skin/part_record.h: the controls' parts in
// row order; the first 59 are the classic ones, whose order stored skins
// rely on), the assembly, the layout checker, the classic skin converter,
// the accessible description and the guide (a test holds it to the table).
//
// A new control of an existing kind is one row; a new kind is one kind row
// and, if it draws in a way of its own, one drawing class for the assembly
// to build. New rows go at the end, so the parts they add follow the ones
// stored skins know. For example a shuffle toggle:
//   {.stem = "#btn_shuffle", .kind = ControlKind::kToggle, .order = 10, .command = command::kOptionShuffle,
//    .checked = CommandChecked, .name = QT_TRANSLATE_NOOP("PlayerControls", "Shuffle"), .doc = "..."},
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "kit/accessible/accessible_controls.h"
#include "kit/gui/button_type.h"
#include "kit/text/translated_text.h"
#include "kit/window/commands.h"
#include "skin/control_host.h"

enum class ControlKind {
  kBackground,      // the window's picture
  kPointer,         // the skin's mouse pointer
  kTimeDisplay,     // position, length and separator from a strip of glyphs
  kPositionSlider,  // seeks when a drag ends
  kVolumeSlider,    // sets the volume while it is dragged
  kButton,          // four images; acts on a completed click (Play)
  kToggle,          // six images, on and off; held from a press to a release over it (Mute)
  kReleaseButton,   // six images, the last three drawn; acts on any release over it (Open)
  kPlayStateMark,   // three images: playing, paused, stopped
  kBars,            // one of a column of pictures, chosen by the row's level
  kClockDigits,     // a minus sign and four digits, each at its own place; a click switches to the time left
  kText,            // the row's text in a font of glyphs, scrolling when it is wider than its box
  kVisualiser,      // a spectrum or an oscilloscope of what plays; a click changes which
  kBalanceSlider,   // sets the balance while it is dragged, the centre in the middle
  kIndicator,       // two images: off, and on while the row's checked rule holds
  kBandSlider,      // a vertical slider of the equalizer: a band (the row's index) or the preamp
  kEqualizerCurve,  // the equalizer's gains as a curve through its bands, over the preamp's line
  kPlaylistRows,    // the playlist's entries, one a row, with their lengths; a click selects, a second plays
};

// How a kind's parts are named after the row's stem.
enum class PartNaming {
  kStem,           // the stem alone: "#main_window"
  kNumbered,       // stem + 1 ... parts: "#btn_play1" ... "#btn_play4"
  kTrackAndBoxes,  // stem + "_slider", then stem + "_box1" ... "_box4"
};

struct ControlKindRow {
  ControlKind kind;
  PartNaming naming;
  int parts;
  // The parts it draws besides its first, as offsets from the first (the
  // checker warns when one is missing); 0 ends the list.
  std::array<int, 6> drawn;
  int buttonType;  // the kit's button type bits: how it takes the mouse and hits
  ControlRole role;
  const char* placeDoc;  // what x, y of its first part mean, for the guide
};

// A rule of a control: whether it is enabled (or checked), read every
// frame from the player; command is the row's.
using ControlRule = bool (*)(IControlHost& host, int command);
// What a text control shows (UTF-8), read every frame.
using ControlText = std::string (*)(IControlHost& host);
// How far a bars control goes, 0 (its first picture) to 1 (its last).
using ControlLevel = double (*)(IControlHost& host);

struct ControlRow {
  const char* stem;  // its part names' common start (PartNaming)
  ControlKind kind;
  int order = 0;    // the order in which the assembly builds and draws it among its kind's group; 0: not built
  int command = 0;  // what a click sends
  ControlRule enabled = nullptr;  // null: always
  ControlRule checked = nullptr;  // a toggle shows its first three images while checked
  bool once = false;              // disabled after its first click for the rest of the run
  const char* name = nullptr;     // what assistive technology calls it (context PlayerControls)
  // Sliders: slider units per unit of the accessible value, and the step
  // of one arrow key in that unit.
  double unitsPerValue = 1;
  double step = 1;
  double valueOrigin = 0;  // the accessible value at the slider's start
  int index = 0;           // kBandSlider: the band, 0 to 9, or -1 for the preamp
  ControlText text = nullptr;    // kText: what it shows
  ControlLevel level = nullptr;  // kBars: which picture
  const char* doc = nullptr;     // what it becomes, for the guide
};

// The rules.
inline bool CommandEnabled(IControlHost& host, int command) { return host.GetCommands().IsEnabled(command); }
inline bool CommandChecked(IControlHost& host, int command) { return host.GetCommands().IsChecked(command); }
inline bool CanPlay(IControlHost& host, int) { return host.GetTransport().CanPlay(); }
inline bool IsActive(IControlHost& host, int) { return host.GetTransport().active; }
// A station has no length: nothing to move along.
inline bool CanSeek(IControlHost& host, int) { return host.GetTransport().active && host.GetLength() > 0; }
inline bool IsPlaying(IControlHost& host, int) { return host.GetTransport().IsPlaying(); }
inline bool IsMuted(IControlHost& host, int) { return host.GetTransport().muted; }
inline bool IsNotMuted(IControlHost& host, int) { return !host.GetTransport().muted; }
// While something plays or is paused, from its file's headers.
inline bool IsMono(IControlHost& host, int) {
  return host.GetTransport().active && host.GetAudioFormat().channels == 1;
}
inline bool IsStereo(IControlHost& host, int) {
  return host.GetTransport().active && host.GetAudioFormat().channels >= 2;
}

// "m:ss", or "h:mm:ss" from an hour on; empty for 0 ms or less.
std::string LengthText(int lengthMs);

// The texts (control_table.cpp). What plays: "1. Artist - Title (3:20)".
std::string TitleOf(IControlHost& host);
// The length of what is open and of the whole playlist, "3:20/45:10"
// ("0:00" for none); the position of what plays or is paused, " 3:20",
// blank otherwise.
std::string PlaylistTimesOf(IControlHost& host);
std::string PlaylistPositionOf(IControlHost& host);
// While something plays or is paused: the bit rate in kbit/s, three
// characters ("128", " 64"; from 1000 on, hundreds and 'H': "14H"), the
// sample rate in kHz, two (" 8", "44"), and both with the channels in
// words ("128 kbit/s, 44 kHz, stereo"); blank otherwise.
std::string BitRateOf(IControlHost& host);
std::string SampleRateOf(IControlHost& host);
std::string StreamInfoOf(IControlHost& host);
// The levels: the volume as its slider shows it; how far the balance is off
// the centre, to either side.
double VolumeLevel(IControlHost& host);
double BalanceLevel(IControlHost& host);

inline constexpr int kPressButtonType = kButtonTwoState | kButtonPixelExact | kButtonActsOnPress;

inline constexpr ControlKindRow kControlKinds[] = {
    {ControlKind::kBackground, PartNaming::kStem, 1, {}, kButtonInert, ControlRole::kGraphic,
     "its place; negative: minus its width/height"},
    {ControlKind::kPointer, PartNaming::kStem, 1, {}, kButtonInert, ControlRole::kGraphic, "unused"},
    {ControlKind::kTimeDisplay, PartNaming::kNumbered, 3, {}, kButtonInert, ControlRole::kLabel,
     "the first cell; negative: minus one glyph"},
    {ControlKind::kPositionSlider, PartNaming::kTrackAndBoxes, 5, {1, 2, 3}, kPressButtonType, ControlRole::kSlider,
     "the track's top-left; negative: nothing subtracted; boxes: see Box numbers"},
    {ControlKind::kVolumeSlider, PartNaming::kTrackAndBoxes, 5, {1, 2, 3}, kPressButtonType, ControlRole::kSlider,
     "the track's top-left; negative: nothing subtracted; boxes: see Box numbers"},
    {ControlKind::kButton, PartNaming::kNumbered, 4, {1, 2, 3}, kButtonOwnerImage, ControlRole::kButton,
     "the button's place; negative: nothing subtracted"},
    {ControlKind::kToggle, PartNaming::kNumbered, 6, {1, 2, 3, 4, 5}, kPressButtonType, ControlRole::kToggleButton,
     "the button's place (the first part's); negative: nothing subtracted"},
    {ControlKind::kReleaseButton, PartNaming::kNumbered, 6, {3, 4, 5}, kPressButtonType, ControlRole::kButton,
     "the button's place (the first part's); negative: nothing subtracted"},
    {ControlKind::kPlayStateMark, PartNaming::kNumbered, 3, {1, 2}, kButtonInert, ControlRole::kGraphic,
     "the mark's place (the first part's); negative: nothing subtracted"},
    {ControlKind::kBars, PartNaming::kStem, 1, {}, kButtonInert, ControlRole::kGraphic,
     "the first picture's place; negative: nothing subtracted"},
    {ControlKind::kClockDigits, PartNaming::kNumbered, 5, {1, 2, 3, 4}, kButtonOwnerImage, ControlRole::kButton,
     "each part at its own place (negative places are not fixed up)"},
    {ControlKind::kText, PartNaming::kNumbered, 2, {1}, kButtonInert, ControlRole::kLabel,
     "the box's top-left; negative: nothing subtracted"},
    {ControlKind::kVisualiser, PartNaming::kNumbered, 2, {1}, kButtonOwnerImage, ControlRole::kGraphic,
     "the box's top-left; negative: nothing subtracted"},
    {ControlKind::kBalanceSlider, PartNaming::kTrackAndBoxes, 5, {1, 2, 3}, kPressButtonType, ControlRole::kSlider,
     "the track's top-left; negative: nothing subtracted; boxes: see Box numbers"},
    {ControlKind::kIndicator, PartNaming::kNumbered, 2, {1}, kButtonInert, ControlRole::kGraphic,
     "the picture's place (the first part's); negative: nothing subtracted"},
    {ControlKind::kBandSlider, PartNaming::kTrackAndBoxes, 5, {1, 2}, kPressButtonType, ControlRole::kSlider,
     "the track's top-left; negative: nothing subtracted; boxes: see Box numbers"},
    {ControlKind::kEqualizerCurve, PartNaming::kNumbered, 3, {1, 2}, kButtonInert, ControlRole::kGraphic,
     "the box's top-left; negative: nothing subtracted"},
    {ControlKind::kPlaylistRows, PartNaming::kNumbered, 2, {1}, kButtonOwnerImage, ControlRole::kLabel,
     "the box's top-left; negative: nothing subtracted"},
};

inline constexpr ControlRow kControlTable[] = {
    {.stem = "#main_window", .kind = ControlKind::kBackground, .doc = "the background, copied as it is"},
    {.stem = "#mousecursor", .kind = ControlKind::kPointer, .doc = "the pointer, drawn at the mouse over the player"},
    {.stem = "#playtime",
     .kind = ControlKind::kTimeDisplay,
     .order = 30,
     .doc = "the time: 1 the position and 2 the length as mm:ss, five glyph cells each; 3 the separator, glyph 11"},
    {.stem = "#volume",
     .kind = ControlKind::kVolumeSlider,
     .order = 22,
     .enabled = IsNotMuted,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Volume"),
     .unitsPerValue = 10,  // percent, 5 % a key
     .step = 5,
     .doc = "the volume slider: its track, then the thumb normal, pressed, disabled; box4 is not drawn. Locked "
            "(the thumb hidden) while muted"},
    {.stem = "#play",
     .kind = ControlKind::kPositionSlider,
     .order = 21,
     .enabled = CanSeek,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Position"),
     .unitsPerValue = 1000,  // seconds, 5 s a key
     .step = 5,
     .doc = "the position slider, as the volume's. Locked until something with a length plays (a radio "
            "station has none)"},
    {.stem = "#btn_play",
     .kind = ControlKind::kButton,
     .order = 1,
     .command = command::kPlayOrResume,
     .enabled = CanPlay,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Play"),
     .doc = "Play: normal, mouse over, held, disabled (or just clicked). Plays or resumes; disabled while "
            "playing or with nothing open"},
    {.stem = "#btn_stop",
     .kind = ControlKind::kButton,
     .order = 2,
     .command = command::kStop,
     .enabled = IsActive,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Stop"),
     .doc = "Stop, as Play; disabled while nothing plays or is paused"},
    {.stem = "#btn_next",
     .kind = ControlKind::kButton,
     .order = 7,
     .command = command::kNextEntry,
     .enabled = CommandEnabled,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Next"),
     .doc = "Next, as Play: the playlist's next entry; disabled after the last unless the playlist repeats"},
    {.stem = "#btn_prev",
     .kind = ControlKind::kButton,
     .order = 8,
     .command = command::kPreviousEntry,
     .enabled = CommandEnabled,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Previous"),
     .doc = "Previous, as Play: the entry before, or the track from its start after 3 seconds of it; disabled "
            "on the first entry unless the playlist repeats"},
    {.stem = "#btn_forward", .kind = ControlKind::kButton, .doc = "read, nothing is built from it"},
    {.stem = "#btn_backward", .kind = ControlKind::kButton, .doc = "read, nothing is built from it"},
    {.stem = "#btn_mute",
     .kind = ControlKind::kToggle,
     .order = 3,
     .command = command::kMute,
     .checked = IsMuted,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Mute"),
     .doc = "Mute: muted normal / over / held, unmuted normal / over / held"},
    {.stem = "#btn_open",
     .kind = ControlKind::kReleaseButton,
     .order = 5,
     .command = command::kOpen,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Open"),
     .doc = "Open: 4 normal, 5 over, 6 over and held; 1 to 3 never drawn"},
    {.stem = "#btn_exit",
     .kind = ControlKind::kButton,
     .order = 6,
     .command = command::kQuit,
     .once = true,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Exit"),
     .doc = "Exit, as Play; ends the player, once"},
    {.stem = "#btn_pause",
     .kind = ControlKind::kButton,
     .order = 4,
     .command = command::kPause,
     .enabled = IsPlaying,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Pause"),
     .doc = "Pause, as Play; enabled while playing"},
    {.stem = "#playstate",
     .kind = ControlKind::kPlayStateMark,
     .order = 9,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Play state"),
     .doc = "the play state: 1 playing, 2 paused, 3 stopped, each drawn at the first part's place"},
    {.stem = "#volume_bars",
     .kind = ControlKind::kBars,
     .order = 10,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Volume"),
     .level = VolumeLevel,
     .doc = "the volume's picture: the rectangle, or one of the rectangles of its size below it down to the "
            "picture's bottom edge, the first for silence and the last for full volume"},
    {.stem = "#btn_repeat",
     .kind = ControlKind::kToggle,
     .order = 11,
     .command = command::kOptionRepeat,
     .checked = CommandChecked,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Repeat"),
     .doc = "Repeat, as Mute: on normal / over / held, off normal / over / held; repeats the playlist"},
    {.stem = "#btn_playlist",
     .kind = ControlKind::kToggle,
     .order = 12,
     .command = command::kPlaylistWindow,
     .checked = CommandChecked,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Playlist"),
     .doc = "Playlist, as Mute: on while the playlist window shows; shows or hides it"},
    {.stem = "#clock",
     .kind = ControlKind::kClockDigits,
     .order = 13,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Time"),
     .doc = "the time as classic players show it: 1 the minus sign, 2 to 5 the tens and ones of minutes and of "
            "seconds, each glyph 0 of a strip of ten digits; a leading zero of the minutes is left out, nothing "
            "shows while nothing plays, and a click switches between the time played and the time left (with "
            "the minus sign)"},
    {.stem = "#play_bar",
     .kind = ControlKind::kPlayStateMark,
     .order = 14,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Position"),
     .doc = "a picture of the play state, as #playstate: 1 playing, 2 paused, 3 stopped (classic skins show their "
            "position bar only while something plays or is paused)"},
    {.stem = "#title",
     .kind = ControlKind::kText,
     .order = 15,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Title"),
     .text = TitleOf,
     .doc = "what plays, \"1. Artist - Title (3:20)\": 1 the box (its picture is drawn under the text), 2 the "
            "font, 31 x 3 glyphs as a classic text.bmp lays them out; text wider than the box scrolls"},
    {.stem = "#visualiser",
     .kind = ControlKind::kVisualiser,
     .order = 16,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Visualiser"),
     .doc = "a picture of what plays: 1 the box (drawn under it), 2 its 24 colours side by side as a classic "
            "viscolor.txt orders them; bars of the spectrum, then an oscilloscope, then nothing, a click for the "
            "next; nothing while nothing plays"},
    {.stem = "#balance",
     .kind = ControlKind::kBalanceSlider,
     .order = 23,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Balance"),
     .unitsPerValue = 5,  // percent to either side, 10 % a key
     .step = 10,
     .valueOrigin = -100,
     .doc = "the balance slider, as the volume's: the left channel alone at the start, both in the middle, the right "
            "alone at the end"},
    {.stem = "#balance_bars",
     .kind = ControlKind::kBars,
     .order = 17,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Balance"),
     .level = BalanceLevel,
     .doc = "the balance's picture, as #volume_bars: the first for the centre, the last for one channel alone"},
    {.stem = "#mono",
     .kind = ControlKind::kIndicator,
     .order = 18,
     .checked = IsMono,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Mono"),
     .doc = "1 off, 2 on while what plays has one channel"},
    {.stem = "#stereo",
     .kind = ControlKind::kIndicator,
     .order = 19,
     .checked = IsStereo,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Stereo"),
     .doc = "1 off, 2 on while what plays has two channels or more"},
    {.stem = "#bitrate",
     .kind = ControlKind::kText,
     .order = 20,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Bit rate"),
     .text = BitRateOf,
     .doc = "the bit rate of what plays in kbit/s, three characters in a font as #title's (\" 64\", \"128\"; from "
            "1000 on hundreds and H: \"14H\"); blank while nothing plays"},
    {.stem = "#samplerate",
     .kind = ControlKind::kText,
     .order = 21,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Sample rate"),
     .text = SampleRateOf,
     .doc = "the sample rate of what plays in kHz, two characters in a font as #title's (\"44\"); blank while nothing "
            "plays"},
    {.stem = "#stream_info",
     .kind = ControlKind::kText,
     .order = 22,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Stream"),
     .text = StreamInfoOf,
     .doc = "the format of what plays in words, \"128 kbit/s, 44 kHz, stereo\", in a font as #title's; blank while "
            "nothing plays"},
    {.stem = "#btn_equalizer",
     .kind = ControlKind::kToggle,
     .order = 24,
     .command = command::kEqualizerWindow,
     .enabled = CommandEnabled,
     .checked = CommandChecked,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Equalizer"),
     .doc = "Equalizer, as Mute: on while the player's equalizer window (#equalizer) shows; shows or hides it"},
    {.stem = "#btn_shade",
     .kind = ControlKind::kButton,
     .order = 25,
     .command = command::kShade,
     .enabled = CommandEnabled,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Shade"),
     .doc = "Shade, as Play: the main window in its shaded form (#shaded), or back"},
    {.stem = "#eq_on",
     .kind = ControlKind::kToggle,
     .order = 26,
     .command = command::kEqualizerOn,
     .checked = CommandChecked,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Equalizer on"),
     .doc = "On, as Mute: on while the equalizer is; turns it on or off"},
    {.stem = "#eq_auto",
     .kind = ControlKind::kToggle,
     .order = 27,
     .command = command::kEqualizerAuto,
     .checked = CommandChecked,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Automatic presets"),
     .doc = "Auto, as Mute: on while each file that opens takes the user's preset of its name, when there is one"},
    {.stem = "#eq_presets",
     .kind = ControlKind::kButton,
     .order = 28,
     .command = command::kEqualizerPresets,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Presets"),
     .doc = "Presets, as Play: the menu of the equalizer's presets"},
    {.stem = "#eq_close",
     .kind = ControlKind::kButton,
     .order = 29,
     .command = command::kEqualizerWindow,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Close"),
     .doc = "Close, as Play: hides the equalizer window"},
    {.stem = "#eq_curve",
     .kind = ControlKind::kEqualizerCurve,
     .order = 31,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Equalizer curve"),
     .doc = "the equalizer's gains: 1 the box (drawn under it), 2 a column of colours, one for each row of the box "
            "from the top, in which the curve through the bands is drawn, 3 the line drawn at the preamp's gain"},
    {.stem = "#eq_preamp",
     .kind = ControlKind::kBandSlider,
     .order = 32,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Preamp"),
     .unitsPerValue = 10,  // dB, 1 dB a key
     .valueOrigin = -12,
     .index = -1,
     .doc = "the equalizer's preamp, a vertical slider: +12 dB at the top, -12 dB at the bottom. The track is the "
            "first of a column of pictures of its size down to its picture's bottom edge, as #volume_bars: the first "
            "for -12 dB, the last for +12 dB; box1 and box2 the thumb, normal and pressed; box1's x, y where the "
            "thumb's centre is at the top, box2's x how far down it runs"},
    {.stem = "#eq_60",
     .kind = ControlKind::kBandSlider,
     .order = 33,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "60 Hz"),
     .unitsPerValue = 10,
     .valueOrigin = -12,
     .index = 0,
     .doc = "the equalizer's 60 Hz band, as #eq_preamp"},
    {.stem = "#eq_170",
     .kind = ControlKind::kBandSlider,
     .order = 34,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "170 Hz"),
     .unitsPerValue = 10,
     .valueOrigin = -12,
     .index = 1,
     .doc = "the equalizer's 170 Hz band, as #eq_preamp"},
    {.stem = "#eq_310",
     .kind = ControlKind::kBandSlider,
     .order = 35,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "310 Hz"),
     .unitsPerValue = 10,
     .valueOrigin = -12,
     .index = 2,
     .doc = "the equalizer's 310 Hz band, as #eq_preamp"},
    {.stem = "#eq_600",
     .kind = ControlKind::kBandSlider,
     .order = 36,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "600 Hz"),
     .unitsPerValue = 10,
     .valueOrigin = -12,
     .index = 3,
     .doc = "the equalizer's 600 Hz band, as #eq_preamp"},
    {.stem = "#eq_1k",
     .kind = ControlKind::kBandSlider,
     .order = 37,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "1 kHz"),
     .unitsPerValue = 10,
     .valueOrigin = -12,
     .index = 4,
     .doc = "the equalizer's 1 kHz band, as #eq_preamp"},
    {.stem = "#eq_3k",
     .kind = ControlKind::kBandSlider,
     .order = 38,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "3 kHz"),
     .unitsPerValue = 10,
     .valueOrigin = -12,
     .index = 5,
     .doc = "the equalizer's 3 kHz band, as #eq_preamp"},
    {.stem = "#eq_6k",
     .kind = ControlKind::kBandSlider,
     .order = 39,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "6 kHz"),
     .unitsPerValue = 10,
     .valueOrigin = -12,
     .index = 6,
     .doc = "the equalizer's 6 kHz band, as #eq_preamp"},
    {.stem = "#eq_12k",
     .kind = ControlKind::kBandSlider,
     .order = 40,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "12 kHz"),
     .unitsPerValue = 10,
     .valueOrigin = -12,
     .index = 7,
     .doc = "the equalizer's 12 kHz band, as #eq_preamp"},
    {.stem = "#eq_14k",
     .kind = ControlKind::kBandSlider,
     .order = 41,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "14 kHz"),
     .unitsPerValue = 10,
     .valueOrigin = -12,
     .index = 8,
     .doc = "the equalizer's 14 kHz band, as #eq_preamp"},
    {.stem = "#eq_16k",
     .kind = ControlKind::kBandSlider,
     .order = 42,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "16 kHz"),
     .unitsPerValue = 10,
     .valueOrigin = -12,
     .index = 9,
     .doc = "the equalizer's 16 kHz band, as #eq_preamp"},
    {.stem = "#btn_shuffle",
     .kind = ControlKind::kToggle,
     .order = 10,  // before Repeat, which classic skins draw over its last column
     .command = command::kOptionShuffle,
     .checked = CommandChecked,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Shuffle"),
     .doc = "Shuffle, as Mute: on while the playlist plays in a shuffled order; turns it on or off"},
    {.stem = "#pl_rows",
     .kind = ControlKind::kPlaylistRows,
     .order = 44,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Playlist entries"),
     .doc = "the playlist's entries, one a 13-pixel row from the box's top, \"1. Artist - Title\" and the length at "
            "the right: 1 the box (drawn under them), 2 three colours side by side, an entry's text, the playing "
            "entry's and the selected entry's background. The rows move to keep the current entry in view, and it "
            "becomes the selected one; a click selects an entry, a second click on it within half a second plays it; "
            "Up and Down move the selection, Enter plays it, Delete removes it; the wheel moves the rows three "
            "entries a notch"},
    {.stem = "#pl_close",
     .kind = ControlKind::kButton,
     .order = 45,
     .command = command::kPlaylistEditor,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Close"),
     .doc = "Close, as Play: hides the playlist editor"},
    {.stem = "#pl_times",
     .kind = ControlKind::kText,
     .order = 47,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Lengths"),
     .text = PlaylistTimesOf,
     .doc = "the length of what is open and of the whole playlist, \"3:20/45:10\", in a font as #title's"},
    {.stem = "#pl_time",
     .kind = ControlKind::kText,
     .order = 48,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Time"),
     .text = PlaylistPositionOf,
     .doc = "the position of what plays, \" 3:20\", in a font as #title's; blank while nothing plays"},
    {.stem = "#btn_editor",
     .kind = ControlKind::kToggle,
     .order = 46,
     .command = command::kPlaylistEditor,
     .enabled = CommandEnabled,
     .checked = CommandChecked,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Playlist editor"),
     .doc = "Playlist editor, as Mute: on while the player's playlist editor (#playlist) shows; shows or hides it"},
    {.stem = "#pl_add",
     .kind = ControlKind::kButton,
     .order = 49,
     .command = command::kAddToPlaylist,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Add files"),
     .doc = "Add, as Play: adds files to the playlist"},
    {.stem = "#pl_list",
     .kind = ControlKind::kButton,
     .order = 50,
     .command = command::kOpen,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Open list"),
     .doc = "List, as Play: opens a playlist or files in place of the playlist"},
    {.stem = "#pl_prev",
     .kind = ControlKind::kButton,
     .order = 51,
     .command = command::kPreviousEntry,
     .enabled = CommandEnabled,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Previous"),
     .doc = "the playlist editor's Previous, as #btn_prev"},
    {.stem = "#pl_play",
     .kind = ControlKind::kButton,
     .order = 52,
     .command = command::kPlayOrResume,
     .enabled = CanPlay,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Play"),
     .doc = "the playlist editor's Play, as #btn_play"},
    {.stem = "#pl_pause",
     .kind = ControlKind::kButton,
     .order = 53,
     .command = command::kPause,
     .enabled = IsPlaying,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Pause"),
     .doc = "the playlist editor's Pause, as #btn_pause"},
    {.stem = "#pl_stop",
     .kind = ControlKind::kButton,
     .order = 54,
     .command = command::kStop,
     .enabled = IsActive,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Stop"),
     .doc = "the playlist editor's Stop, as #btn_stop"},
    {.stem = "#pl_next",
     .kind = ControlKind::kButton,
     .order = 55,
     .command = command::kNextEntry,
     .enabled = CommandEnabled,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Next"),
     .doc = "the playlist editor's Next, as #btn_next"},
    {.stem = "#pl_eject",
     .kind = ControlKind::kButton,
     .order = 56,
     .command = command::kOpen,
     .name = QT_TRANSLATE_NOOP("PlayerControls", "Open"),
     .doc = "the playlist editor's Open, as Play: opens a file or a playlist"},
};

inline constexpr int kControlCount = static_cast<int>(std::size(kControlTable));

constexpr const ControlKindRow& KindOf(const ControlRow& row) {
  for (const ControlKindRow& kind : kControlKinds)
    if (kind.kind == row.kind) return kind;
  return kControlKinds[0];
}

// How many parts the whole table names.
constexpr int CountParts() {
  int count = 0;
  for (const ControlRow& row : kControlTable) count += KindOf(row).parts;
  return count;
}

// The row whose part names start with stem; null for none.
const ControlRow* FindControl(std::string_view stem);
// Index of the row's first part in the part table (skin/part_record.h).
int FirstPartOf(const ControlRow& row);
// The name of the row's part at offset (0 the first).
std::string PartNameOf(const ControlRow& row, int offset);
