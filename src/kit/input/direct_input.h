// CDirectInput: the polled keyboard. Keys are numbered with the PC scan
// codes the skins' key maps were written for (left Alt 56, right Alt 184,
// F4 62, ...). The platform feeds key edges as they happen (OnKey); Poll,
// once per frame-loop turn, latches the state the key map reads. A key
// pressed and released between two polls still reads as held for one
// poll, so a quick tap is never lost.
//
// Every live keyboard receives the platform's key events (see
// qt_key_source.h). UI thread only.
#pragma once

#include <array>
#include <cstdint>

class CDirectInput {
 public:
  static constexpr int kKeyCount = 256;

  CDirectInput();
  ~CDirectInput();
  CDirectInput(const CDirectInput&) = delete;
  CDirectInput& operator=(const CDirectInput&) = delete;

  // Platform side.
  void OnKey(int code, bool down);
  void ReleaseAll();  // the application lost the keyboard (deactivated)

  void Poll();
  bool IsKeyPressed(int code) const;  // held at the last poll

  // Feeds every live keyboard.
  static void BroadcastKey(int code, bool down);
  static void BroadcastReleaseAll();

 private:
  std::array<bool, kKeyCount> live_{};
  std::array<bool, kKeyCount> pressedSincePoll_{};
  std::array<bool, kKeyCount> held_{};
};
