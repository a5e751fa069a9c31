/*
 * Parses each name and keeps the accepted ones' parsed text in the order given; a refused name is
 * reported and does not stop those after it.
 */
#include "ui/location_intake.h"

#include "kit/location/location.h"
#include "ui/stream_notices.h"
#include "ui/user_notices.h"

std::vector<std::string> TakeLocations(const std::vector<std::string>& names, CUserNotices& notices) {
  std::vector<std::string> taken;
  for (const std::string& name : names) {
    const location::Location location = location::Parse(name);
    if (location.Accepted())
      taken.push_back(location.text);
    else
      notices.Say(stream_notices::Refused(name, location));
  }
  return taken;
}
