// The skin's buttons on the real player and its window: each click or
// press goes through the command table and does what the button says.
#include <functional>

#include "kit/text/translated_text.h"
#include "kit/window/commands.h"
#include "media/media.h"
#include "ui/playlist.h"
#include "real_player_fixture.h"

namespace {

using namespace fixture;

// Table-driven clicks on the fixture skin, with a few single tests for what one click cannot show.
// A row's before puts the player in a state, the parameterized test clicks at the row's corner,
// and its after reads the result from the player, the fake media back end, the scripted dialogs or
// the app. Click delivers the window's posted messages after each frame, so a command has run by
// the time after looks. Rows about the playlist share Playing to fill it and PlaysEntry to check
// it.
struct ButtonCase {
  const char* name;
  int x, y;
  std::function<void(RealPlayerTest&)> before;
  std::function<void(RealPlayerTest&)> after;  // what a click did
};

class SkinButtonTest : public RealPlayerTest, public testing::WithParamInterface<ButtonCase> {};

// ASSERT_EQ leaves only this helper: if the open fails, the test is marked failed but still goes
// on to the click.
void Opened(RealPlayerTest& t) { ASSERT_EQ(t.player->Open("song.wav"), 0); }

// a.wav, b.wav and c.wav (a minute each) in the playlist, the one at
// current playing.
void Playing(RealPlayerTest& t, int current, bool repeat = false) {
  // A length above zero makes these tracks with a start to go back to. With 0, as for a station,
  // Previous would go to the entry before even at 4000 ms.
  t.media.state->length = 60000;
  CPlaylist& playlist = t.window_->GetPlaylist();
  for (const char* name : {"a.wav", "b.wav", "c.wav"}) playlist.AddToPlaylist(name);
  *t.player->GetOption(command::kOptionRepeat) = repeat;
  // Entries count from 0, so current 1 plays b.wav and 2 the last one.
  playlist.PlayEntry(current);
}

// The entry that plays now, and that the button looked enabled before.
void PlaysEntry(RealPlayerTest& t, int index) {
  EXPECT_EQ(t.window_->GetPlaylist().CurrentIndex(), index);
  const std::string path = t.player->Transport().GetPlayback().path;
  // The path may carry a folder, so only its last five characters count: index 2 gives 'a' + 2,
  // hence "c.wav". With a path shorter than five the subtraction wraps and substr throws, which
  // also fails the test.
  EXPECT_EQ(path.substr(path.size() - 5), std::string(1, char('a' + index)) + ".wav");
  // This tells a disabled button from one that acted: CTransport's Next after the last entry,
  // without repeat, stops the player and leaves the index as it was.
  EXPECT_TRUE(t.player->Transport().GetTransport().IsPlaying());
}

TEST_P(SkinButtonTest, ClickDoesWhatTheButtonSays) {
  const ButtonCase& c = GetParam();
  // Rows with {} have an empty std::function, and calling that would throw.
  if (c.before) c.before(*this);
  // The row holds the button's corner; 4 pixels in from it on both axes lies on the button.
  Click(c.x + 4, c.y + 4);
  c.after(*this);
}

INSTANTIATE_TEST_SUITE_P(
    Buttons, SkinButtonTest,
    testing::Values(
        ButtonCase{"PlayPlays", kPlayX, kButtonY, Opened,
                   [](RealPlayerTest& t) {
                     EXPECT_TRUE(t.player->Transport().GetTransport().IsPlaying());
                     EXPECT_EQ(t.Count("Play"), 1);
                   }},
        ButtonCase{"PlayResumesAPause", kPlayX, kButtonY,
                   [](RealPlayerTest& t) {
                     t.OpenAndPlay();
                     t.player->Pause();
                   },
                   [](RealPlayerTest& t) {
                     EXPECT_TRUE(t.player->Transport().GetTransport().IsPlaying());
                     // Count compares whole call names, so "Resume" is not counted as "Play": the
                     // pause was lifted and the track not started afresh.
                     EXPECT_EQ(t.Count("Resume"), 1);
                   }},
        ButtonCase{"PlayWithNothingOpenDoesNothing", kPlayX, kButtonY, {},
                   [](RealPlayerTest& t) { EXPECT_EQ(t.Count("Play"), 0); }},
        ButtonCase{"StopStops", kStopX, kButtonY, [](RealPlayerTest& t) { t.OpenAndPlay(); },
                   [](RealPlayerTest& t) { EXPECT_FALSE(t.player->Transport().IsActive()); }},
        ButtonCase{"PausePauses", kPauseX, kButtonY, [](RealPlayerTest& t) { t.OpenAndPlay(); },
                   [](RealPlayerTest& t) { EXPECT_TRUE(t.player->Transport().IsPaused()); }},
        ButtonCase{"MuteMutesAndLocksTheVolume", kMuteX, kRow2Y, {},
                   [](RealPlayerTest& t) {
                     EXPECT_TRUE(t.player->Transport().IsMuted());
                     // The scale is hundredths of a decibel with 0 as full, so this is -100 dB,
                     // one step below the -9999 that the slider's lowest level gives.
                     EXPECT_EQ(t.player->Transport().GetMedia()->GetVolume(), -10000);
                     EXPECT_TRUE(t.player->Skin().GetSliders()[1]->GetEvent()->IsLocked());
                   }},
        ButtonCase{"OpenAsksForAFile", kOpenX, kRow2Y, {},
                   [](RealPlayerTest& t) {
                     // ASSERT, not EXPECT, because the next line indexes the list.
                     ASSERT_EQ(t.dialogs_->asked.size(), 1u);
                     EXPECT_EQ(t.dialogs_->asked[0].kind, "open");
                   }},
        ButtonCase{"ExitEndsTheFrameLoop", kExitX, kExitY, {},
                   [](RealPlayerTest& t) { EXPECT_FALSE(t.app.IsRunning()); }},
        ButtonCase{"NextPlaysTheNextEntry", kNextX, kRow2Y, [](RealPlayerTest& t) { Playing(t, 1); },
                   [](RealPlayerTest& t) { PlaysEntry(t, 2); }},
        ButtonCase{"NextAfterTheLastIsDisabled", kNextX, kRow2Y, [](RealPlayerTest& t) { Playing(t, 2); },
                   [](RealPlayerTest& t) { PlaysEntry(t, 2); }},
        ButtonCase{"NextAfterTheLastWrapsWhenThePlaylistRepeats", kNextX, kRow2Y,
                   [](RealPlayerTest& t) { Playing(t, 2, true); }, [](RealPlayerTest& t) { PlaysEntry(t, 0); }},
        ButtonCase{"PreviousPlaysTheEntryBefore", kPrevX, kRow2Y, [](RealPlayerTest& t) { Playing(t, 1); },
                   [](RealPlayerTest& t) { PlaysEntry(t, 0); }},
        ButtonCase{"PreviousOnTheFirstIsDisabled", kPrevX, kRow2Y, [](RealPlayerTest& t) { Playing(t, 0); },
                   [](RealPlayerTest& t) { PlaysEntry(t, 0); }},
        ButtonCase{"PreviousRestartsATrackAfterThreeSeconds", kPrevX, kRow2Y,
                   [](RealPlayerTest& t) {
                     Playing(t, 1);
                     // Set after Playing, once the entry has started. Past 3000 ms Previous
                     // restarts the track; at 2500 it would play entry 0 instead.
                     t.media.state->position = 4000;
                   },
                   [](RealPlayerTest& t) {
                     PlaysEntry(t, 1);
                     // The index alone would also hold if the click had done nothing; the position
                     // going from 4000 back to 0 shows the restart.
                     EXPECT_EQ(t.media.state->position, 0);
                   }}),
    [](const testing::TestParamInfo<ButtonCase>& info) { return std::string(info.param.name); });

// Next and Previous look enabled exactly when the media controls say the
// player can go there.
TEST_F(RealPlayerTest, NextAndPreviousShowTheMediaControlsRules) {
  // Finds a control by its translated name, as the skin's controls carry it. A name that no
  // control has gives '?', which makes the final comparison fail instead of passing unnoticed.
  auto shown = [this](const char* name) {
    CSkinAccess& access = player->Skin().GetAccess();
    for (int i = 0; i < access.GetCount(); ++i)
      if (access.GetControl(i)->GetName() == Translate("PlayerControls", name))
        return access.GetControl(i)->IsEnabled() ? 'E' : 'D';
    return '?';
  };
  std::string states;
  // Each round appends two letters and a blank, Next first. No frame is drawn between the rounds,
  // so IsEnabled has to answer from the player's present state.
  states += {shown("Next"), shown("Previous"), ' '};
  Playing(*this, 0);
  states += {shown("Next"), shown("Previous"), ' '};
  window_->GetPlaylist().PlayEntry(2);
  states += {shown("Next"), shown("Previous"), ' '};
  *player->GetOption(command::kOptionRepeat) = true;
  states += {shown("Next"), shown("Previous")};
  // Nothing listed: neither. First of three: only Next. Last: only Previous. Last with repeat:
  // both, since either way wraps.
  EXPECT_EQ(states, "DD ED DE EE");
}

TEST_F(RealPlayerTest, PlayClickedTwicePlaysOnce) {
  ASSERT_EQ(player->Open("song.wav"), 0);
  Click(kPlayX + 4, kButtonY + 4);
  Click(kPlayX + 4, kButtonY + 4);
  EXPECT_EQ(Count("Play"), 1);
}

TEST_F(RealPlayerTest, ExitActsOnce) {
  Click(kExitX + 4, kExitY + 4);
  // The first click cleared the running flag. Setting it again by hand makes a second exit
  // visible, as that would clear it once more.
  app.SetRunning();
  Click(kExitX + 4, kExitY + 4);
  EXPECT_TRUE(app.IsRunning());
}

// Mute toggles on a release over it, wherever the press was, and shows it.
TEST_F(RealPlayerTest, MuteTogglesOnAReleaseOverItAndShowsIt) {
  // The press begins away from Mute and is held while the pointer moves onto it; only the third
  // step lets go.
  Step(0, 0, true);
  Step(kMuteX + 4, kRow2Y + 4, true);
  Step(kMuteX + 4, kRow2Y + 4);
  EXPECT_TRUE(player->Transport().IsMuted());
  // Moves the pointer off the button, so that the pixel shows the normal picture and not the one
  // for a pointer over it.
  Step(0, 39);
  EXPECT_EQ(Pixel(kMuteX + 4, kRow2Y + 4), kSixState[0]);  // muted, normal
  Click(kMuteX + 4, kRow2Y + 4);
  EXPECT_FALSE(player->Transport().IsMuted());
}

}  // namespace
