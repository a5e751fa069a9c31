// SkinDescription: what reading a layout file produces, before anything is
// loaded or built from it.
#pragma once

#include <string>
#include <vector>

#include "kit/base/rect.h"
#include "skin/part_record.h"

struct SkinDescription {
  // These persist from the previously read layout when a layout omits
  // their key.
  RECT windowRect;      // (0, 0, w, h) of "#window"
  RECT movieRect;       // x, y, w, h of "#movie" as left, top, right, bottom
  int dummySkinA = 0;
  int dummySkinB = 0;
  std::string playerName;
  bool windowDefined = false;  // some layout read so far had "#window"
  bool movieDefined = false;   // ... "#movie"

  // Rebuilt by every read.
  std::vector<std::string> imageList;  // full paths, each once, first use first
  PartTable partTable;
  // "#shape FILE, x, y": the picture whose pure black pixels lie outside
  // the window, drawn at (x, y) in place of the background; without it the
  // background's own black does. Its image number is -1 without one.
  std::string shapeFileName;
  int shapeImage = -1;
  POINT shapePlace;
  // The layouts of the player's other windows and forms, files of its
  // folder (empty: none): "#equalizer FILE" the equalizer window,
  // "#playlist FILE" the playlist editor, "#shaded FILE" the main window's
  // shaded form, which its shade button switches to and back.
  std::string equalizerLayout;
  std::string playlistLayout;
  std::string shadedLayout;

  // Keeps the persisting fields, forgets the images and parts.
  void ClearPartsAndImages();
};
