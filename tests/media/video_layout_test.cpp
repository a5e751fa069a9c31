// Where the picture goes inside the movie rectangle.
#include <gtest/gtest.h>

#include "kit/surface/dib32.h"
#include "media/movie_dsgb.h"
#include "media/video_layout.h"
#include "media_fixtures.h"

namespace {

TEST(VideoLayout, Table) {
  struct Case {
    VideoLayoutInput in;
    VideoLayout out;
  } cases[] = {
      // A smaller picture keeps its native size unless fit is on.
      {{320, 240, 640, 480, false, false, true}, {320, 240, 160, 120}},
      {{320, 240, 640, 480, true, false, true}, {640, 480, 0, 0}},
      // A bigger one is shrunk into the rectangle even with fit off.
      {{800, 600, 640, 480, false, false, false}, {640, 480, 0, 0}},
      {{800, 480, 640, 480, false, false, true}, {640, 480, 0, 0}},
      // Keep aspect: 4:3 in 16:9 fills the height...
      {{640, 480, 1280, 720, true, true, true}, {960, 720, 160, 0}},
      // ...and in a tall rectangle the width, by integer division.
      {{640, 480, 300, 600, true, true, true}, {300, 225, 0, 187}},
      // The floating-point width is truncated.
      {{333, 250, 640, 480, true, true, false}, {639, 480, 0, 0}},
      // Centre off: the top-left corner; an odd remainder goes right and down.
      {{101, 99, 200, 200, false, false, false}, {101, 99, 0, 0}},
      {{101, 99, 200, 200, false, false, true}, {101, 99, 49, 50}},
      // Keep aspect without fit or a bigger picture changes nothing.
      {{160, 120, 640, 480, false, true, true}, {160, 120, 240, 180}},
  };
  for (const Case& c : cases) {
    VideoLayout got = LayOutVideo(c.in);
    SCOPED_TRACE(testing::Message() << c.in.videoW << "x" << c.in.videoH << " in " << c.in.targetW << "x"
                                    << c.in.targetH << " fit " << c.in.fit << " aspect " << c.in.keepAspect
                                    << " centre " << c.in.center);
    EXPECT_EQ(got.outW, c.out.outW);
    EXPECT_EQ(got.outH, c.out.outH);
    EXPECT_EQ(got.offX, c.out.offX);
    EXPECT_EQ(got.offY, c.out.offY);
  }
}

TEST(VideoLayout, VideoWindowFollowsSizeNotPosition) {
  CMovieDSGB movie;
  ASSERT_EQ(movie.Open(fixtures::Path("clip.avi").c_str()), 0);  // 320x240
  movie.SetPos(10, 20);
  movie.SetSize(640, 480, false);
  movie.CenterFlag() = true;
  movie.OnDraw(nullptr);
  RECT placed = movie.GetVideoWindow().GetWindowPosition();
  EXPECT_EQ(placed, (RECT{170, 140, 490, 380}));
  movie.SetPos(0, 0);  // alone, it does not move a placed window
  movie.OnDraw(nullptr);
  EXPECT_EQ(movie.GetVideoWindow().GetWindowPosition(), placed);
  movie.SetSize(0, -1, true);  // sides <= 0 stay; fit now fills the rectangle
  movie.OnDraw(nullptr);
  EXPECT_EQ(movie.GetVideoWindow().GetWindowPosition(), (RECT{0, 0, 640, 480}));
}

// The whole movie rectangle, borders included, becomes the colour key so
// the video window shows through; nothing else is touched.
TEST(VideoLayout, LayerFillsTheMovieRectangleWithTheColourKey) {
  CDIB32 frame;
  ASSERT_EQ(frame.CreateSurface(200, 100), 0);
  frame.Clear(0x123456);
  CMovieDSGB movie;
  ASSERT_EQ(movie.Open(fixtures::Path("clip.avi").c_str()), 0);
  movie.SetPos(10, 20);
  movie.SetSize(150, 90, false);  // reaches past the bottom edge: clipped
  movie.OnDraw(&frame);
  EXPECT_EQ(frame.GetPixel(10, 20), 0xFF00FFu);
  EXPECT_EQ(frame.GetPixel(159, 99), 0xFF00FFu);
  EXPECT_EQ(frame.GetPixel(9, 20), 0x123456u);
  EXPECT_EQ(frame.GetPixel(160, 50), 0x123456u);
  EXPECT_EQ(frame.GetPixel(50, 19), 0x123456u);

  ASSERT_EQ(movie.Open(fixtures::Path("tone.wav").c_str()), 0);  // no picture: no fill
  frame.Clear(0x123456);
  movie.OnDraw(&frame);
  EXPECT_EQ(frame.GetPixel(50, 50), 0x123456u);
}

}  // namespace
