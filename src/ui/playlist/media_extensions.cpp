/*
 * Sorts names by extension alone, without touching the file: HasExtensionIn looks the extension up
 * in one of two fixed tables, and list_file::KindOf relies on the answer for lists.
 */
#include "ui/playlist/media_extensions.h"

#include <algorithm>
#include <string>

#include "kit/file/path.h"

namespace media_extensions {

namespace {

bool HasExtensionIn(std::string_view path, const std::vector<std::string_view>& extensions) {
  // Taken from the file name, so a dot in a folder's name does not count.
  const std::string extension = path::ToLowerAscii(path::Extension(path::FileName(path)));
  return !extension.empty() && std::find(extensions.begin(), extensions.end(), extension) != extensions.end();
}

}  // namespace

const std::vector<std::string_view>& All() {
  static const std::vector<std::string_view> all = {
      "avi",  "mpg", "mpeg", "wmv", "asf", "asx", "wav", "mp3",  "rmp", "mid", "flac", "ogg",
      "oga",  "opus", "m4a", "aac", "mp4", "m4v", "webm", "mkv", "mka", "m3u", "m3u8", "pls",
  };
  return all;
}

const std::vector<std::string_view>& Lists() {
  static const std::vector<std::string_view> lists = {"m3u", "m3u8", "pls"};
  return lists;
}

bool IsListFileName(std::string_view path) { return HasExtensionIn(path, Lists()); }

bool IsMediaFileName(std::string_view path) {
  // "asx" is in the dialog's filter but not in Lists(), so it needs its own exclusion.
  return HasExtensionIn(path, All()) && !IsListFileName(path) && path::ToLowerAscii(path::Extension(path)) != "asx";
}

}  // namespace media_extensions
