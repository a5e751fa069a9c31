// A player assembled headless from the fixture skin, driven frame by frame.
#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "fake_app.h"
#include "fixture_player.h"
#include "skin/player.h"

class PlayerTest : public ::testing::Test {
 protected:
  void SetUp() override { fixture::WritePlayer(folder); }

  // Builds the player; false when Init fails.
  bool Start() {
    player = std::make_unique<CPlayer>(&app, [this](CPlayer*) {
      auto made = std::make_unique<FakePlayerWindow>();
      window = made.get();
      return made;
    });
    return player->Init();
  }

  // One frame: the mouse is polled, then the player draws into the frame.
  void Frame(int x = -1, int y = -1, bool left = false) {
    app.Mouse(x, y, left);
    frame.CreateSurface(player->windowRect.right, player->windowRect.bottom);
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
  FakeApp app;
  RecordingMedia media;
  FakePlayerWindow* window = nullptr;
  std::unique_ptr<CPlayer> player;
  CDIB32 frame;
};
