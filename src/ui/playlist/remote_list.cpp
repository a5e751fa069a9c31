/*
 * Fetches a list by polling until the fetch leaves kPending, then either takes the URL itself as
 * the one entry or reads the text through a filter that lets only accepted remote entries pass.
 */
#include "ui/playlist/remote_list.h"

#include <chrono>
#include <memory>
#include <thread>

#include "kit/location/location.h"
#include "ui/playlist/list_file.h"

namespace {

constexpr auto kPollEvery = std::chrono::milliseconds(20);

bool IsStreamsOwnList(const std::string& text) { return text.find("#EXT-X-") != std::string::npos; }

}  // namespace

RemoteList ReadRemoteList(const std::string& url, const std::atomic<bool>* cancel) {
  RemoteList list;
  std::unique_ptr<CUrlFetch> fetch = StartUrlFetch(url, RemoteList::kMaxBytes);
  if (!fetch) return list;  // no graph: nothing reads from the network
  while ((list.state = fetch->Poll()) == CUrlFetch::State::kPending) {
    // The state stays kPending on this way out, which tells a cancelled read from a failed one.
    if (cancel && *cancel) return list;
    std::this_thread::sleep_for(kPollEvery);
  }
  list.status = fetch->Status();
  if (list.state != CUrlFetch::State::kDone) return list;
  if (IsStreamsOwnList(fetch->Text())) {
    list.entries.emplace_back(url);
    return list;
  }
  const auto streamsOnly = [&list](const std::string& line) -> std::optional<std::string> {
    const location::Location entry = location::ParseRemoteListEntry(line);
    if (entry.Accepted()) return entry.text;
    // Only local names are reported; lines refused for another reason are dropped silently.
    if (entry.refusal == location::Refusal::kLocalInRemoteList) list.refused.push_back(line);
    return std::nullopt;
  };
  const auto add = [&list](const ListFileEntry& entry) { list.entries.push_back(entry); };
  // The kind is judged without query or fragment: "list.pls?id=5" becomes "list.pls". Without
  // either, the whole URL stays.
  const std::string path = url.substr(0, url.find_first_of("?#"));
  list_file::ReadText(fetch->Text(), list_file::KindOf(path).value_or(list_file::ListKind::kM3u), streamsOnly, add);
  return list;
}
