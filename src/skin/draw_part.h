// Drawing one skin part: the record's source rectangle of its image goes
// to (x, y), alpha-blended when the image has alpha, else skipping the
// colour key taken from the key record's top-left pixel.
#pragma once

#include "kit/surface/plane_loader.h"
#include "skin/part_record.h"

// Null when the loader or the image number is missing.
CDIB32* PlaneOf(CPlaneLoaderBasePre* loader, const PartRecord& record);

void DrawPart(CDIB32* target, CPlaneLoaderBasePre* loader, const PartRecord& record, const PartRecord& keyRecord,
              int x, int y);

// True when (x, y), relative to the record's picture, lies on it; with
// pixelExact and an alpha image the pixel must not be fully transparent.
bool HitsPart(CDIB32* plane, const PartRecord& record, int x, int y, bool pixelExact);
