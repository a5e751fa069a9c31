/*
 * Maps each lower-case file name to the member or path that holds it, and reads bytes through that
 * map. Open drops what an earlier call left, then fills the map from a folder walk or from the
 * archive's member list; both go through Add, which settles duplicates. Read goes to the folder
 * when folder_ is set and else to the archive, so before Open it finds nothing.
 */
#include "skin/classic/classic_files.h"

#include <algorithm>
#include <filesystem>

#include "kit/file/file.h"
#include "kit/file/path.h"

namespace {

// A skin folder holds a few dozen files; a listing past this is no skin.
constexpr int kMostEntries = 4096;

std::size_t Depth(const std::string& stored) { return static_cast<std::size_t>(std::count(stored.begin(), stored.end(), '/')); }

std::string FileNameOf(const std::string& stored) {
  const std::size_t slash = stored.find_last_of("/\\");
  return slash == std::string::npos ? stored : stored.substr(slash + 1);
}

}  // namespace

void ClassicSkinFiles::Add(const std::string& stored) {
  const std::string key = path::ToLowerAscii(FileNameOf(stored));
  auto found = stored_.find(key);
  // The test is strict, so among equals the first one added stays: "Skin/main.bmp" (depth 1) gives
  // way to "main.bmp" (0) but not to "Other/MAIN.BMP" (1).
  if (found == stored_.end() || Depth(stored) < Depth(found->second)) stored_[key] = stored;
}

bool ClassicSkinFiles::ListFolder(const std::string& folder) {
  namespace fs = std::filesystem;
  std::error_code error;
  fs::recursive_directory_iterator it(folder, error), end;
  for (int entries = 0; !error && it != end && entries < kMostEntries; it.increment(error), ++entries) {
    // Entries directly in the folder have depth 0, so "a/b/main.bmp" is still found, but a folder
    // beside it is not entered.
    if (it.depth() >= 2) it.disable_recursion_pending();
    if (it->is_regular_file(error)) Add(fs::relative(it->path(), folder, error).string());
  }
  return !error;
}

bool ClassicSkinFiles::Open(const std::string& path, ZipOpen* why) {
  stored_.clear();
  folder_.clear();
  zip_.reset();
  std::error_code error;
  if (std::filesystem::is_directory(path, error)) {
    folder_ = path;
    if (why) *why = ZipOpen::kNoZip;
    return ListFolder(path);
  }
  zip_ = OpenZipArchive(path, kLargestArchive, why);
  if (!zip_) return false;
  const std::vector<std::string> members = zip_->MemberNames();
  for (std::size_t i = 0; i < members.size() && i < static_cast<std::size_t>(kMostEntries); ++i) Add(members[i]);
  return true;
}

CZipArchive::Read ClassicSkinFiles::Read(const std::string& name, std::vector<std::uint8_t>& bytes) const {
  using Read = CZipArchive::Read;
  bytes.clear();
  const auto found = stored_.find(path::ToLowerAscii(name));
  if (found == stored_.end()) return Read::kNoMember;
  // The map's value keeps the archive's own spelling and sub-folder, which the lower-case key has
  // lost.
  if (folder_.empty()) return zip_ ? zip_->ReadMember(found->second, bytes, kLargestFile) : Read::kNoMember;
  CFile file;
  constexpr int kLargerThanAccepted = 6;
  if (const int read = file.Read(folder_ + "/" + found->second, kLargestFile); read != 0)
    return read == kLargerThanAccepted ? Read::kTooLarge : Read::kCannotUnpack;
  bytes.assign(file.GetMemory(), file.GetMemory() + file.GetSize());
  return Read::kDone;
}
