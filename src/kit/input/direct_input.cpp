/*
 * Events write live_ and pressedSincePoll_, Poll merges the two into held_, and IsKeyPressed reads
 * held_ alone. Each keyboard enters itself in a process-wide list when constructed and leaves it
 * when destroyed, and the broadcasts walk that list.
 */
#include "kit/input/direct_input.h"

#include <algorithm>
#include <vector>

namespace {
std::vector<CDirectInput*>& Keyboards() {
  // Being local to the function, the list exists before the first keyboard registers, even one
  // constructed during static initialisation.
  static std::vector<CDirectInput*> keyboards;
  return keyboards;
}
bool InRange(int code) { return code >= 0 && code < CDirectInput::kKeyCount; }
}  // namespace

CDirectInput::CDirectInput() { Keyboards().push_back(this); }

CDirectInput::~CDirectInput() {
  auto& keyboards = Keyboards();
  keyboards.erase(std::remove(keyboards.begin(), keyboards.end(), this), keyboards.end());
}

void CDirectInput::OnKey(int code, bool down) {
  if (!InRange(code)) return;
  live_[code] = down;
  if (down) pressedSincePoll_[code] = true;
}

void CDirectInput::ReleaseAll() {
  // held_ is cleared as well, so keys read as up at once rather than after the next Poll.
  live_.fill(false);
  pressedSincePoll_.fill(false);
  held_.fill(false);
}

void CDirectInput::Poll() {
  for (int code = 0; code < kKeyCount; ++code) held_[code] = live_[code] || pressedSincePoll_[code];
  pressedSincePoll_.fill(false);
}

bool CDirectInput::IsKeyPressed(int code) const { return InRange(code) && held_[code]; }

void CDirectInput::BroadcastKey(int code, bool down) {
  for (CDirectInput* keyboard : Keyboards()) keyboard->OnKey(code, down);
}

void CDirectInput::BroadcastReleaseAll() {
  for (CDirectInput* keyboard : Keyboards()) keyboard->ReleaseAll();
}
