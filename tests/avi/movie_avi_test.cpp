// CMovieAVI: opening, the transport and its clock, the picture's placement.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "avi_fixtures.h"
#include "kit/display/layer.h"
#include "media/avi/movie_avi.h"

namespace {

using namespace avi_test;

int Red(std::uint32_t pixel) { return (pixel >> 16) & 0xFF; }
int Green(std::uint32_t pixel) { return (pixel >> 8) & 0xFF; }
int Blue(std::uint32_t pixel) { return pixel & 0xFF; }

struct OpenCase {
  const char* name;
  // A function and not a path, so that a clip is made when its case runs.
  std::string (*make)();
  int result;
  bool video;
  bool audio;
};

std::string U8() { return ToneAvi("pcm_u8"); }
std::string S16() { return ToneAvi("pcm_s16le"); }
std::string Mp3() { return ToneAvi("libmp3lame"); }
std::string Garbage() {
  std::string path = TempDir() + "/garbage.avi";
  std::vector<std::uint8_t> bytes(5000);
  for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<std::uint8_t>(i * 7919 >> 3);
  WriteBytes(path, bytes);
  return path;
}
std::string Missing() { return TempDir() + "/no such file.avi"; }
std::string Empty() { return ""; }
// A codec nobody decodes: the picture cannot be shown but the sound plays.
std::string UnknownCodec() {
  auto bytes = ReadBytes(U8());
  const std::string tag = "MJPG";
  // Tags are replaced in the first 8192 bytes, or in the whole file if it is shorter. A tag
  // overwritten with QQQQ no longer matches, so searching on from the same place moves ahead and
  // the loop ends.
  auto header = bytes.begin() + static_cast<long>(std::min<size_t>(bytes.size(), 8192));
  for (auto at = std::search(bytes.begin(), header, tag.begin(), tag.end()); at != header;
       at = std::search(at, header, tag.begin(), tag.end()))
    std::fill(at, at + 4, 'Q');
  std::string path = TempDir() + "/unknown_codec.avi";
  WriteBytes(path, bytes);
  return path;
}

TEST(MovieAVIOpen, FindsPictureAndSoundOrFails) {
  // Sound alone is not enough to open a file, but a picture stream with an unknown codec is: Open
  // returns 0, GetDIB gives null and the length is still that of the 2-second clip.
  for (const OpenCase& c : {OpenCase{"8-bit PCM", U8, 0, true, true}, OpenCase{"16-bit PCM", S16, 0, true, true},
                            OpenCase{"MP3", Mp3, 0, true, true}, OpenCase{"no sound", SilentAvi, 0, true, false},
                            OpenCase{"sound only", SoundOnlyAvi, -1, false, false},
                            OpenCase{"unknown video codec", UnknownCodec, 0, false, true},
                            OpenCase{"garbage", Garbage, -1, false, false}, OpenCase{"missing", Missing, -1, false, false},
                            OpenCase{"empty name", Empty, -1, false, false}}) {
    CMovieAVI movie;
    EXPECT_EQ(c.result, movie.Open(c.make().c_str())) << c.name;
    EXPECT_EQ(c.video, movie.HasVideo()) << c.name;
    EXPECT_EQ(c.audio, movie.HasAudio()) << c.name;
    // At 10 frames a second, 20 frames are 2000 ms and 21 are 2100, which the tolerance of 100
    // still lets in.
    EXPECT_NEAR(c.result == 0 ? 2000 : 0, movie.GetLength(), 100) << c.name;  // 20 or 21 frames
    EXPECT_EQ(c.video, movie.GetDIB() != nullptr) << c.name;
  }
  CMovieAVI movie;
  EXPECT_EQ(-1, movie.Open(nullptr));
}

// Cuts the file to 60 % and flips bits in one byte of every 997 from offset 4000 on. No picture is
// compared: the test asks that opening, seeking and playing get through the damage and that Close
// still returns 0.
TEST(MovieAVIOpen, DamagedFilePlaysWhatItCan) {
  auto bytes = ReadBytes(U8());
  ASSERT_FALSE(bytes.empty());
  bytes.resize(bytes.size() * 6 / 10);
  for (size_t i = 4000; i < bytes.size(); i += 997) bytes[i] ^= 0x5A;
  std::string path = TempDir() + "/damaged.avi";
  WriteBytes(path, bytes);
  CMovieAVI movie;
  if (movie.Open(path.c_str()) != 0) return;  // refusing it is fine too
  movie.Play();
  for (int ms : {0, 500, 1500, 1999, 5000}) {
    movie.SetCurrentPos(ms);
    movie.GetDIB();
  }
  SleepMs(100);
  EXPECT_EQ(0, movie.Close());
}

TEST(MovieAVIOpen, CloseTakesThePictureOffTheScreen) {
  CMovieAVI movie;
  // The layer list is shared, so the count is compared with what was there before.
  size_t before = CLayer::All().size();
  ASSERT_EQ(0, movie.Open(U8().c_str()));
  EXPECT_EQ(before + 1, CLayer::All().size());
  movie.ShowFlag() = true;
  EXPECT_EQ(0, movie.Close());
  EXPECT_EQ(before, CLayer::All().size());
  EXPECT_FALSE(movie.ShowFlag());
  EXPECT_FALSE(movie.HasVideo());
  EXPECT_EQ(nullptr, movie.GetDIB());
  EXPECT_EQ(-1, movie.Play());
}

TEST(MovieAVITransport, ClockRunsOnlyWhilePlaying) {
  CMovieAVI movie;
  ASSERT_EQ(0, movie.Open(SeekAvi().c_str()));
  SleepMs(60);
  EXPECT_EQ(0, movie.GetCurrentPos());
  movie.Play();
  EXPECT_TRUE(movie.IsPlaying());
  EXPECT_TRUE(movie.Audio()->IsPlaying());
  SleepMs(150);
  movie.Stop();
  int stopped = movie.GetCurrentPos();
  // 10 ms of slack for timer rounding; there is no upper limit, as a sleep may last longer than
  // asked.
  EXPECT_GE(stopped, 140);
  SleepMs(60);
  EXPECT_EQ(stopped, movie.GetCurrentPos());
  EXPECT_FALSE(movie.Audio()->IsPlaying());
}

TEST(MovieAVITransport, TwoStopsNeedTwoResumes) {
  CMovieAVI movie;
  ASSERT_EQ(0, movie.Open(SeekAvi().c_str()));
  movie.Play();
  SleepMs(50);
  // Stop and Pause count alike: two are outstanding after these lines, the first Resume leaves
  // one, and the second starts the clock and the sound again.
  movie.Stop();
  movie.Pause();
  int stopped = movie.GetCurrentPos();
  movie.Resume();
  SleepMs(50);
  EXPECT_FALSE(movie.IsPlaying());
  EXPECT_FALSE(movie.Audio()->IsPlaying());
  EXPECT_EQ(stopped, movie.GetCurrentPos());
  movie.Resume();
  EXPECT_TRUE(movie.IsPlaying());
  EXPECT_TRUE(movie.Audio()->IsPlaying());
  SleepMs(50);
  EXPECT_GT(movie.GetCurrentPos(), stopped);
  movie.Resume();  // nothing outstanding: no change
  EXPECT_TRUE(movie.IsPlaying());
}

TEST(MovieAVITransport, PauseSeekResumeContinuesFromTheNewPosition) {
  CMovieAVI movie;
  ASSERT_EQ(0, movie.Open(SeekAvi().c_str()));
  EXPECT_EQ(12000, movie.GetLength());
  movie.Play();
  SleepMs(100);
  movie.Pause();
  movie.SetCurrentPos(10000);
  EXPECT_EQ(10000, movie.GetCurrentPos());
  SleepMs(50);
  EXPECT_EQ(10000, movie.GetCurrentPos());
  EXPECT_FALSE(movie.Audio()->IsPlaying());  // the sound waits for the resume
  // 10000 ms at 200 ms a frame is frame 50, and 50 * 4 = 200. Lossy coding shifts colours a
  // little, hence the tolerance of 8.
  EXPECT_NEAR(200, Red(movie.GetDIB()->GetPixel(5, 5)), 8);  // frame 50
  movie.Resume();
  EXPECT_TRUE(movie.Audio()->IsPlaying());
  SleepMs(450);
  int pos = movie.GetCurrentPos();
  EXPECT_GE(pos, 10440);
  EXPECT_LT(pos, 11000);
  // At 10460 ms, say, 10460 / 200 is frame 52 and red 208. If the clock enters the next frame
  // between the two calls, red moves by 4, which the tolerance covers.
  EXPECT_NEAR(4 * (pos / 200), Red(movie.GetDIB()->GetPixel(5, 5)), 8);
}

// Red is four times the frame number, green 128: the clip's frame is known
// from its colour. MPEG-4 has a key frame every 12 frames only.
std::string CountingMpeg4() {
  // Frames between key frames need those before them: to show frame 32, decoding has to begin at
  // frame 24, so seeking is tried harder here than in a clip where each frame stands alone.
  return MakeFile("counting_mpeg4.avi",
                  "-f lavfi -i color=black:size=32x24:rate=5:duration=12,geq=r='N*4':g=128:b=0 -c:v mpeg4 -q:v 2 -g 12");
}

TEST(MovieAVIPicture, FrameOfTheClockInEitherCodecForwardAndBack) {
  for (std::string (*make)() : {SeekAvi, CountingMpeg4}) {
    CMovieAVI movie;
    ASSERT_EQ(0, movie.Open(make().c_str()));
    // The first frame is there before anything plays.
    EXPECT_NEAR(128, Green(movie.GetDIB()->GetPixel(5, 5)), 8);
    EXPECT_NEAR(0, Red(movie.GetDIB()->GetPixel(5, 5)), 8);
    // In frames these are 0, 1, 30, 32, back to 10, 59, past the end and so held at 59, back to 0,
    // and 35. Short and long jumps in both directions are covered.
    for (int ms : {199, 200, 6000, 6400, 2000, 11999, 60000, 0, 7000}) {
      movie.SetCurrentPos(ms);
      int frame = std::min(ms / 200, 59);
      EXPECT_NEAR(4 * frame, Red(movie.GetDIB()->GetPixel(5, 5)), 8) << make() << " at " << ms;
    }
  }
}

// Only every third frame is stored; the file leaves the others out.
std::string LeftOutFrames() {
  // geq numbers the frames before select drops any, so the colour still tells the original number.
  // passthrough keeps ffmpeg from filling the gaps with copies.
  return MakeFile("left_out.avi",
                  "-f lavfi -i color=black:size=32x24:rate=5:duration=4,geq=r='N*4':g=128:b=0,"
                  "select='not(mod(n\\,3))' -fps_mode passthrough -c:v mjpeg -q:v 2");
}

TEST(MovieAVIPicture, LeftOutFrameShowsTheOneBefore) {
  CMovieAVI movie;
  ASSERT_EQ(0, movie.Open(LeftOutFrames().c_str()));
  struct Case {
    int ms, frame;
  };
  // Frames 4 and 5 were left out, so 800 and 1000 ms show frame 3. 400 ms is frame 2 and, after a
  // jump back, shows frame 0.
  for (Case c : {Case{800, 3}, Case{1000, 3}, Case{1200, 6}, Case{1900, 9}, Case{400, 0}, Case{3000, 15}}) {
    movie.SetCurrentPos(c.ms);
    EXPECT_NEAR(4 * c.frame, Red(movie.GetDIB()->GetPixel(5, 5)), 8) << c.ms;
  }
}

TEST(MovieAVITransport, SeekWhilePlayingJumpsThePictureAndTheClock) {
  CMovieAVI movie;
  ASSERT_EQ(0, movie.Open(SeekAvi().c_str()));
  movie.Play();
  EXPECT_NEAR(0, Red(movie.GetDIB()->GetPixel(5, 5)), 8);
  movie.SetCurrentPos(6000);
  EXPECT_GE(movie.GetCurrentPos(), 6000);
  EXPECT_NEAR(120, Red(movie.GetDIB()->GetPixel(5, 5)), 8);
  movie.SetCurrentPos(2000);  // backwards as well
  EXPECT_NEAR(40, Red(movie.GetDIB()->GetPixel(5, 5)), 8);
  EXPECT_TRUE(movie.Audio()->IsPlaying());
}

TEST(MovieAVITransport, ShortSoundTrackLeavesThePictureRunning) {
  CMovieAVI movie;
  ASSERT_EQ(0, movie.Open(ShortTrackAvi().c_str()));
  EXPECT_EQ(2000, movie.GetLength());
  movie.Play();
  SleepMs(900);
  EXPECT_TRUE(movie.IsPlaying());
  // The sound ended at 500 ms but still counts as playing at 900 ms; the clock and the picture
  // must not stop with it.
  EXPECT_TRUE(movie.Audio()->IsPlaying());
  int pos = movie.GetCurrentPos();
  EXPECT_NEAR(10 * (pos / 100), Red(movie.GetDIB()->GetPixel(5, 5)), 10);
}

TEST(MovieAVITransport, VolumeGoesToTheSoundTrack) {
  CMovieAVI movie;
  movie.SetVolume(-700);  // kept for the next file
  ASSERT_EQ(0, movie.Open(U8().c_str()));
  EXPECT_EQ(-700, movie.GetVolume());
  EXPECT_EQ(0, movie.SetVolume(-1500));
  EXPECT_EQ(-1500, movie.GetVolume());
  CMovieAVI silent;
  ASSERT_EQ(0, silent.Open(SilentAvi().c_str()));
  // With no sound track the call reports -1, yet the value is kept and read back.
  EXPECT_EQ(-1, silent.SetVolume(-300));
  EXPECT_EQ(-300, silent.GetVolume());
}

TEST(MovieAVITransport, SetLoopReportsAnUnchangedValue) {
  CMovieAVI movie;
  EXPECT_EQ(1, movie.SetLoop(false));
  EXPECT_EQ(0, movie.SetLoop(true));
  EXPECT_EQ(1, movie.SetLoop(true));
}

// The picture drawn onto a 700 x 540 target filled with the colour key.
class MovieAVIDraw : public ::testing::Test {
 protected:
  // Drawn finds the picture by what differs from this colour, so the clips must not contain it.
  static constexpr std::uint32_t kKey = 0xFFFF00FF;
  void SetUp() override {
    ASSERT_EQ(0, target.CreateSurface(700, 540));
    target.Clear(kKey);
  }
  void Draw(const std::string& file, bool fit, bool keepAspect, bool center) {
    ASSERT_EQ(0, movie.Open(file.c_str()));
    movie.SetPos(10, 20);
    // The rectangle runs from (10, 20) to (650, 500), inside the 700 x 540 target, so a picture
    // drawn too far still lands on pixels that Drawn looks at.
    movie.SetSize(640, 480, fit);
    movie.KeepAspectFlag() = keepAspect;
    movie.CenterFlag() = center;
    movie.ShowFlag() = true;
    movie.Video()->OnDraw(&target);
  }
  // The bounding box of every pixel the draw changed.
  RECT Drawn() const {
    // Begins inside out, so that the first changed pixel sets all four edges; with none it stays
    // as it is, which the hidden movie's test expects. Right and bottom are exclusive.
    RECT box{700, 540, 0, 0};
    for (int y = 0; y < 540; ++y)
      for (int x = 0; x < 700; ++x)
        if (target.GetPixel(x, y) != kKey) {
          box.left = std::min(box.left, x), box.top = std::min(box.top, y);
          box.right = std::max(box.right, x + 1), box.bottom = std::max(box.bottom, y + 1);
        }
    return box;
  }
  CMovieAVI movie;
  CDIB32 target;
};

std::string Small() { return SolidAvi("small.avi", 320, 240, "r=200:g=100:b=50"); }
// Red left of x = 400, blue right of it; green below y = 300.
std::string Large() {
  return SolidAvi("large.avi", 800, 600, "r='if(lt(X\\,400)\\,255\\,0)':g='if(lt(Y\\,300)\\,0\\,255)':b='if(lt(X\\,400)\\,0\\,255)'");
}

TEST_F(MovieAVIDraw, SmallerPictureIsCentredAtItsOwnSize) {
  Draw(Small(), false, false, true);
  // (640 - 320) / 2 = 160 and (480 - 240) / 2 = 120 are left on either side; the point probed next
  // is the middle of this box.
  EXPECT_EQ((RECT{10 + 160, 20 + 120, 10 + 480, 20 + 360}), Drawn());
  EXPECT_NEAR(200, Red(target.GetPixel(330, 260)), 6);
}

TEST_F(MovieAVIDraw, SmallerPictureWithoutCentreSitsAtTheCorner) {
  Draw(Small(), false, false, false);
  EXPECT_EQ((RECT{10, 20, 10 + 320, 20 + 240}), Drawn());
}

TEST_F(MovieAVIDraw, LargerPictureShowsItsTopLeftPartNeverCentred) {
  Draw(Large(), false, false, true);
  EXPECT_EQ((RECT{10, 20, 10 + 640, 20 + 480}), Drawn());
  // Unscaled: the colour edges stay at x = 400 and y = 300 of the picture.
  EXPECT_GT(Red(target.GetPixel(10 + 396, 20 + 5)), 200);
  EXPECT_GT(Blue(target.GetPixel(10 + 404, 20 + 5)), 200);
  EXPECT_LT(Green(target.GetPixel(10 + 5, 20 + 296)), 50);
  EXPECT_GT(Green(target.GetPixel(10 + 5, 20 + 304)), 200);
}

TEST_F(MovieAVIDraw, FitStretchesToTheRectangle) {
  // The width shrinks from 800 to 640, so the colour edge goes from 400 to 400 * 640 / 800 = 320.
  Draw(Large(), true, false, true);
  EXPECT_EQ((RECT{10, 20, 10 + 640, 20 + 480}), Drawn());
  EXPECT_GT(Blue(target.GetPixel(10 + 330, 20 + 5)), 200);  // the edge moved to x = 320
}

TEST_F(MovieAVIDraw, HiddenMovieDrawsNothing) {
  // Opened by hand, since Draw would set the show flag.
  ASSERT_EQ(0, movie.Open(Small().c_str()));
  movie.SetSize(640, 480, false);
  movie.ShowFlag() = false;
  movie.Video()->OnDraw(&target);
  EXPECT_EQ((RECT{700, 540, 0, 0}), Drawn());
}

}  // namespace
