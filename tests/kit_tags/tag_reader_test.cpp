// The worker that reads track information for the UI thread: results come
// only through the window's messages, urgent files first, each listener's
// own, and nothing for a listener that withdrew.
#include "kit/tags/tag_reader.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "kit/window/headless_window.h"

namespace {

struct Recorder : ITrackInfoListener {
  void OnTrackInfo(const std::string& path, const tags::TrackInfo& info) override {
    heard.push_back(path + "=" + info.title);
    threads.push_back(std::this_thread::get_id());
  }
  std::vector<std::string> heard;
  std::vector<std::thread::id> threads;
};

// A read that names each file's title after it and holds the worker on
// the file "gate" until the test opens it.
class GatedRead {
 public:
  tags::TrackInfo operator()(const std::string& path) {
    std::unique_lock hold(lock_);
    ++reads_;
    changed_.notify_all();
    if (path == "gate") changed_.wait(hold, [this] { return open_; });
    tags::TrackInfo info;
    info.readable = true;
    info.title = "t-" + path;
    return info;
  }
  void Open() {
    std::lock_guard hold(lock_);
    open_ = true;
    changed_.notify_all();
  }
  void WaitForReads(int count) {
    std::unique_lock hold(lock_);
    changed_.wait(hold, [&] { return reads_ >= count; });
  }

 private:
  std::mutex lock_;
  std::condition_variable changed_;
  int reads_ = 0;
  bool open_ = false;
};

class TagReaderTest : public testing::Test {
 protected:
  // Pumps the window's messages until every request has been delivered.
  void DeliverAll() {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (reader_.GetPendingCount() > 0 && std::chrono::steady_clock::now() < deadline) {
      window_.DeliverPostedMessages();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    window_.DeliverPostedMessages();
  }

  CHeadlessWindow window_;
  GatedRead gated_;
  CTagReader reader_{window_, [this](const std::string& path) { return gated_(path); }};
  Recorder a_, b_;
};

TEST_F(TagReaderTest, ResultsArriveOnlyThroughTheWindowUrgentFilesFirst) {
  reader_.Request(&a_, "gate");
  gated_.WaitForReads(1);  // the worker holds "gate"; the rest wait in the queue
  for (const char* path : {"one", "two", "three", "four"}) reader_.Request(&a_, path);
  reader_.RequestUrgent(&a_, "three");  // queued already: moves to the front
  reader_.RequestUrgent(&a_, "five");
  reader_.Request(&a_, "two");  // queued already: asked once
  gated_.Open();
  gated_.WaitForReads(6);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  EXPECT_TRUE(a_.heard.empty()) << "nothing reaches a listener off the UI thread's pump";
  DeliverAll();
  EXPECT_EQ(a_.heard, (std::vector<std::string>{"gate=t-gate", "five=t-five", "three=t-three", "one=t-one",
                                                 "two=t-two", "four=t-four"}));
  for (std::thread::id thread : a_.threads) EXPECT_EQ(thread, std::this_thread::get_id());
}

TEST_F(TagReaderTest, EachListenerHearsItsOwnAndAWithdrawnOneNothing) {
  reader_.Request(&a_, "gate");
  gated_.WaitForReads(1);
  reader_.Request(&b_, "gate");  // the same file for another listener: read once, both told
  reader_.Request(&b_, "song");
  reader_.Request(&a_, "other");
  reader_.Withdraw(&a_);  // also the file the worker is reading for it now
  gated_.Open();
  DeliverAll();
  EXPECT_TRUE(a_.heard.empty());
  EXPECT_EQ(b_.heard, (std::vector<std::string>{"gate=t-gate", "song=t-song"}));
  reader_.Request(&a_, "again");  // a withdrawn listener may ask anew
  DeliverAll();
  EXPECT_EQ(a_.heard, std::vector<std::string>{"again=t-again"});
}

// A listener that withdraws another from its own OnTrackInfo (a list that
// closes the window showing the other) stops the other's deliveries there.
TEST_F(TagReaderTest, AWithdrawalDuringDeliveryStopsTheRest) {
  struct Closer : ITrackInfoListener {
    void OnTrackInfo(const std::string&, const tags::TrackInfo&) override { reader->Withdraw(other); }
    CTagReader* reader;
    ITrackInfoListener* other;
  } closer;
  closer.reader = &reader_;
  closer.other = &b_;
  reader_.Request(&closer, "first");
  reader_.Request(&b_, "second");
  reader_.Request(&b_, "third");
  gated_.WaitForReads(3);
  std::this_thread::sleep_for(std::chrono::milliseconds(20));
  DeliverAll();
  EXPECT_TRUE(b_.heard.empty());
}

}  // namespace
