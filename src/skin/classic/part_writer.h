// PartWriter: what the importer writes of one window of a classic skin:
// its parts, each a rectangle of one of its pictures at a place of the
// window (a made picture of its parts, a background, bars), the notes that
// say what is left out, and the window's shape. The main window's and the
// equalizer's converters write through it.
#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "kit/surface/dib32.h"
#include "skin/classic/classic_sprites.h"
#include "skin/classic/picture_sheet.h"
#include "skin/control_table.h"
#include "skin/skin_description.h"

namespace classic {

// A note in the user's language ("SkinImport").
std::string Note(const char* text, std::initializer_list<std::string> arguments);

class PartWriter {
 public:
  // Parts of made pictures go into the sheet written as partsFile.
  PartWriter(SkinDescription& description, std::vector<std::string>& notes, const char* partsFile)
      : description_(description), notes_(notes), partsFile_(partsFile) {}

  void SetPart(const std::string& name, const char* file, const RECT& source, int x, int y);
  // A window beside the main one, width x height without a movie, named
  // name, its background the whole of the picture file background.
  void SideWindow(const char* name, int width, int height, const char* background);
  // The parts of a control of row: its state pictures cut from picture
  // (each area once, in the sheet) and placed at place, one record per
  // name, each framed in the key colour (or, at the window's edge, with
  // its art's corner pixel given way to it).
  void ButtonParts(const ControlRow& row, const CDIB32& picture, const std::vector<Area>& states, POINT place);
  // A four-picture button of row stem at place: normal, mouse over, held,
  // disabled (the classic format draws no disabled look: normal); a
  // six-picture one (Open draws only the last three): normal five times,
  // then held. Left out (with a note) when its picture lacks it or it lies
  // outside the window.
  void Button(const char* stem, const CDIB32& picture, const ButtonSprite& sprite, POINT place, const char* label);
  // A toggle: on normal, over (as normal), held; then off the same way.
  void Toggle(const char* stem, const CDIB32& picture, const ToggleSprite& sprite, POINT place, const char* label);
  // A text control of row stem: its box, width x 6 of the background file
  // background at place, and text.bmp's font (put into the sheet once).
  // Left out (with a note) when it lies outside the window.
  void TextBox(const char* stem, const CDIB32& text, const char* background, POINT place, int width,
               const char* label);
  // False, with a note when it has one too small, for a missing picture or
  // one that lacks some of the areas.
  bool Usable(const CDIB32& picture, std::initializer_list<Area> areas, const char* label);
  // False, with a note, when the area at place reaches outside the window.
  bool Inside(const Area& area, POINT place, const char* label);
  // A column of pictures (a slider's bars), framed one above the other in a
  // picture of its own, as file: the first at place for part.
  CDIB32 Bars(const char* part, const CDIB32& picture, const Area& first, int count, int step, POINT place,
              const char* file);
  // The window's shape when its background's black would cut holes in it,
  // or inside (the pixels within the window, row by row; empty: all) cuts
  // some: white inside, black outside, as file; else empty.
  CDIB32 Shape(const CDIB32& background, const std::vector<bool>& inside, const char* file);

  PictureSheet& Sheet() { return sheet_; }
  const char* PartsFile() const { return partsFile_; }
  CDIB32 Parts() const { return sheet_.Compose(); }
  SkinDescription& Description() { return description_; }
  std::vector<std::string>& Notes() { return notes_; }

 private:
  SkinDescription& description_;
  std::vector<std::string>& notes_;
  const char* partsFile_;
  PictureSheet sheet_;
  RECT font_{};  // text.bmp's font in the sheet, once added
};

}  // namespace classic
