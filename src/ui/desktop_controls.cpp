/*
 * Polls the player instead of listening to it: OnFrame takes one playback snapshot, derives from
 * it whether the screen saver is held and whether a seek has happened, and then has the service
 * publish.
 */
#include "ui/desktop_controls.h"

#include "kit/text/translated_text.h"
#include "ui/playable_types.h"
#include "ui/player_control.h"

namespace {

MprisIdentity Identity() {
  MprisIdentity identity;
  identity.busName = "bramble";
  identity.identity = "Bramble";
  identity.desktopEntry = "bramble";
  identity.uriSchemes = {"file", "http", "https"};
  identity.mimeTypes = PlayableMimeTypes();
  return identity;
}

}  // namespace

// service_ is started on bridge_, so bridge_ must stay declared before it: members are built in
// that order and destroyed in reverse.
CDesktopControls::CDesktopControls(CPlayerWnd& window, IPlayerControl& player, CCommandDispatch& commands,
                                   CTransport& transport, CTagReader* tagReader)
    : player_(player),
      bridge_(window, player, commands, transport, tagReader),
      service_(CMprisService::Start(bridge_, Identity())),
      screenSaver_(Translate("CDesktopControls", "Playing a movie")),
      seekCount_(player.GetPlayback().seekCount) {}

CDesktopControls::~CDesktopControls() = default;

void CDesktopControls::OnFrame() {
  const PlaybackState playback = player_.GetPlayback();
  screenSaver_.SetHeld(playback.IsPlaying() && playback.video);
  // Comparing counters catches a jump between two frames: 4 before and 5 now gives true once, then
  // false until the next seek.
  const bool seeked = playback.seekCount != seekCount_;
  seekCount_ = playback.seekCount;
  if (service_) service_->Publish(seeked);
}

std::string CDesktopControls::GetBusName() const { return service_ ? service_->GetBusName() : std::string(); }
