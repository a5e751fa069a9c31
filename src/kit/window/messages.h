// The message vocabulary of the main window and the playlist window: the
// kit defines the identifiers with the values the program relies on. The
// WM_COMMAND identifiers are in kit/window/commands.h.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

class CWindow;

using HWND = CWindow*;
using UINT = unsigned int;
using WPARAM = std::uintptr_t;
using LPARAM = std::intptr_t;
using LRESULT = std::intptr_t;

constexpr UINT WM_DESTROY = 0x0002;
constexpr UINT WM_MOVE = 0x0003;  // the window moved on the screen
constexpr UINT WM_SIZE = 0x0005;
constexpr UINT WM_PAINT = 0x000F;
constexpr UINT WM_CLOSE = 0x0010;
constexpr UINT WM_ACTIVATEAPP = 0x001C;
constexpr UINT WM_KEYDOWN = 0x0100;
constexpr UINT WM_COMMAND = 0x0111;
constexpr UINT WM_TIMER = 0x0113;
constexpr UINT WM_MOUSEMOVE = 0x0200;
constexpr UINT WM_LBUTTONDOWN = 0x0201;
constexpr UINT WM_LBUTTONUP = 0x0202;
constexpr UINT WM_RBUTTONDOWN = 0x0204;
constexpr UINT WM_RBUTTONUP = 0x0205;
constexpr UINT WM_CAPTURECHANGED = 0x0215;
constexpr UINT WM_DROPFILES = 0x0233;
constexpr UINT WM_USER = 0x0400;

// Private messages of the main window: present and update one frame.
constexpr UINT WM_APP_PRESENT = WM_USER + 100;  // 1124
constexpr UINT WM_APP_UPDATE = WM_USER + 101;   // 1125
// Track information read on the tag reader's worker waits for the UI
// thread (kit/tags/tag_reader.h).
constexpr UINT WM_APP_TAGS_READ = WM_USER + 102;  // 1126
// Names a worker has expanded into playlist entries are ready.
constexpr UINT WM_APP_NAMES_EXPANDED = WM_USER + 103;

// Private messages of the playlist window.
constexpr UINT WM_PLAYLIST_SHOW_NEW = WM_USER + 200;  // 1224: flush the pending names
constexpr UINT WM_PLAYLIST_CLEAR = WM_USER + 201;     // 1225: empty the list view
constexpr UINT WM_PLAYLIST_NEXT = WM_USER + 202;      // 1226: wParam = repeat the list
constexpr UINT WM_PLAYLIST_NOTHING = WM_USER + 203;   // 1227
constexpr UINT WM_PLAYLIST_REBUILD = WM_USER + 204;   // 1228: list view := entries

// ShowWindow commands.
constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_MINIMIZE = 6;
constexpr int SW_SHOWNA = 8;
constexpr int SW_RESTORE = 9;

constexpr int IDCANCEL = 2;

// Mouse positions and the low and high words of a message parameter.
inline int LOWORD(WPARAM v) { return static_cast<int>(v & 0xFFFF); }
inline int HIWORD(WPARAM v) { return static_cast<int>((v >> 16) & 0xFFFF); }
inline LPARAM MAKELPARAM(int low, int high) {
  return static_cast<LPARAM>((static_cast<std::uint32_t>(high & 0xFFFF) << 16) | (low & 0xFFFF));
}

// WM_DROPFILES: wParam points to the dropped files, valid during the call.
struct DropFiles {
  std::vector<std::string> names;  // in the drop's order, local paths
  bool append = false;             // added to the playlist, as a drop onto the list is
};
