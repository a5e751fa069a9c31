/*
 * Turns a classic skin's two colour texts into 0xRRGGBB numbers. Both readers start from a full
 * set of defaults and replace only what parses, so an empty or damaged text still gives a complete
 * result. Playlist colours are found by key in an ini section; visualiser colours go by order,
 * each accepted line filling the next slot.
 */
#include "skin/classic/skin_colours.h"

#include <charconv>
#include <sstream>

#include "skin/classic/classic_ini.h"

namespace {

// "#RRGGBB" or "RRGGBB", or fallback.
std::uint32_t HexColour(const std::string& text, std::uint32_t fallback) {
  const std::size_t start = !text.empty() && text[0] == '#' ? 1 : 0;
  if (text.size() < start + 6) return fallback;
  std::uint32_t colour = 0;
  const char* first = text.data() + start;
  // All six characters must be hex digits: "12G456" stops at the G and gives the fallback. What
  // follows the sixth is ignored.
  const auto [stop, error] = std::from_chars(first, first + 6, colour, 16);
  return error == std::errc() && stop == first + 6 ? colour : fallback;
}

// The three numbers of "R,G,B ...", each 0 to 255; false when the line
// does not start with them.
bool ColourLine(const std::string& line, std::uint32_t& colour) {
  const char* at = line.data();
  const char* end = at + line.size();
  colour = 0;
  for (int i = 0; i < 3; ++i) {
    while (at < end && (*at == ' ' || *at == '\t' || (i > 0 && *at == ','))) ++at;
    int value = -1;
    const auto [stop, error] = std::from_chars(at, end, value);
    if (error != std::errc() || value < 0 || value > 255) return false;
    // "24,24,33" builds 0x18, 0x1818, then 0x181821. On failure colour may hold a part of this, so
    // use it only after true.
    colour = colour << 8 | static_cast<std::uint32_t>(value);
    at = stop;
  }
  return true;
}

}  // namespace

PlaylistColours ReadPlaylistColours(const std::string& text) {
  PlaylistColours colours;
  const std::map<std::string, std::string> values = ReadIniSection(text, "Text");
  const auto value = [&values](const char* key) {
    const auto found = values.find(key);
    return found == values.end() ? std::string() : found->second;
  };
  colours.normal = HexColour(value("normal"), colours.normal);
  colours.current = HexColour(value("current"), colours.current);
  colours.background = HexColour(value("normalbg"), colours.background);
  colours.selected = HexColour(value("selectedbg"), colours.selected);
  if (!value("font").empty()) colours.font = value("font");
  return colours;
}

VisColours DefaultVisColours() {
  return {0x000000, 0x181821, 0xEF3110, 0xCE2910, 0xD65A00, 0xD66600, 0xD67300, 0xC67B08,
          0xDEA518, 0xD6B521, 0xBDDE29, 0x94DE21, 0x29CE10, 0x32BE10, 0x39B510, 0x319C08,
          0x299400, 0x188408, 0x969696, 0xA3A3A3, 0xB3B3B3, 0xC3C3C3, 0xD3D3D3, 0xFFFFFF};
}

VisColours ReadVisColours(const std::string& text) {
  VisColours colours = DefaultVisColours();
  std::istringstream lines(text);
  std::size_t next = 0;
  for (std::string line; next < colours.size() && std::getline(lines, line);) {
    std::uint32_t colour = 0;
    // next moves only on an accepted line, so a skipped one leaves no gap; with fewer than 24
    // colours the tail keeps its defaults.
    if (ColourLine(line, colour)) colours[next++] = colour;
  }
  return colours;
}
