// Every format the player knows opens through the graph with its length,
// its picture and its sound.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "media/media.h"
#include "media/movie.h"
#include "media/movie_dsgb.h"
#include "media_fixtures.h"

namespace {

// Steps down through both facades, CMedia to CMovie to CMovieDSGB, and gives null if either one
// holds another back end or none. The ASSERT_NE checks on the result therefore prove that the
// graph opened the file, not a fallback.
CMovieDSGB* GraphBackEnd(CMedia& media) {
  auto* movie = dynamic_cast<CMovie*>(media.GetBackEnd());
  return movie ? dynamic_cast<CMovieDSGB*>(movie->GetBackEnd()) : nullptr;
}

struct OpenCase {
  const char* name;
  int lengthMs;
  bool video;
};

TEST(GraphOpen, EachFormatWithLengthPictureAndSound) {
  const OpenCase cases[] = {
      {"tone.wav", 1000, false}, {"tone.mp3", 2000, false}, {"tone.rmp", 2000, false},
      {"odd.rmp", 2000, false},  {"odd8.wav", 1000, false}, {"song.mid", 2000, false},
      {"clip.avi", 2000, true},  {"clip.mpg", 2000, true},  {"clip.wmv", 2000, true},
      {"clip.asf", 2000, true},
  };
  for (const OpenCase& c : cases) {
    SCOPED_TRACE(c.name);
    CMedia media(nullptr);
    ASSERT_EQ(media.Open(fixtures::Path(c.name).c_str()), 0);
    CMovieDSGB* graph = GraphBackEnd(media);
    ASSERT_NE(graph, nullptr);
    // The tolerance is relative: 40 ms for the 1000 ms files, 80 ms for the 2000 ms ones.
    EXPECT_NEAR(media.GetLength(), c.lengthMs, c.lengthMs * 0.04);
    EXPECT_EQ(media.HasVideo(), c.video);
    EXPECT_TRUE(graph->HasAudio());
    EXPECT_EQ(media.GetCurrentPos(), 0);
    if (c.video) {
      EXPECT_GT(graph->GetVideoWidth(), 0);
      VideoFrame frame;
      // Nothing has been played and nothing waits here, so Open must not return before the first
      // picture can be copied.
      ASSERT_TRUE(graph->GetVideoWindow().CopyFrame(frame));  // the preroll frame
      EXPECT_EQ(frame.width, graph->GetVideoWidth());
      EXPECT_EQ(frame.height, graph->GetVideoHeight());
      EXPECT_TRUE(graph->GetVideoWindow().IsVisible());
    }
  }
}

TEST(GraphOpen, PictureSizeAndFirstFrame) {
  CMedia media(nullptr);
  ASSERT_EQ(media.Open(fixtures::Path("clip.avi").c_str()), 0);
  CMovieDSGB* graph = GraphBackEnd(media);
  ASSERT_NE(graph, nullptr);
  EXPECT_EQ(graph->GetVideoWidth(), 320);
  EXPECT_EQ(graph->GetVideoHeight(), 240);
  VideoFrame frame;
  ASSERT_TRUE(graph->GetVideoWindow().CopyFrame(frame));
  // The test picture is colourful, never a blank frame.
  std::uint32_t first = frame.pixels.front() & 0xFFFFFF;
  bool varied = false;
  // The mask drops the top byte; one pixel that differs from the first in its low 24 bits is
  // enough.
  for (std::uint32_t p : frame.pixels) varied |= (p & 0xFFFFFF) != first;
  EXPECT_TRUE(varied);
}

// The shell shows the picture at another size: the graph scales the frames
// to it on its own thread, from the next frame on.
TEST(GraphOpen, FramesComeInTheSizeTheyAreShownIn) {
  CMedia media(nullptr);
  ASSERT_EQ(media.Open(fixtures::Path("clip.avi").c_str()), 0);
  CMovieDSGB* graph = GraphBackEnd(media);
  ASSERT_NE(graph, nullptr);
  // 200x90 does not keep the clip's 4:3 shape, so a height worked out from the width, 150, would
  // fail below.
  graph->GetVideoWindow().SetShownSize(200, 90);
  media.Play();
  VideoFrame frame;
  // CopyFrame may still give the 320-wide frame from before, so this polls up to 100 times, 20 ms
  // apart, about 2 s in all.
  for (int i = 0; i < 100 && !(graph->GetVideoWindow().CopyFrame(frame) && frame.width == 200); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_EQ(frame.width, 200);
  EXPECT_EQ(frame.height, 90);
  EXPECT_EQ(frame.pixels.size(), 200u * 90u);
  media.Stop();
}

// The sound in this file is plain PCM and could play alone; the unknown picture stream must still
// fail the whole Open.
TEST(GraphOpen, UndecodableStreamFailsLikeAPartialRender) {
  CMedia media(nullptr);
  EXPECT_EQ(media.Open(fixtures::Path("undecodable.avi").c_str()), -1);
}

// One object opens, closes and opens again. After Close the length is 0 but the position is -1,
// and the second file has no picture, so HasVideo would show anything left over from clip.avi.
TEST(GraphOpen, CloseReleasesAndAllowsAnotherOpen) {
  CMovieDSGB movie;
  ASSERT_EQ(movie.Open(fixtures::Path("clip.avi").c_str()), 0);
  EXPECT_EQ(movie.Close(), 0);
  EXPECT_FALSE(movie.HasVideo());
  EXPECT_EQ(movie.GetLength(), 0);
  EXPECT_EQ(movie.GetCurrentPos(), -1);
  EXPECT_EQ(movie.Play(), -1);
  EXPECT_EQ(movie.SetVolume(0), -1);
  EXPECT_FALSE(movie.GetVideoWindow().IsVisible());
  ASSERT_EQ(movie.Open(fixtures::Path("tone.wav").c_str()), 0);
  EXPECT_FALSE(movie.HasVideo());
  EXPECT_EQ(movie.Open(nullptr), -1);
}

}  // namespace
