// The playlist's tags: every entry asked for, the rows shown and the
// playing entry first, and what the tags say shown in place of what a
// list said.
#include "ui/playlist_tags.h"

#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <mutex>
#include <set>
#include <thread>

#include "kit/window/headless_window.h"
#include "ui/playlist.h"

namespace {

class PlaylistTagsTest : public testing::Test {
 protected:
  PlaylistTagsTest() {
    for (int i = 0; i < 10; ++i)
      playlist_.AddToPlaylist("/music/" + std::to_string(i) + ".flac");
    playlist_.Info().FromList("/music/1.flac", "From the list", 5000);
    playlist_.Info().FromList("/music/2.flac", "Untagged, from the list", 6000);
  }
  ~PlaylistTagsTest() override { Release(); }

  void Release() {
    if (released_) return;
    released_ = true;
    open_.set_value();
  }

  // Holds the worker at its first file until the test lets it go.
  tags::TrackInfo Read(const std::string& path) {
    static thread_local bool first = true;
    if (first) {
      first = false;
      opened_.wait();
    }
    std::lock_guard guard(lock_);
    if (path.rfind("/music/", 0) != 0) {
      others_.push_back(path);
      return {};
    }
    read_.push_back(std::stoi(path.substr(7)));
    tags::TrackInfo info;
    info.readable = path != "/music/9.flac";  // a file gone
    if (path == "/music/2.flac") return info;  // untagged
    info.title = "Song " + path.substr(7, 1);
    info.artist = "Band";
    info.lengthMs = 60000;
    return info;
  }
  void WaitForTheReader() {
    for (int i = 0; i < 2000 && reader_.GetPendingCount() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
      window_.DeliverPostedMessages();
    }
    window_.DeliverPostedMessages();
  }

  bool released_ = false;
  std::promise<void> open_;
  std::shared_future<void> opened_ = open_.get_future().share();
  std::mutex lock_;
  std::vector<int> read_;
  std::vector<std::string> others_;  // what is no file of /music
  CHeadlessWindow window_;
  CPlaylist playlist_;
  CTagReader reader_{window_, [this](const std::string& path) { return Read(path); }};
  CPlaylistTags tags_{playlist_, reader_};
};

TEST_F(PlaylistTagsTest, TheRowsShownAndThePlayingEntryFirstThenTheRest) {
  tags_.OnFrame({4, 6}, 8);
  Release();
  WaitForTheReader();
  ASSERT_EQ(read_.size(), 10u);
  // The worker may have taken the first entry before the urgent ones came.
  const std::set<int> early(read_.begin(), read_.begin() + 5);
  for (const int row : {4, 5, 6, 8}) EXPECT_EQ(early.count(row), 1u) << row;
  EXPECT_EQ(std::set<int>(read_.begin(), read_.end()).size(), 10u);  // each once

  EXPECT_EQ(playlist_.DisplayTitle(1), "Band - Song 1");
  EXPECT_EQ(playlist_.LengthMs(1), 60000);
  EXPECT_EQ(playlist_.DisplayTitle(2), "Untagged, from the list");  // the list's title stays
  EXPECT_EQ(playlist_.LengthMs(2), 6000);
  EXPECT_EQ(playlist_.DisplayTitle(9), "9");  // unreadable: the file name

  // New entries are asked for; known ones are not asked again, and a
  // stream, which names itself as it plays, never.
  playlist_.AddToPlaylist("/music/3.flac");
  playlist_.AddToPlaylist("/music/7.ogg");
  playlist_.AddToPlaylist("http://radio.example.invalid/live.mp3");
  tags_.OnFrame({4, 6}, 12);  // the stream plays
  WaitForTheReader();
  EXPECT_EQ(read_.size(), 11u);
  EXPECT_EQ(read_.back(), 7);
  EXPECT_TRUE(others_.empty()) << others_.front();
}

}  // namespace
