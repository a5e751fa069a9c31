// The media facade with recording back ends behind the test seam.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <thread>

#include "fake_back_end.h"
#include "kit/app/headless_app.h"
#include "media/media.h"
#include "media/media_timer.h"

namespace {

// Selects what the fake chooser returns at the next Open; None stands for a file that no back end
// takes.
enum class Kind { None, Sound, Movie, VideoMovie };

// Replaces the choice of back end with fakes that write their calls to one shared log. The chooser
// reads kind afresh at each call, so a test can change it between two opens of the same CMedia.
class MediaFacade : public testing::Test {
 protected:
  void SetUp() override {
    CMedia::SetBackEndChooser([this](const std::string& path, const std::string& ext) -> std::unique_ptr<CSoundBase> {
      seenPath = path;
      seenExtension = ext;
      switch (kind) {
        case Kind::None: return nullptr;
        case Kind::Sound: return std::make_unique<FakeSound>(log);
        case Kind::Movie: return std::make_unique<FakeMovie>(log, false);
        case Kind::VideoMovie: return std::make_unique<FakeMovie>(log, true);
      }
      return nullptr;
    });
  }
  // The chooser is static and its lambda holds this fixture's address, so it must be removed
  // before the fixture is destroyed.
  void TearDown() override { CMedia::SetBackEndChooser({}); }

  // Null when the current back end is absent or is a FakeSound.
  FakeMovie* Movie(CMedia& media) { return dynamic_cast<FakeMovie*>(media.GetBackEnd()); }

  Kind kind = Kind::Sound;
  BackEndLog log;
  std::string seenPath, seenExtension;
};

// Covers both ways to have no back end: nothing opened yet, and an Open for which the chooser
// returned null.
TEST_F(MediaFacade, WithoutBackEndTransportFailsAndLengthIsZero) {
  CMedia media(nullptr);
  EXPECT_EQ(media.GetCurrentPos(), 0);
  EXPECT_EQ(media.GetLength(), 0);
  kind = Kind::None;
  EXPECT_EQ(media.Open("x.ogg"), -1);
  // A braced list is evaluated from left to right, so the calls run in the order written.
  for (int r : {media.Play(), media.Stop(), media.Pause(), media.Resume(), media.Seek(10), media.Close()})
    EXPECT_EQ(r, -1);
  EXPECT_FALSE(media.HasVideo());
}

TEST_F(MediaFacade, OpenPassesPathAndResultThrough) {
  CMedia media(nullptr);
  log.openResult = 7;
  EXPECT_EQ(media.Open("dir/Song.WAV"), 7);
  EXPECT_EQ(seenPath, "dir/Song.WAV");
  EXPECT_EQ(seenExtension, "wav");
  EXPECT_EQ(media.GetPath(), "dir/Song.WAV");
}

TEST_F(MediaFacade, BackEndFailuresAreNotReported) {
  CMedia media(nullptr);
  ASSERT_EQ(media.Open("a.wav"), 0);
  for (int r : {media.Play(), media.Stop(), media.Pause(), media.Resume(), media.Seek(5), media.SetVolume(-300)})
    EXPECT_EQ(r, 0);
}

// Muting makes the stored volume -10000 and keeps -500 aside. Play sends the stored volume after
// starting, so it must send silence here; the kept value returns when mute is lifted.
TEST_F(MediaFacade, PlayWhileMutedSilencesAndKeepsStoredVolumeAtSilence) {
  CMedia media(nullptr);
  media.Open("a.wav");
  media.SetVolume(-500);
  media.SetMute(true);
  EXPECT_EQ(media.GetVolume(), -10000);
  log.calls.clear();
  media.Play();
  EXPECT_EQ(log.calls, (std::vector<std::string>{"Play", "Volume -10000"}));
  EXPECT_EQ(media.GetVolume(), -10000);
  media.SetMute(false);
  EXPECT_EQ(log.lastVolume, -500);
  EXPECT_EQ(media.GetVolume(), -500);
}

// The second SetMute(true) comes when the stored volume is already -10000. Saving that again would
// lose -1200, and lifting mute would leave the sound silent.
TEST_F(MediaFacade, MuteTwiceKeepsSavedVolume) {
  CMedia media(nullptr);
  media.Open("a.wav");
  media.SetVolume(-1200);
  media.SetMute(true);
  media.SetMute(true);
  EXPECT_TRUE(media.IsMuted());
  media.SetMute(false);
  EXPECT_EQ(media.GetVolume(), -1200);
  EXPECT_EQ(log.lastVolume, -1200);
}

TEST_F(MediaFacade, PlayUsesStoredVolume) {
  CMedia media(nullptr);
  media.SetVolume(-700);  // before any file: stored only
  media.Open("a.wav");
  media.Play();
  EXPECT_EQ(log.lastVolume, -700);
}

// A back end answers -1 when it has no position, and the facade then repeats the last good one.
// The cache even outlives the back end it came from.
TEST_F(MediaFacade, PositionCacheKeepsLastGoodValue) {
  CMedia media(nullptr);
  media.Open("a.wav");
  log.position = 1500;
  EXPECT_EQ(media.GetCurrentPos(), 1500);
  log.position = -1;
  EXPECT_EQ(media.GetCurrentPos(), 1500);
  kind = Kind::None;
  media.Open("b.xyz");  // no back end: the cached position
  EXPECT_EQ(media.GetCurrentPos(), 1500);
}

// The counterpart of the test above: with no good value seen before, the -1 reaches the caller.
TEST_F(MediaFacade, NegativePositionPassesWhenNothingCached) {
  CMedia media(nullptr);
  media.Open("a.wav");
  log.position = -1;
  EXPECT_EQ(media.GetCurrentPos(), -1);
}

// The 3000 comes from a.wav and is still returned for b.wav, whose back end reports -1. Without a
// back end the length is 0 at once, unlike the position, which stays cached.
TEST_F(MediaFacade, LengthCacheSurvivesOpenButNotMissingBackEnd) {
  CMedia media(nullptr);
  media.Open("a.wav");
  log.length = 3000;
  EXPECT_EQ(media.GetLength(), 3000);
  media.Open("b.wav");
  log.length = -1;
  EXPECT_EQ(media.GetLength(), 3000);
  kind = Kind::None;
  media.Open("c.xyz");
  EXPECT_EQ(media.GetLength(), 0);
}

// The public fields are plain data, so a change reaches the movie only when the facade pushes it.
// That happens before Open and again before Play: the width of 100 and the cleared fit set in
// between show up in the second log, and center is switched back on.
TEST_F(MediaFacade, MovieGetsSettingsOnChoiceAndOnPlay) {
  CMedia media(nullptr);
  media.movieX = 10;
  media.movieY = 20;
  media.movieW = 320;
  media.movieH = 240;
  media.fit = true;
  media.keepAspect = true;
  kind = Kind::Movie;
  media.Open("a.avi");
  FakeMovie* movie = Movie(media);
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(log.calls, (std::vector<std::string>{"SetPos 10,20", "SetSize 320x240 fit", "Open"}));
  EXPECT_TRUE(movie->keepAspect && movie->center && movie->show);
  movie->center = false;
  media.movieW = 100;
  media.fit = false;
  log.calls.clear();
  media.Play();
  EXPECT_EQ(log.calls, (std::vector<std::string>{"SetPos 10,20", "SetSize 100x240", "Play", "Volume 0"}));
  EXPECT_TRUE(movie->center);
}

// The same name, a.mp3, is opened with two kinds of back end, and a movie without a picture also
// answers no. The answer comes from the back end, not from the extension.
TEST_F(MediaFacade, HasVideoByRunTimeType) {
  CMedia media(nullptr);
  kind = Kind::VideoMovie;
  media.Open("a.avi");
  EXPECT_TRUE(media.HasVideo());
  kind = Kind::Movie;
  media.Open("a.mp3");
  EXPECT_FALSE(media.HasVideo());
  kind = Kind::Sound;
  media.Open("a.mp3");
  EXPECT_FALSE(media.HasVideo());
}

// Both fakes write to the same log, so Stop as its first entry means the old back end was stopped
// before the new one was set up.
TEST_F(MediaFacade, OpenStopsCurrentBackEndAndTimer) {
  CMedia media(nullptr);
  media.Open("a.wav");
  media.Play();
  EXPECT_TRUE(media.GetMediaTimer()->IsRunning());
  log.calls.clear();
  media.Open("b.wav");
  EXPECT_EQ(log.calls.front(), "Stop");
  EXPECT_FALSE(media.GetMediaTimer()->IsRunning());
}

// The timer must run while the picture may change and rest otherwise. A period of 66 ms is about
// 15 frames a second.
TEST_F(MediaFacade, RedrawTimerFollowsTransport) {
  CMedia media(nullptr);
  media.Open("a.wav");
  CMediaTimer* timer = media.GetMediaTimer();
  media.Play();
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_EQ(timer->GetPeriod(), 66);
  media.Pause();
  EXPECT_FALSE(timer->IsRunning());
  media.Resume();
  EXPECT_TRUE(timer->IsRunning());
  media.Stop();
  EXPECT_FALSE(timer->IsRunning());
  media.Seek(1000);  // a seek on a stopped medium restarts the clock
  EXPECT_TRUE(timer->IsRunning());
  EXPECT_EQ(log.calls.back(), "Seek 1000");
}

// The first sleep outlasts the gap, so the missing frame can only be due to the timer not running.
// The tick straight after StartRedraw draws at once, which shows that the gap is counted from an
// earlier moment than the start.
TEST(MediaTimer, FrameOnlyWhenRunningAndAfterTheGap) {
  CHeadlessApp app;
  CMediaTimer timer(&app);
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  timer.Tick();
  EXPECT_EQ(app.GetUpdateCount(), 0);  // not running
  timer.StartRedraw();
  timer.Tick();
  EXPECT_EQ(app.GetUpdateCount(), 1);
  EXPECT_EQ(app.GetPresentCount(), 1);
  timer.Tick();  // right after a frame: too soon
  EXPECT_EQ(app.GetUpdateCount(), 1);
  std::this_thread::sleep_for(std::chrono::milliseconds(40));
  timer.Tick();
  EXPECT_EQ(app.GetUpdateCount(), 2);
}

// The deadline is there so that a timer that never fires fails the test after ten seconds instead
// of hanging it. Updates and presents must match, one present for each update.
TEST(MediaTimer, TicksFromTheEventLoop) {
  CHeadlessApp app;
  CMedia media(&app);
  CMediaTimer* timer = media.GetMediaTimer();
  timer->StartRedraw();
  // Nothing but the event loop draws frame after frame.
  QDeadlineTimer deadline(10000);
  while (app.GetUpdateCount() < 3 && !deadline.hasExpired())
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents, 50);
  EXPECT_GE(app.GetUpdateCount(), 3);
  EXPECT_EQ(app.GetPresentCount(), app.GetUpdateCount());
}

}  // namespace
