// CPreviewWorker: the players' previews made away from the UI thread. A
// request names the players by their folder names in the player
// catalogue (skin/player_catalogue.h); a thread of the worker takes them
// in order, finds each in the player folders, and answers with its
// preview: from the disk cache when the player's files have not changed,
// else drawn (skin/skin_preview.h; a classic skin is imported first) and
// stored in the cache. A player that cannot be loaded is answered too,
// with the reason; it never holds up the others.
//
// Answers arrive on the receiver's thread (the UI thread), one by one, as
// queued calls; none arrives once the receiver is gone.
// Request and the destructor: the receiver's thread.
#pragma once

#include <QImage>
#include <QObject>
#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "ui/gallery/preview_cache.h"

struct PreviewJob {
  std::string folder;         // as the catalogue lists it
  std::string knownIdentity;  // what the asker's picture was made from; empty: none
};

struct PreviewAnswer {
  std::string folder;
  std::string identity;  // what it was made from; empty when the player was not found
  QImage picture;        // null when the player cannot be loaded
  std::string author;
  std::string problem;   // why it cannot be loaded (user's language)
};

class CPreviewWorker {
 public:
  using Deliver = std::function<void(const PreviewAnswer& answer)>;

  // Previews at most this large; larger pictures are scaled down to fit.
  static constexpr int kLargestWidth = 560;
  static constexpr int kLargestHeight = 420;

  CPreviewWorker(QObject* receiver, Deliver deliver, CPreviewCache cache);
  // Waits for the player in hand; the rest of the request is dropped.
  ~CPreviewWorker();
  CPreviewWorker(const CPreviewWorker&) = delete;
  CPreviewWorker& operator=(const CPreviewWorker&) = delete;

  // The previews of the players, looked for in the roots (full paths, the
  // catalogue's order), in place of what an earlier request still waits
  // for. A player whose identity is still its known one is not answered.
  void Request(std::vector<std::string> roots, std::vector<PreviewJob> jobs);

 private:
  void Run(std::stop_token stop);

  QObject* receiver_;
  Deliver deliver_;
  CPreviewCache cache_;
  std::mutex lock_;
  std::condition_variable_any wake_;
  std::vector<std::string> roots_;
  std::deque<PreviewJob> jobs_;
  std::jthread thread_;  // last: it starts when everything it reads exists
};
