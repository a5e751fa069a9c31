/*
 * Carries the playlist from one run to the next and takes in the names given to it. Open filters
 * names and expands them, at once or on the worker, and both ways end in Take, which changes the
 * list and reports what failed. OnFrame compares a snapshot of the list, selection and playing
 * state with the one last kept, and starts a timer that ends in Keep. Start has to run first:
 * while keptFolder_ is empty, nothing is written.
 */
#include "ui/playlist_session.h"

#include "kit/file/file.h"
#include "kit/window/commands.h"
#include "ui/player_control.h"
#include "ui/playlist.h"
#include "kit/location/location.h"
#include "ui/location_intake.h"
#include "ui/stream_notices.h"
#include "ui/playlist/expansion_worker.h"
#include "ui/playlist/folder_scan.h"
#include "ui/playlist_view.h"
#include "ui/transport.h"
#include "ui/user_notices.h"

// A relative entry such as "a.mp3" differs from the path the player reports, so its full name is
// compared as well.
bool IsOpenedEntry(const PlaybackState& playback, const std::string& entry) {
  return playback.fileOpened && (playback.path == entry || playback.path == CFile::MakeFullName(entry));
}

CPlaylistSession::CPlaylistSession(CPlaylist& playlist, IPlayerControl& player, CTransport& transport,
                                   CUserNotices& notices, CWindow* mainWindow)
    : playlist_(playlist), player_(player), transport_(transport), notices_(notices) {
  // Without a window to receive results there is no worker, and Open expands names on the calling
  // thread.
  if (mainWindow != nullptr) worker_ = std::make_unique<CExpansionWorker>(*mainWindow);
  keepTimer_.SetCallback([this] {
    // Stopped first, so one change leads to one write and OnFrame can start the timer again.
    keepTimer_.Stop();
    Keep();
  });
}

CPlaylistSession::~CPlaylistSession() = default;

void CPlaylistSession::Start(const std::string& keptFolder, bool restore) {
  keptFolder_ = keptFolder;
  // KeptPath and RecentPath append the file name directly, so "/a/kept" has to become "/a/kept/".
  // An empty folder stays empty, since that means nothing is kept.
  if (!keptFolder_.empty() && keptFolder_.back() != '/') keptFolder_ += '/';
  recent_.Load(RecentPath());
  if (restore) Restore();
  // Taken after Restore, so that bringing the list back does not itself count as a change to
  // write.
  kept_ = TakeSnapshot();
}

void CPlaylistSession::Restore() {
  KeptPlaylist kept;
  if (RestorePlaylist(KeptPath(), kept) != KeptFileState::kRead || kept.entries.empty()) return;
  Expansion entries;
  entries.entries = std::move(kept.entries);
  playlist_.Clear();
  playlist_.InsertExpansion(0, entries);
  // The current entry and the selection are row numbers, so they are set only after the entries
  // are in.
  playlist_.SetCurrent(kept.current);
  playlist_.NotifyListWindow(WM_PLAYLIST_SHOW_NEW);
  if (view_) view_->SelectRows(kept.selection);
  const bool* resume = player_.GetOption(command::kOptionResume);
  if (!transport_.OpenFile(playlist_.currentFile, resume != nullptr && *resume)) return;
  if (resume != nullptr && *resume) {
    player_.Seek(kept.positionMs);
  } else {
    // The entry is open but not playing yet: the position waits here until OnFrame sees it active.
    resumePath_ = playlist_.currentFile;
    resumeMs_ = kept.positionMs;
  }
}

// Falls back on the position still waiting to be taken up. Without that, a list restored at 90000
// ms and never played would be kept at 0 and lose its place.
int CPlaylistSession::PositionToKeep() {
  const PlaybackState playback = player_.GetPlayback();
  if (IsOpenedEntry(playback, playlist_.currentFile) && playback.active) return playback.position;
  return resumePath_ == playlist_.currentFile && resumeMs_ > 0 ? resumeMs_ : 0;
}

void CPlaylistSession::Keep() {
  if (keptFolder_.empty()) return;
  KeptPlaylist kept;
  for (int i = 0; i < playlist_.Count(); ++i) {
    const std::string& path = playlist_.Entries()[i];
    kept.entries.emplace_back(path, playlist_.Info().ListTitle(path), playlist_.LengthMs(i));
  }
  kept.current = playlist_.CurrentIndex();
  kept.positionMs = PositionToKeep();
  if (view_) kept.selection = view_->GetSelectedRows();
  writer_.Write(KeptPath(), KeptPlaylistText(kept));
  // The new reference for OnFrame; left as it was, the same change would be written again and
  // again.
  kept_ = TakeSnapshot();
}

CPlaylistSession::Snapshot CPlaylistSession::TakeSnapshot() {
  Snapshot now;
  now.revision = playlist_.Revision();
  now.infoRevision = playlist_.Info().Revision();
  now.current = playlist_.CurrentIndex();
  if (view_) now.selection = view_->GetSelectedRows();
  // Whether it plays is compared, but not the position, which would differ on nearly every frame
  // and cause a write each second of playback.
  now.playing = player_.GetPlayback().IsPlaying();
  return now;
}

void CPlaylistSession::OnFrame() {
  const PlaybackState playback = player_.GetPlayback();
  const bool resumeOpen = IsOpenedEntry(playback, resumePath_);
  // Another file was opened instead, so the waiting position is dropped and cannot be applied if
  // the entry is opened later.
  if (resumeMs_ >= 0 && playback.fileOpened && !resumeOpen) resumeMs_ = -1;
  if (resumeMs_ >= 0 && playback.active && resumeOpen) {
    if (resumeMs_ > 0) player_.Seek(resumeMs_);
    resumeMs_ = -1;
  }
  // A running timer is not restarted, so a steady stream of changes cannot put the write off.
  if (!keptFolder_.empty() && !keepTimer_.IsRunning() && !(TakeSnapshot() == kept_)) keepTimer_.Start(kKeepAfterMs);
}

void CPlaylistSession::Open(const std::vector<std::string>& given, bool replace, bool play, int at) {
  const std::vector<std::string> names = TakeLocations(given, notices_);
  // When no name is left, the present playlist stays, even with replace.
  if (names.empty()) return;
  for (const std::string& name : names) recent_.Add(name);
  if (!keptFolder_.empty()) writer_.Write(RecentPath(), recent_.Text());
  // What a replaced list was still waiting for is no longer wanted.
  if (worker_ && replace) worker_->CancelAll();
  // Names given while a folder or a remote list is still being read wait
  // their turn, so they land after it (the later parts of a long hand-over).
  if (!worker_ || (!TakesLong(names) && worker_->GetPendingCount() == 0))
    return Take(ExpandNames(names), replace, play, at);
  // The list may change before the worker answers, so at is passed on unchecked and Take tests it
  // against the list of that moment.
  worker_->Expand(names, [this, replace, play, at](Expansion&& expansion) {
    Take(std::move(expansion), replace, play, at);
  });
}

void CPlaylistSession::Take(Expansion&& expansion, bool replace, bool play, int at) {
  // The old list is cleared only now that the new names are read, so it stays in view while a
  // folder is scanned.
  if (replace) {
    playlist_.NotifyListWindow(WM_PLAYLIST_CLEAR);
    playlist_.Clear();
  }
  // With 5 entries, at 2 inserts before the third; 5, -1 and 9 all append at index 5.
  const int index = at >= 0 && at <= playlist_.Count() ? at : playlist_.Count();
  const int added = playlist_.InsertExpansion(index, expansion);
  SayWhatCameOf(expansion);
  playlist_.NotifyListWindow(WM_PLAYLIST_SHOW_NEW);
  // index is the first new entry only if something was added; otherwise it is an older entry or
  // past the end.
  if (play && added > 0) playlist_.PlayEntry(index);
}

void CPlaylistSession::SayWhatCameOf(const Expansion& expansion) {
  for (const FailedList& list : expansion.failedLists) notices_.Say(stream_notices::ListFailed(list));
  for (const std::string& name : expansion.refusedEntries)
    notices_.Say(stream_notices::Refused(name, location::ParseRemoteListEntry(name)));
  for (const std::string& folder : expansion.cutShort)
    notices_.Say(CUserNotices::OnlyFirstFiles(folder, FolderScanLimits{}.mostFiles));
  for (const std::string& folder : expansion.emptyFolders) notices_.Say(CUserNotices::NothingInFolder(folder));
}

bool CPlaylistSession::IsReading() const { return worker_ && worker_->GetPendingCount() > 0; }

void CPlaylistSession::OpenRecent(int index) {
  if (index < 0 || index >= static_cast<int>(recent_.Items().size())) return;
  // Copied because Open adds the name to recent_, which may move the items a reference would point
  // into.
  const std::string name = recent_.Items()[index];
  Open({name}, true, true);
}

void CPlaylistSession::ClearRecent() {
  recent_.Clear();
  if (!keptFolder_.empty()) writer_.Write(RecentPath(), recent_.Text());
}
