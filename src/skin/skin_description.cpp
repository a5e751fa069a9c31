/*
 * Overwrites each part with a default record, so none outlives its layout.
 */
#include "skin/skin_description.h"

void SkinDescription::ClearPartsAndImages() {
  imageList.clear();
  partTable.fill(PartRecord{});
}
