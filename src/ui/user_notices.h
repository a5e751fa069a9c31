// CUserNotices: short messages that tell the user what went wrong: a file
// that cannot be played, a playlist that names no file, and what the kit
// says (user_notice.h, no sound output). Each goes to the log and to the
// desktop's notification server; when no server answers, to the
// fallback, the playlist window's transient line. Nothing waits for the
// user: the player goes on as the playlist's rules say.
// UI thread only.
#pragma once

#include <functional>
#include <string>

#include "kit/desktop/desktop_notifier.h"

class CUserNotices {
 public:
  using Fallback = std::function<void(const std::string& text)>;

  // Takes the kit's notices while it lives.
  explicit CUserNotices(Fallback fallback);
  ~CUserNotices();
  CUserNotices(const CUserNotices&) = delete;
  CUserNotices& operator=(const CUserNotices&) = delete;

  void Say(const std::string& text);

  // The texts, in the user interface's language, naming the file (a long
  // name shortened in its middle).
  // path as the playlist has it (relative ones against the program's folder)
  static std::string CannotPlay(const std::string& path);  // and why
  static std::string NothingInPlaylist(const std::string& path);
  static std::string NothingInFolder(const std::string& path);
  static std::string OnlyFirstFiles(const std::string& folder, std::size_t count);
  static std::string PlaylistIsEmpty();

 private:
  void Show(const std::string& text);

  CDesktopNotifier notifier_;
  Fallback fallback_;
};
