// ClassicSkin: the pictures and the shape text of a classic skin that the
// importer uses, read from its files. Each picture may be BMP or PNG (a
// member "main.bmp" or "main.png"); one the skin lacks, or that cannot be
// read, stays empty and a note says so.
#pragma once

#include <string>
#include <vector>

#include "kit/surface/dib32.h"
#include "skin/classic/classic_files.h"

struct ClassicSkin {
  CDIB32 main;            // main.bmp: the main window's background
  CDIB32 titleBar;        // titlebar.bmp
  CDIB32 controlButtons;  // cbuttons.bmp
  CDIB32 positionBar;     // posbar.bmp
  CDIB32 volume;          // volume.bmp
  CDIB32 numbers;         // nums_ex.bmp, else numbers.bmp
  bool hasRegion = false;
  std::string region;     // region.txt
};

// False (with a note) when the skin has no readable main picture.
bool LoadClassicSkin(const ClassicSkinFiles& files, ClassicSkin& skin, std::vector<std::string>& notes);
