// The movie facade and the null movie.
#include <gtest/gtest.h>

#include "fake_back_end.h"
#include "media/movie.h"
#include "media/movie_factory.h"
#include "media/movie_null.h"

namespace {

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

TEST(MovieFacade, UnknownKindGivesNoBackEnd) {
  CMovie movie(CreateMovieBackEnd(99));
  EXPECT_EQ(movie.GetBackEnd(), nullptr);
  EXPECT_EQ(movie.Open("a.avi"), -1);
  EXPECT_FALSE(movie.HasVideo());
  movie.ShowFlag() = true;  // a flag of its own: no crash
}

TEST(MovieFacade, PassesResultsAndArgumentsThrough) {
  BackEndLog log;
  log.openResult = 3;
  log.length = 4200;
  auto inner = std::make_unique<FakeMovie>(log, true);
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

}  // namespace
