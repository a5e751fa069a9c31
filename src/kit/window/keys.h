// The keys of WM_KEYDOWN: wParam is the key's virtual-key number (the
// values below; letters and digits are their capital ASCII codes), lParam
// the modifiers held (kKey* bits) and whether the key repeats while held.
// WM_MOUSEWHEEL: the high word of wParam is the signed distance the wheel
// turned, kWheelNotch per notch, positive away from the user.
#pragma once

#include "kit/window/messages.h"

constexpr UINT WM_MOUSEWHEEL = 0x020A;
constexpr int kWheelNotch = 120;

constexpr int VK_TAB = 0x09;
constexpr int VK_RETURN = 0x0D;
constexpr int VK_PAUSE = 0x13;
constexpr int VK_ESCAPE = 0x1B;
constexpr int VK_SPACE = 0x20;
constexpr int VK_PRIOR = 0x21;  // Page Up
constexpr int VK_NEXT = 0x22;   // Page Down
constexpr int VK_END = 0x23;
constexpr int VK_HOME = 0x24;
constexpr int VK_LEFT = 0x25;
constexpr int VK_UP = 0x26;
constexpr int VK_RIGHT = 0x27;
constexpr int VK_DOWN = 0x28;
constexpr int VK_DELETE = 0x2E;
constexpr int VK_APPS = 0x5D;  // the Menu key
constexpr int VK_F10 = 0x79;
constexpr int VK_VOLUME_MUTE = 0xAD;
constexpr int VK_VOLUME_DOWN = 0xAE;
constexpr int VK_VOLUME_UP = 0xAF;
constexpr int VK_MEDIA_NEXT_TRACK = 0xB0;
constexpr int VK_MEDIA_PREV_TRACK = 0xB1;
constexpr int VK_MEDIA_STOP = 0xB2;
constexpr int VK_MEDIA_PLAY_PAUSE = 0xB3;

constexpr LPARAM kKeyShift = 1;
constexpr LPARAM kKeyControl = 2;
constexpr LPARAM kKeyAlt = 4;
constexpr LPARAM kKeyModifiers = kKeyShift | kKeyControl | kKeyAlt;
constexpr LPARAM kKeyRepeat = 8;  // an automatic repeat of a held key
