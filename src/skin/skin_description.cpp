/*
 * Resets what a layout read rebuilds; shapeImage becomes -1 because 0 is a valid image number.
 */
#include "skin/skin_description.h"

void SkinDescription::ClearPartsAndImages() {
  imageList.clear();
  partTable.fill(PartRecord{});
  shapeFileName.clear();
  shapeImage = -1;
  shapePlace = {};
  equalizerLayout.clear();
  playlistLayout.clear();
  shadedLayout.clear();
}
