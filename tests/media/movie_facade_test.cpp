// The movie facade and the null movie.
#include <gtest/gtest.h>

#include "fake_back_end.h"
#include "media/movie.h"
#include "media/movie_factory.h"
#include "media/movie_null.h"

namespace {

// A result of 0 from Open and Play does not mean that anything runs: the null movie accepts a name
// that is no file, and its length and position stay -1.
TEST(MovieFacade, NullKindOpensEverythingAndPlaysNothing) {
  CMovie movie(CreateMovieBackEnd(0));
  ASSERT_NE(dynamic_cast<CMovieNull*>(movie.GetBackEnd()), nullptr);
  EXPECT_EQ(movie.Open("anything.xyz"), 0);
  EXPECT_EQ(movie.Play(), 0);
  EXPECT_FALSE(movie.IsPlaying());
  EXPECT_EQ(movie.GetLength(), -1);
  EXPECT_EQ(movie.GetCurrentPos(), -1);
  EXPECT_EQ(movie.SetCurrentPos(100), -1);
  EXPECT_EQ(movie.SetVolume(0), -1);
  EXPECT_EQ(movie.GetVolume(), -10000);
  EXPECT_FALSE(movie.HasAudio());
  EXPECT_FALSE(movie.HasVideo());
  EXPECT_EQ(movie.GetDIB(), nullptr);
}

// With no back end behind it the facade has to answer by itself, with -1 from Open and false from
// HasVideo, instead of following a null pointer.
TEST(MovieFacade, UnknownKindGivesNoBackEnd) {
  CMovie movie(CreateMovieBackEnd(99));
  EXPECT_EQ(movie.GetBackEnd(), nullptr);
  EXPECT_EQ(movie.Open("a.avi"), -1);
  EXPECT_FALSE(movie.HasVideo());
  movie.ShowFlag() = true;  // a flag of its own: no crash
}

// The results 3 and 4200 must come back unchanged, so the facade may not reduce an open result to
// plain success or failure.
TEST(MovieFacade, PassesResultsAndArgumentsThrough) {
  BackEndLog log;
  log.openResult = 3;
  log.length = 4200;
  auto inner = std::make_unique<FakeMovie>(log, true);
  // The facade takes ownership of the fake in the next line; this raw pointer is how the test
  // still reaches it.
  FakeMovie* fake = inner.get();
  CMovie movie(std::move(inner));
  EXPECT_EQ(movie.Open("a.avi"), 3);
  EXPECT_EQ(movie.GetLength(), 4200);
  movie.SetPos(4, 5);
  movie.SetSize(6, 7, true);
  movie.KeepAspectFlag() = true;
  EXPECT_TRUE(fake->keepAspect);
  EXPECT_TRUE(movie.HasVideo());
  EXPECT_EQ(log.calls, (std::vector<std::string>{"Open", "SetPos 4,5", "SetSize 6x7 fit"}));
}

// A movie the back end refuses goes to the fallback, which gets the
// placement; it serves until the next Open, which asks the back end first.
TEST(MovieFacade, AFallbackTakesOverWhatTheBackEndRefuses) {
  BackEndLog primaryLog, fallbackLog;
  primaryLog.openResult = -1;
  FakeMovie* fallback = nullptr;
  CMovie movie(std::make_unique<FakeMovie>(primaryLog, true), [&](const char*) {
    auto made = std::make_unique<FakeMovie>(fallbackLog, true);
    fallback = made.get();
    return made;
  });
  // Placement is set while the fallback does not exist yet, so it can only arrive there if the
  // facade remembers it and passes it on.
  movie.SetPos(4, 5);
  movie.SetSize(6, 7, true);
  movie.KeepAspectFlag() = true;
  EXPECT_EQ(movie.Open("a.asf"), 0);
  ASSERT_NE(fallback, nullptr);
  EXPECT_EQ(movie.GetBackEnd(), fallback);
  EXPECT_TRUE(fallback->keepAspect);
  EXPECT_EQ(fallbackLog.calls, (std::vector<std::string>{"SetPos 4,5", "SetSize 6x7 fit", "Open"}));
  primaryLog.openResult = 0;
  EXPECT_EQ(movie.Open("b.avi"), 0);
  // Only the address is compared, since the fallback may already be destroyed after the second
  // Open.
  EXPECT_NE(movie.GetBackEnd(), fallback);
}

// The fallback's own Open would succeed, but a fake made with false has no picture, so the caller
// must get the first result, 7, and not 0.
TEST(MovieFacade, AFallbackWithoutPictureLeavesTheBackEndsFailure) {
  BackEndLog primaryLog, fallbackLog;
  primaryLog.openResult = 7;
  CMovie movie(std::make_unique<FakeMovie>(primaryLog, true),
               [&](const char*) { return std::make_unique<FakeMovie>(fallbackLog, false); });
  EXPECT_EQ(movie.Open("undecodable.avi"), 7);
  EXPECT_TRUE(movie.HasVideo());  // still the back end's
}

}  // namespace
