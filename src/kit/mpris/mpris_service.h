// CMprisService: the player's object /org/mpris/MediaPlayer2 on the
// session bus, with the interfaces org.mpris.MediaPlayer2 (Raise, Quit,
// who it is), org.mpris.MediaPlayer2.Player (transport, position,
// volume, loop status, shuffle, metadata) and
// org.mpris.MediaPlayer2.TrackList (the tracks, their metadata, adding,
// removing and going to one), so desktop media controls, lock screens,
// headsets and command-line tools find and drive it. Reads and calls go
// straight to the IMprisPlayer; the owner calls Publish after each frame,
// which tells the bus what changed (PropertiesChanged; TrackAdded,
// TrackRemoved, TrackListReplaced and TrackMetadataChanged) and, after a
// jump, the new position (Seeked). Kit service; the Qt D-Bus code
// is mpris_service.cpp and mpris_adaptors.cpp.
//
// A text a call brings (a URI, a track id, a loop status) that is longer
// than kMprisLongestText never reaches the player: no path, and no URI
// that names one, is as long. A method call is answered at once with the
// D-Bus error org.freedesktop.DBus.Error.InvalidArgs; a property write is
// dropped (Qt D-Bus answers those itself).
// UI thread only.
#pragma once

#include <climits>
#include <memory>
#include <string>

#include "kit/mpris/mpris_player.h"

// The longest file:// URI of a path: every byte of the longest path
// escaped (%XX), the scheme and a host name.
inline constexpr int kMprisLongestText = 3 * PATH_MAX + 64;

class CMprisService {
 public:
  // On the bus as org.mpris.MediaPlayer2.BUSNAME, or with
  // ".instancePID" added when another process has that name. Null
  // without a session bus (at once, without an error) or when no name can
  // be had. The player must outlive the service.
  static std::unique_ptr<CMprisService> Start(IMprisPlayer& player, const MprisIdentity& identity);
  ~CMprisService();
  CMprisService(const CMprisService&) = delete;
  CMprisService& operator=(const CMprisService&) = delete;

  // Compares the player's state with what the bus was last told and sends
  // what changed; seeked says the position jumped since the last call.
  void Publish(bool seeked);
  const std::string& GetBusName() const { return busName_; }

 private:
  struct Objects;
  CMprisService(std::string busName, std::unique_ptr<Objects> objects);

  std::string busName_;
  std::unique_ptr<Objects> objects_;
};
