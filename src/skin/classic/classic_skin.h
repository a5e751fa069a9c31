// ClassicSkin: what the importer reads of a classic skin: its pictures,
// its hints and its colour texts. Each picture may be BMP or PNG (a member
// "main.bmp" or "main.png"); one the skin lacks, or that cannot be read,
// stays empty and a note says so. Where the skin lacks a piece, the peers'
// stand-ins are used: numbers.bmp for nums_ex.bmp, volume.bmp for
// balance.bmp, the classic colours for pledit.txt and viscolor.txt, and
// Bramble's own arrow for normal.cur.
#pragma once

#include <string>
#include <vector>

#include "kit/surface/dib32.h"
#include "skin/classic/classic_files.h"
#include "skin/classic/skin_colours.h"
#include "skin/classic/skin_hints.h"

struct ClassicSkin {
  CDIB32 main;            // main.bmp: the main window's background
  CDIB32 titleBar;        // titlebar.bmp
  CDIB32 controlButtons;  // cbuttons.bmp
  CDIB32 positionBar;     // posbar.bmp
  CDIB32 volume;          // volume.bmp
  CDIB32 balance;         // balance.bmp, else volume.bmp
  CDIB32 numbers;         // nums_ex.bmp, else numbers.bmp
  bool numbersExtended = false;  // numbers is nums_ex.bmp, with its minus sign
  CDIB32 shuffleRepeat;   // shufrep.bmp
  CDIB32 monoStereo;      // monoster.bmp
  CDIB32 playStatus;      // playpaus.bmp
  CDIB32 text;            // text.bmp
  CDIB32 playlistEditor;  // pledit.bmp
  CDIB32 equalizer;       // eqmain.bmp
  CDIB32 pointer;         // normal.cur, with its alpha: the pointer over the main window
  bool hasRegion = false;
  std::string region;     // region.txt
  SkinHints hints;        // skin.hints
  PlaylistColours playlistColours;  // pledit.txt
  VisColours visColours = DefaultVisColours();  // viscolor.txt

  // The main window's size: the hints', else (or when a hint is not
  // positive) the main picture's.
  int Width() const { return Side("Width", main.GetWidth()); }
  int Height() const { return Side("Height", main.GetHeight()); }

 private:
  int Side(const char* key, int picture) const {
    const int hinted = hints.Number(key, picture);
    return hinted > 0 ? hinted : picture;
  }
};

// False (with a note) when the skin has no readable main picture.
bool LoadClassicSkin(const ClassicSkinFiles& files, ClassicSkin& skin, std::vector<std::string>& notes);
