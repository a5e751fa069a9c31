// A file that fails to open, through the headless player with the real
// media back ends: the file that played before went with its back end, so
// the player is left with nothing open. Play starts nothing, Stop enables
// nothing, and the next good file plays.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>

#include "damaged_media.h"
#include "kit/app/headless_app.h"
#include "playback_helpers.h"
#include "skin/fixture_player.h"
#include "skin/transport_state.h"
#include "support/scoped_environment.h"

namespace {

struct Case {
  const char* name;
  const char* file;  // written with text in it: no media
  bool graph;
};

class FailedOpen : public testing::TestWithParam<Case> {
 protected:
  void SetUp() override {
    if (!GetParam().graph) noGraph_ = std::make_unique<ScopedEnvironment>("BRAMBLE_NO_GRAPH", "1");
    fixture::WritePlayer(folder_);
  }

  // Opens the file and plays it until its position moves.
  void PlayGood(CPlayer& player) {
    ASSERT_EQ(player.Open(good_.c_str()), 0) << good_;
    player.Stop();
    ASSERT_EQ(player.Play(), 0);
    EXPECT_TRUE(playback::WaitFor([&] { return player.Transport().GetPlayback().position > 100; }, 3000));
  }

  std::unique_ptr<ScopedEnvironment> noGraph_;
  SkinTestFolder folder_;
  const std::string good_ = damaged::MakeGood("wav", folder_.Path(), "good.wav");
};

TEST_P(FailedOpen, LeavesNothingOpenAndPlayStartsNothing) {
  CHeadlessApp app;
  CPlayer player(&app, nullptr);
  ASSERT_TRUE(player.Init());
  PlayGood(player);
  const std::string broken = folder_.Path(GetParam().file);
  std::ofstream(broken) << "not a sound\n";

  EXPECT_EQ(player.Open(broken.c_str()), -1);
  EXPECT_EQ(TransportOf(player), kNothingOpened);
  EXPECT_FALSE(player.Transport().GetPlayback().fileOpened);
  EXPECT_TRUE(app.IsRedrawEachTurn());
  EXPECT_EQ(player.Play(), -1);
  EXPECT_FALSE(player.Transport().IsActive());
  EXPECT_EQ(TransportOf(player), kNothingOpened);
  EXPECT_TRUE(app.IsRedrawEachTurn());  // the loop keeps drawing the face
  player.Stop();
  EXPECT_EQ(TransportOf(player), kNothingOpened);
  EXPECT_EQ(player.Transport().GetPlayback().position, 0);

  PlayGood(player);
  EXPECT_EQ(TransportOf(player), kPlaying);
}

INSTANTIATE_TEST_SUITE_P(Files, FailedOpen,
                         testing::Values(Case{"TextAsWaveThroughTheGraph", "broken.wav", true},
                                         Case{"TextAsWaveWithoutTheGraph", "broken.wav", false},
                                         Case{"NoBackEndWithoutTheGraph", "broken.mp4", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
