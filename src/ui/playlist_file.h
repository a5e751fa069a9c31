// The playlist's view of its files (ui/playlist/list_file.h): entries by
// their paths alone.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "ui/playlist/list_file.h"

namespace playlist_file {

constexpr int kRead = list_file::kRead;
constexpr int kNotAList = list_file::kNotAList;
constexpr int kLineTooLong = list_file::kLineTooLong;
constexpr int kUnreadable = list_file::kUnreadable;

// Hands the path of every existing entry of the list at path to add.
int Read(const std::string& path, const std::function<void(const std::string&)>& add);

// Writes the entries as a list of path's format. 0 = written, -1 = not.
int Write(const std::string& path, const std::vector<std::string>& entries);

}  // namespace playlist_file
