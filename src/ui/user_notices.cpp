/*
 * Words the user's messages and brings them to the desktop. A text given to Say passes through the
 * kit to the handler set by the constructor, which calls Show, so these notices and the kit's own
 * take one path. The static functions only build text; showing it is left to Say.
 */
#include "ui/user_notices.h"

#include <sys/stat.h>
#include <unistd.h>

#include "kit/base/user_notice.h"
#include "kit/file/file.h"
#include "kit/file/path.h"
#include "kit/location/location.h"
#include "kit/mediafile/header_check.h"
#include "kit/text/translated_text.h"
#include "ui/stream_notices.h"

namespace {

constexpr char kContext[] = "CUserNotices";

std::string DisplayName(const std::string& path) {
  const std::string name = location::IsUrl(path) ? location::DisplayName(path) : path::ToDisplayText(path::FileName(path));
  return user_notice::ShortName(name);
}

// Finds the reason by ruling out causes in turn, so a later answer holds only when the earlier
// checks passed. The text returned is only marked for translation; CannotPlay translates it.
const char* WhyNotPlayable(const std::string& entry) {
  const std::string path = CFile::MakeFullName(entry);
  struct stat info {};
  if (stat(path.c_str(), &info) != 0) return QT_TRANSLATE_NOOP("CUserNotices", "the file does not exist");
  // A folder or a pipe ends here too, before the header check gets it.
  if (!S_ISREG(info.st_mode) || access(path.c_str(), R_OK) != 0)
    return QT_TRANSLATE_NOOP("CUserNotices", "the file cannot be read");
  if (!media_header::FindProblem(path).empty()) return QT_TRANSLATE_NOOP("CUserNotices", "its header is damaged");
  return QT_TRANSLATE_NOOP("CUserNotices", "it is not in a format Bramble can play");
}

}  // namespace

CUserNotices::CUserNotices(Fallback fallback) : fallback_(std::move(fallback)) {
  user_notice::SetHandler([this](const std::string& text) { Show(text); });
}

// The handler captures this, so it must be gone before the object is.
CUserNotices::~CUserNotices() { user_notice::SetHandler({}); }

void CUserNotices::Say(const std::string& text) { user_notice::Say(text); }

void CUserNotices::Show(const std::string& text) {
  // The text is captured by copy, so the fallback does not depend on the caller's string.
  notifier_.Notify("Bramble", text, [this, text] {
    if (fallback_) fallback_(text);
  });
}

// A URL fails to open only where nothing plays streams.
std::string CUserNotices::CannotPlay(const std::string& path) {
  // For a missing.mp3 that is not there, the English text is "Cannot play missing.mp3: the file
  // does not exist."
  const std::string why = location::IsUrl(path) ? stream_notices::WhyNoStream() : Translate(kContext, WhyNotPlayable(path));
  return FillArguments(Translate("CUserNotices", "Cannot play %1: %2."), {DisplayName(path), why});
}

std::string CUserNotices::NothingInPlaylist(const std::string& path) {
  return FillArguments(Translate("CUserNotices", "The playlist %1 names no file that can be found."),
                       {DisplayName(path)});
}

std::string CUserNotices::NothingInFolder(const std::string& path) {
  return FillArguments(Translate("CUserNotices", "The folder %1 holds no file Bramble can play."), {DisplayName(path)});
}

std::string CUserNotices::OnlyFirstFiles(const std::string& folder, std::size_t count) {
  return FillArguments(Translate("CUserNotices", "Only the first %1 files of the folder %2 were added."),
                       {std::to_string(count), DisplayName(folder)});
}

std::string CUserNotices::PlaylistIsEmpty() { return Translate("CUserNotices", "The playlist is empty."); }
