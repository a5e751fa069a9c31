// A playlist read from the network: an .m3u, .m3u8 or .pls URL, as radio
// directories hand out. It is fetched with the graph's HTTP source (kit/
// graph/url_fetch.h), at most kMaxBytes, and read with the rules of list
// files, keeping only entries that are streams: a list from a server must
// not make the player open the user's files. A .m3u8 that turns out to be
// a stream's own (HTTP Live Streaming: its lines are pieces of one
// stream) is that stream.
// Blocks until the fetch ends, or soon after cancel is set: run it off the
// UI thread.
#pragma once

#include <atomic>
#include <cstddef>
#include <string>
#include <vector>

#include "kit/graph/stream_status.h"
#include "kit/graph/url_fetch.h"
#include "ui/playlist/list_file_entry.h"

struct RemoteList {
  static constexpr std::size_t kMaxBytes = 1024 * 1024;

  CUrlFetch::State state = CUrlFetch::State::kFailed;  // kDone: it was read
  StreamStatus status;                  // why it could not be fetched
  std::vector<ListFileEntry> entries;   // the streams it names
  std::vector<std::string> refused;     // the local names it held
};

RemoteList ReadRemoteList(const std::string& url, const std::atomic<bool>* cancel = nullptr);
