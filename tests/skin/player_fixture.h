// A player assembled headless from the fixture skin, driven frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "fixture_player.h"
#include "kit/app/headless_app.h"
#include "player_doubles.h"
#include "skin/player.h"

class PlayerTest : public ::testing::Test {
 protected:
  PlayerTest() {
    app.Window().AddHook(&hook);
    app.GetMouse().SetGuardTime(0);
    app.GetMouse().Poll();
  }
  void SetUp() override { fixture::WritePlayer(folder); }

  // Builds the player; false when Init fails.
  bool Start() {
    player = std::make_unique<CPlayer>(&app, [this](CPlayer* built) { return MakeWindow(built); });
    return player->Init();
  }
  // The player's window: a fake one, unless a suite brings the real one.
  virtual std::unique_ptr<IPlayerWindow> MakeWindow(CPlayer*) {
    auto made = std::make_unique<FakePlayerWindow>();
    window = made.get();
    return made;
  }

  // One frame: the mouse is polled, then the player draws into the frame.
  void Frame(int x = -1, int y = -1, bool left = false) {
    CMouseEx& mouse = app.GetMouse();
    mouse.OnMove(x, y);
    if (left != leftHeld_) mouse.OnButton(CMouseEx::kLeft, left);
    leftHeld_ = left;
    mouse.Poll();
    frame.CreateSurface(player->Skin().GetWindowRect().right, player->Skin().GetWindowRect().bottom);
    player->Update(&frame);
  }

  void OpenAndPlay(int length = 10000, bool video = false) {
    media.state->length = length;
    media.state->video = video;
    ASSERT_EQ(player->Open("song.wav"), 0);
    player->Stop();
    ASSERT_EQ(player->Play(), 0);
  }

  std::uint32_t Pixel(int x, int y) const { return frame.GetPixel(x, y) & 0xFFFFFF; }

  SkinTestFolder folder;
  CHeadlessApp app;
  RecordingHook hook;  // the main window's messages
  RecordingMedia media;
  FakePlayerWindow* window = nullptr;
  std::unique_ptr<CPlayer> player;
  CDIB32 frame;

 private:
  bool leftHeld_ = false;
};
