// CWinHook: one link of a window's message chain. Hooks are called in the
// order they were added; a non-zero result ends the chain for that message.
#pragma once

#include "kit/window/messages.h"

class CWinHook {
 public:
  virtual ~CWinHook() = default;
  virtual LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) = 0;
};
