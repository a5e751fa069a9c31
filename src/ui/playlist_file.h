// Playlist files (extensions "m3u" and "pls", treated alike): plain lists
// of paths, one per CR LF line. Reading skips empty lines, "#" lines (the
// information lines of extended lists) and "//" lines, and keeps only the
// paths of files that exist.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace playlist_file {

// ReadListFile's results.
constexpr int kRead = 0;         // read to its end
constexpr int kNotAList = 1;     // the extension is neither "m3u" nor "pls"
constexpr int kLineTooLong = 2;  // stopped at a line longer than kMaxLine bytes
constexpr int kUnreadable = -1;  // the file cannot be read

constexpr std::size_t kMaxLine = 1023;

// True when the name's extension is exactly "m3u" or "pls" (case counts).
bool IsListFileName(const std::string& path);

// Reads the list at path and hands every existing entry to add, in file
// order, in the form that was found to exist.
int Read(const std::string& path, const std::function<void(const std::string&)>& add);

// Writes the entries, each followed by CR LF. 0 = written, -1 = not.
int Write(const std::string& path, const std::vector<std::string>& entries);

// The existence test of one line of the list at listPath: the line as it
// stands (relative to the program's folder), then joined to the list's
// own folder. Empty when neither exists.
std::string ResolveEntry(const std::string& line, const std::string& listPath);

}  // namespace playlist_file
