// The colours a classic skin gives in text: pledit.txt, the playlist
// editor's text colours and font, and viscolor.txt, the visualiser's 24
// colours. What a skin leaves out keeps the classic defaults: green text
// on black, white for the playing entry, blue behind the selection, and
// the classic visualiser palette (black and grey dots behind, bars from
// red through yellow to green, grey oscilloscope, white peaks).
#pragma once

#include <array>
#include <cstdint>
#include <string>

struct PlaylistColours {
  std::uint32_t normal = 0x00FF00;      // an entry's text
  std::uint32_t current = 0xFFFFFF;     // the playing entry's text
  std::uint32_t background = 0x000000;  // behind the entries
  std::uint32_t selected = 0x0000FF;    // behind a selected entry
  std::string font = "Arial";
};

// [Text] of pledit.txt: Normal, Current, NormalBG, SelectedBG ("#RRGGBB",
// the '#' may be missing) and Font.
PlaylistColours ReadPlaylistColours(const std::string& text);

// 0 and 1 the background and its dots, 2 to 17 the analyser's bars from
// top to bottom, 18 to 22 the oscilloscope from its edge to its middle,
// 23 the peaks.
using VisColours = std::array<std::uint32_t, 24>;

VisColours DefaultVisColours();
// One colour a line, "R,G,B" (anything after the third number, such as a
// "//" comment, is ignored); lines that are no colour are skipped.
VisColours ReadVisColours(const std::string& text);
