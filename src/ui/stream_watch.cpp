/*
 * Turns the player's stream status, read every frame, into single messages by comparing it with
 * the address, phase and attempt kept from the frame before. OnFrame resets those three when the
 * address changes and hands on the credits; Say then compares, stores and reports.
 */
#include "ui/stream_watch.h"

#include "skin/stream_title.h"
#include "ui/player_control.h"
#include "ui/playlist.h"
#include "ui/stream_notices.h"
#include "ui/user_notices.h"

CStreamWatch::CStreamWatch(IPlayerControl& player, CPlaylist& playlist, CUserNotices& notices)
    : player_(player), playlist_(playlist), notices_(notices) {}

void CStreamWatch::OnFrame() {
  const StreamStatus* status = player_.GetStreamStatus();
  if (!status) {
    url_.clear();
    return;
  }
  const std::string url = player_.GetPlayback().path;
  if (url != url_) {
    url_ = url;
    phase_ = StreamPhase::kConnecting;
    attempt_ = 0;
  }
  const StreamCredits credits = CreditsOf(*status);
  if (!credits.title.empty()) playlist_.Info().FromTags(url, {credits.title, credits.artist, {}, -1});
  Say(url, *status);
}

void CStreamWatch::Say(const std::string& url, const StreamStatus& status) {
  const bool newAttempt = status.phase == StreamPhase::kReconnecting && status.reconnectAttempt != attempt_;
  const bool failedNow = status.phase == StreamPhase::kFailed && phase_ != StreamPhase::kFailed;
  // The comparisons above need the old values; storing first would make them fail and nothing
  // would be said.
  phase_ = status.phase;
  attempt_ = status.reconnectAttempt;
  if (newAttempt) notices_.Say(stream_notices::Reconnecting(url, status));
  if (!failedNow) return;
  notices_.Say(stream_notices::Failed(url, status));
  player_.Stop();
}
