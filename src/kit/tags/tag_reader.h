// CTagReader: reads the track information of media files (track_info.h)
// on a worker thread of its own, so that a long playlist or a slow disk
// never holds up the window, and hands the results over on the UI thread.
//
// How to ask: Request(listener, path) queues the file at the back;
// RequestUrgent puts it at the front (the rows a list shows, the track
// that plays), also when it was queued already. Asking again for a file
// that is queued and not read yet asks once. Each listener's results are
// its own: two listeners asking for one file are both told.
//
// How results arrive: the worker posts WM_APP_TAGS_READ to the window
// given at construction; when that message goes through the window's
// chain on the UI thread, the reader calls OnTrackInfo of every listener
// that asked, once per request, in the order the files were read. The
// worker starts with the first request (a start without files starts no
// thread) and ends with the reader.
//
// Withdraw(listener) forgets that listener's requests and its results not
// yet delivered; a listener calls it before it goes (the destructor of the
// reader needs no such call). Threads: every member function on the UI
// thread.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "kit/tags/track_info.h"
#include "kit/window/win_hook.h"

class CWindow;

class ITrackInfoListener {
 public:
  virtual ~ITrackInfoListener() = default;
  virtual void OnTrackInfo(const std::string& path, const tags::TrackInfo& info) = 0;
};

class CTagReader : private CWinHook {
 public:
  using ReadFunction = std::function<tags::TrackInfo(const std::string& path)>;
  // read: how a file is read (tests hold the worker with their own).
  explicit CTagReader(CWindow& window, ReadFunction read = tags::ReadTrackInfo);
  ~CTagReader() override;
  CTagReader(const CTagReader&) = delete;
  CTagReader& operator=(const CTagReader&) = delete;

  void Request(ITrackInfoListener* listener, const std::string& path);
  void RequestUrgent(ITrackInfoListener* listener, const std::string& path);
  void Withdraw(ITrackInfoListener* listener);
  // Requests neither read nor delivered yet.
  int GetPendingCount() const;

 private:
  struct Job {
    ITrackInfoListener* listener;
    std::string path;
  };
  struct Result {
    ITrackInfoListener* listener;
    std::string path;
    tags::TrackInfo info;
  };

  LRESULT WndProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) override;
  void Queue(ITrackInfoListener* listener, const std::string& path, bool urgent);
  void Work();
  void Deliver();

  CWindow& window_;
  const ReadFunction read_;
  mutable std::mutex lock_;
  std::condition_variable wake_;
  std::deque<Job> jobs_;
  std::vector<Job> reading_;  // taken by the worker, not yet handed over
  std::deque<Result> results_;
  bool stopping_ = false;
  std::thread worker_;
};
