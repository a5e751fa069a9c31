// The command numbers of the main window's WM_COMMAND vocabulary that the
// player window handles or sends, and the playlist window's private
// messages.
#pragma once

#include "kit/window/messages.h"

namespace command {

constexpr int kVersion = 10001;
constexpr int kExit = 10002;
constexpr int kPlay = 10201;
constexpr int kStop = 10202;
constexpr int kOpen = 10203;
constexpr int kSavePlaylist = 10204;
constexpr int kAddToPlaylist = 10205;
constexpr int kWindowMode = 10301;
constexpr int kDesktopMode = 10302;
constexpr int kMinimize = 10303;
constexpr int kFullScreenBase = 10308;  // + display mode 2, 3 or 4
constexpr int kFullScreen320 = 10310;
constexpr int kFullScreen640 = 10311;
constexpr int kFullScreen800 = 10312;
constexpr int kPlaylistWindow = 10400;
constexpr int kOptionLoop = 10501;
constexpr int kOptionResize = 10502;
constexpr int kOptionAspect = 10503;
constexpr int kOptionRepeat = 10504;
constexpr int kPlayCurrent = 10600;
constexpr int kSkinImage = 20000;
constexpr int kPlayerBase = 30000;  // + index in the player list
constexpr int kPlayerEnd = 40000;   // first id past the player range
constexpr int kVxaTool = 40000;
constexpr int kRemoveFromList = 1211;  // the playlist's context menu

}  // namespace command

// Messages of the playlist window.
constexpr UINT WM_PLAYLIST_SHOW_NEW = WM_USER + 200;  // 1224: flush the pending names
constexpr UINT WM_PLAYLIST_CLEAR = WM_USER + 201;     // 1225: empty the list view
constexpr UINT WM_PLAYLIST_NEXT = WM_USER + 202;      // 1226: wParam = repeat the list
constexpr UINT WM_PLAYLIST_NOTHING = WM_USER + 203;   // 1227
constexpr UINT WM_PLAYLIST_REBUILD = WM_USER + 204;   // 1228: list view := entries
