// How the media facade chooses a back end: the extension rule, and the
// choice with and without the graph service.
#include <gtest/gtest.h>

#include <cstdlib>

#include "media/media.h"
#include "media/movie.h"

namespace {

TEST(MediaExtension, Table) {
  struct Case {
    const char* path;
    const char* extension;
  } cases[] = {
      {"Song.WAV", "wav"},
      {"song.Wav", "wav"},
      {"dir/song.wav", "wav"},
      {"a.b/song", ""},
      {"a.b\\song", ""},
      {"song.", ""},
      {"archive.tar.MP3", "mp3"},
      {"", ""},
      // CP932: 0x95 0x5C is one character whose trail byte looks like '\'.
      {"dir.x\x95\x5Cname", "x\x95\x5Cname"},
      {"d\\\x95\x5C.MID", "mid"},
      // UTF-8 names scan byte-wise.
      {"\xE6\x9B\xB2/a.b/\xE6\x9B\xB2.Rmp", "rmp"},
  };
  for (const Case& c : cases) EXPECT_EQ(CMedia::ExtensionOf(c.path), c.extension) << c.path;
}

class WithoutGraph : public testing::Test {
 protected:
  void SetUp() override { setenv("BRAMBLE_NO_GRAPH", "1", 1); }
  void TearDown() override { unsetenv("BRAMBLE_NO_GRAPH"); }
};

TEST_F(WithoutGraph, OnlyAviGoesToTheMovieFacade) {
  CMedia media(nullptr);
  media.Open("clip.AVI");
  EXPECT_NE(dynamic_cast<CMovie*>(media.GetBackEnd()), nullptr);
  // A stream is no file for the kit's own decoders, whatever its name ends in.
  for (const char* name : {"a.rmp", "a.mpg", "a.mpeg", "a.wmv", "a.asf", "a.asx", "a.b/song",
                           "http://radio.example.invalid/live.mp3", "https://radio.example.invalid/a.wav"}) {
    EXPECT_EQ(media.Open(name), -1) << name;
    EXPECT_EQ(media.GetBackEnd(), nullptr) << name;
  }
}

TEST(WithGraph, EveryFileGoesToTheMovieFacade) {
  CMedia media(nullptr);
  for (const char* name : {"a.mp3", "a.mid", "a.rmp", "a.wav", "a.b/song"}) {
    media.Open(name);
    EXPECT_NE(dynamic_cast<CMovie*>(media.GetBackEnd()), nullptr) << name;
  }
}

}  // namespace
