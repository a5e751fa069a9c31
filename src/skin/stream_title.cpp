/*
 * Builds the texts for a network stream from whichever status fields are filled, falling back from
 * song to station to URL. StreamTitle chooses by phase and hands each phase without a message of
 * its own to StreamName.
 */
#include "skin/stream_title.h"

#include "kit/location/location.h"
#include "kit/text/translated_text.h"

namespace {

std::string Host(const std::string& url) {
  const std::string name = location::DisplayName(url);
  // A name without a slash is kept whole, since find then returns npos.
  return name.substr(0, name.find('/'));
}

}  // namespace

StreamCredits CreditsOf(const StreamStatus& status) {
  // An artist without a title is ignored, here and in StreamName.
  if (status.title.empty()) return {status.station, {}};
  return {status.title, status.artist.empty() ? status.station : status.artist};
}

std::string StreamName(const StreamStatus& status, const std::string& url) {
  if (status.title.empty()) return status.station.empty() ? location::DisplayName(url) : status.station;
  const std::string song = status.artist.empty() ? status.title : status.artist + " - " + status.title;
  return status.station.empty() ? song : song + " (" + status.station + ")";
}

std::string StreamTitle(const StreamStatus& status, const std::string& url) {
  switch (status.phase) {
    case StreamPhase::kConnecting:
      return FillArguments(Translate("StreamTitle", "Connecting to %1..."), {Host(url)});
    case StreamPhase::kBuffering:
      return FillArguments(Translate("StreamTitle", "Buffering %1 %"), {std::to_string(status.bufferPercent)});
    case StreamPhase::kReconnecting:
      return FillArguments(Translate("StreamTitle", "Reconnecting (%1)..."), {std::to_string(status.reconnectAttempt)});
    default:
      return StreamName(status, url);
  }
}
