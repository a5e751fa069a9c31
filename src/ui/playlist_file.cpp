/*
 * Adapts the list file functions to bare paths: Read passes on only each entry's path, and Write
 * wraps each path in an entry without title or length.
 */
#include "ui/playlist_file.h"

namespace playlist_file {

int Read(const std::string& path, const std::function<void(const std::string&)>& add) {
  return list_file::Read(path, [&add](const ListFileEntry& entry) { add(entry.path); });
}

int Write(const std::string& path, const std::vector<std::string>& entries) {
  std::vector<ListFileEntry> listed;
  for (const std::string& entry : entries) listed.push_back(ListFileEntry{entry});
  return list_file::Write(path, listed);
}

}  // namespace playlist_file
