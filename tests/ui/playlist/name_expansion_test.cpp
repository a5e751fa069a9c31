// What names add to the playlist, and reading them off the UI thread.
#include "ui/playlist/name_expansion.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "kit/file/file.h"
#include "kit/window/headless_window.h"
#include "support/temp_folder.h"
#include "ui/playlist/expansion_worker.h"

namespace {

// Checks what a set of names expands to, first by calling ExpandNames directly and then through
// CExpansionWorker. The worker's answers come as messages posted to window_ and run when the test
// delivers them, which is why WaitFor alternates short sleeps with deliveries. SetUp provides a
// folder, a list with one good entry and a list whose only entry is missing.
class NameExpansionTest : public testing::Test {
 protected:
  void SetUp() override {
    CFile::SetBaseDirectory(temp_.Path());
    temp_.Put("album/track2.mp3", "x");
    temp_.Put("album/track10.mp3", "x");
    temp_.Put("album/inside.m3u", "track2.mp3\r\n");  // not read: lists in folders are not expanded
    temp_.Put("single.wav", "x");
    temp_.Put("list.m3u8", "#EXTINF:5,Five\r\nsingle.wav\r\n");
    temp_.Put("empty.pls", "gone.mp3\r\n");
  }

  // Delivers what the worker posts until every request is answered.
  void WaitFor(CExpansionWorker& worker) {
    // Gives up after 1000 rounds of 5 ms, about five seconds, without failing by itself; the
    // expectations after the call then show what is missing.
    for (int i = 0; i < 1000 && worker.GetPendingCount() > 0; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      window_.DeliverPostedMessages();
    }
  }

  TempFolder temp_;
  CHeadlessWindow window_;
};

TEST_F(NameExpansionTest, EachNameAddsWhatItHoldsInOrder) {
  const std::vector<std::string> names = {"single.wav", temp_.Path("album"), "list.m3u8", "empty.pls", "gone.m3u",
                                          "other.ogg"};
  // The folder makes the difference here: files and lists alone do not count as long.
  EXPECT_TRUE(TakesLong(names));
  EXPECT_FALSE(TakesLong({"single.wav", "list.m3u8"}));
  const Expansion expansion = ExpandNames(names);
  EXPECT_EQ(expansion.entries,
            (std::vector<ListFileEntry>{{"single.wav"},
                                        {temp_.Path("album/track2.mp3")},
                                        {temp_.Path("album/track10.mp3")},
                                        {"single.wav", "Five", 5000},
                                        {"gone.m3u"},  // unreadable: itself, as before
                                        {"other.ogg"}}));
  // empty.pls can be read but its one file is missing, so it adds no entry and is reported, unlike
  // gone.m3u, which cannot be read and stays as an entry.
  EXPECT_EQ(expansion.emptyLists, std::vector<std::string>{"empty.pls"});
  EXPECT_TRUE(expansion.emptyFolders.empty());
  std::filesystem::create_directories(temp_.Path("nothing/.hidden"));
  temp_.Put("nothing/cover.jpg", "x");
  EXPECT_EQ(ExpandNames({"nothing"}).emptyFolders, std::vector<std::string>{"nothing"});
  EXPECT_TRUE(expansion.cutShort.empty());
}

TEST_F(NameExpansionTest, WorkerAnswersOnTheUiThreadInTheOrderAsked) {
  CExpansionWorker worker(window_);
  std::vector<std::string> firsts;
  const std::thread::id uiThread = std::this_thread::get_id();
  for (const char* name : {"album", "single.wav", "list.m3u8"}) {
    // The callbacks run inside WaitFor on this thread, so they can use the local vector without a
    // lock.
    worker.Expand({name}, [&](Expansion&& expansion) {
      EXPECT_EQ(std::this_thread::get_id(), uiThread);
      firsts.push_back(expansion.entries.at(0).path);
    });
  }
  WaitFor(worker);
  EXPECT_EQ(firsts, (std::vector<std::string>{temp_.Path("album/track2.mp3"), "single.wav", "single.wav"}));
}

TEST_F(NameExpansionTest, CancelledRequestsAreNeverAnswered) {
  CExpansionWorker worker(window_);
  int answered = 0;
  worker.Expand({"album"}, [&](Expansion&&) { ++answered; });
  worker.Expand({"album"}, [&](Expansion&&) { ++answered; });
  worker.CancelAll();
  EXPECT_EQ(worker.GetPendingCount(), 0);
  // Adds 10 rather than 1, so a total of 11 or 12 would reveal an answer to a cancelled request.
  worker.Expand({"single.wav"}, [&](Expansion&&) { answered += 10; });
  WaitFor(worker);
  // WaitFor returns once nothing is pending, and cancelled requests no longer count; this extra
  // pause and delivery gives a late answer the chance to show up.
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  window_.DeliverPostedMessages();
  EXPECT_EQ(answered, 10);
}

}  // namespace
