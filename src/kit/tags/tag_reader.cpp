#include "kit/tags/tag_reader.h"

#include <algorithm>

#include "kit/window/window.h"

CTagReader::CTagReader(CWindow& window, ReadFunction read) : window_(window), read_(std::move(read)) {
  window_.AddHook(this);
}

CTagReader::~CTagReader() {
  window_.RemoveHook(this);
  {
    std::lock_guard hold(lock_);
    stopping_ = true;
  }
  wake_.notify_one();
  if (worker_.joinable()) worker_.join();
}

void CTagReader::Request(ITrackInfoListener* listener, const std::string& path) { Queue(listener, path, false); }

void CTagReader::RequestUrgent(ITrackInfoListener* listener, const std::string& path) {
  Queue(listener, path, true);
}

void CTagReader::Queue(ITrackInfoListener* listener, const std::string& path, bool urgent) {
  {
    std::lock_guard hold(lock_);
    auto queued = std::find_if(jobs_.begin(), jobs_.end(),
                               [&](const Job& job) { return job.listener == listener && job.path == path; });
    if (queued != jobs_.end()) {
      if (!urgent) return;
      jobs_.erase(queued);
    }
    if (urgent) jobs_.push_front({listener, path});
    else jobs_.push_back({listener, path});
    if (!worker_.joinable()) worker_ = std::thread(&CTagReader::Work, this);
  }
  wake_.notify_one();
}

void CTagReader::Withdraw(ITrackInfoListener* listener) {
  std::lock_guard hold(lock_);
  const auto of = [listener](const auto& item) { return item.listener == listener; };
  std::erase_if(jobs_, of);
  std::erase_if(reading_, of);
  std::erase_if(results_, of);
}

int CTagReader::GetPendingCount() const {
  std::lock_guard hold(lock_);
  return static_cast<int>(jobs_.size() + reading_.size() + results_.size());
}

// Takes the first file and every other request for it, reads it without
// the lock, and hands one result per request still wanted to the UI thread.
void CTagReader::Work() {
  std::unique_lock hold(lock_);
  for (;;) {
    wake_.wait(hold, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    const std::string path = jobs_.front().path;
    const auto same = [&path](const Job& job) { return job.path == path; };
    std::copy_if(jobs_.begin(), jobs_.end(), std::back_inserter(reading_), same);
    std::erase_if(jobs_, same);
    hold.unlock();
    const tags::TrackInfo info = read_(path);
    hold.lock();
    const bool wake = results_.empty() && !reading_.empty();
    for (const Job& job : reading_) results_.push_back({job.listener, job.path, info});
    reading_.clear();
    if (wake) window_.PostMessage(WM_APP_TAGS_READ);
  }
}

// The results waiting when the message came, one by one, so that a
// listener may ask or withdraw (itself or another) from its OnTrackInfo;
// those read meanwhile come with the next message, so a long list never
// keeps the UI thread here.
void CTagReader::Deliver() {
  std::unique_lock hold(lock_);
  for (size_t due = results_.size(); due > 0 && !results_.empty(); --due) {
    const Result next = std::move(results_.front());
    results_.pop_front();
    hold.unlock();
    next.listener->OnTrackInfo(next.path, next.info);
    hold.lock();
  }
  if (!results_.empty()) window_.PostMessage(WM_APP_TAGS_READ);
}

LRESULT CTagReader::WndProc(HWND, UINT message, WPARAM, LPARAM) {
  if (message == WM_APP_TAGS_READ) Deliver();
  return 0;  // other readers on the same window deliver theirs too
}
