// The WM_COMMAND vocabulary of the main window: the popup menu, the skin's
// buttons, the keys, the playlist window and the player all send these
// identifiers, and the player window's command table (ui/command_table.h)
// gives each its handler. The values are the ones skins, tools and the
// playlist window rely on.
#pragma once

namespace command {

constexpr int kVersion = 10001;
constexpr int kExit = 10002;
constexpr int kPlay = 10201;
constexpr int kStop = 10202;
constexpr int kOpen = 10203;
constexpr int kSavePlaylist = 10204;
constexpr int kAddToPlaylist = 10205;
constexpr int kOpenFolder = 10206;     // a folder's playable files become the playlist
constexpr int kOpenLocation = 10207;   // a stream's or a playlist's address, typed in
constexpr int kWindowMode = 10301;
constexpr int kDesktopMode = 10302;
constexpr int kMinimize = 10303;
constexpr int kFullScreenBase = 10308;  // + display mode 2, 3 or 4
constexpr int kFullScreen320 = 10310;
constexpr int kFullScreen640 = 10311;
constexpr int kFullScreen800 = 10312;
constexpr int kPlaylistWindow = 10400;
constexpr int kOptionLoop = 10501;    // repeat the track
constexpr int kOptionResize = 10502;  // fit the movie to the window
constexpr int kOptionAspect = 10503;  // keep the movie's aspect ratio
constexpr int kOptionRepeat = 10504;  // repeat the playlist
constexpr int kOptionShuffle = 10505; // play the playlist in a shuffled order
constexpr int kOptionResume = 10506;  // a start without files plays on where the last run was
constexpr int kPlayCurrent = 10600;   // open and play the playlist's current file
constexpr int kSkinImage = 20000;
constexpr int kPlayerGallery = 20010;  // the window of every player's preview
constexpr int kPlayerBase = 30000;  // + index in the player list
constexpr int kPlayerEnd = 40000;   // first id past the player range
constexpr int kVxaTool = 40000;
constexpr int kRemoveFromList = 1211;  // the playlist's context menu

// The playlist window's own editing commands.
constexpr int kRemoveMissing = 1212;   // the entries whose files are gone
constexpr int kSortByTitle = 1213;
constexpr int kSortByArtist = 1214;
constexpr int kSortByFileName = 1215;
constexpr int kSortByLength = 1216;
constexpr int kReverseOrder = 1217;
constexpr int kPlayFocused = 1218;     // Enter: the focused entry plays

// The keys' and the media keys' own commands (not in the menu).
constexpr int kPlayPause = 10701;     // pause what plays, else play or resume
constexpr int kPause = 10702;         // pause what plays
constexpr int kNextEntry = 10703;     // the playlist's next entry
constexpr int kPreviousEntry = 10704; // the track from its start, or the entry before
constexpr int kSeekForward = 10705;   // 5 s on
constexpr int kSeekBack = 10706;      // 5 s back
constexpr int kVolumeUp = 10707;      // a twentieth of the volume slider's range up
constexpr int kVolumeDown = 10708;    // and down
constexpr int kMute = 10709;          // mute or unmute, as the Mute button does
constexpr int kPopupMenu = 10710;     // the popup menu, as a right click opens it

// The recent files: the menu's items, the most recent first, and "Clear".
constexpr int kRecentFile = 10800;     // + index, below kRecentFileEnd
constexpr int kRecentFileEnd = 10810;
constexpr int kClearRecentFiles = 10810;
constexpr int kPlayOrResume = 10711;  // play or resume; with nothing open, the playlist's current entry
constexpr int kQuit = 10712;          // end the frame loop, and so the program (the Exit button)
// The sound for every file.
constexpr int kEqualizer = 10713;         // the equalizer's dialog
constexpr int kReplayGainOff = 10714;     // + ReplayGainMode: off, track, album
constexpr int kReplayGainTrack = 10715;
constexpr int kReplayGainAlbum = 10716;
// A player's skinned windows beside the main one, and its shaded form.
constexpr int kEqualizerWindow = 10901;   // show or hide the skin's equalizer window
constexpr int kEqualizerOn = 10902;       // the equalizer on or off
constexpr int kEqualizerAuto = 10903;     // each file played with its own preset, when it has one
constexpr int kEqualizerPresets = 10904;  // the menu of the equalizer's presets
constexpr int kShade = 10905;             // the main window in its shaded form, or back
constexpr int kPlaylistEditor = 10906;    // show or hide the skin's playlist editor
constexpr int kOutputBase = 50000;  // the default output, then + index in the output list
constexpr int kOutputEnd = 50100;   // first id past the output range

}  // namespace command
