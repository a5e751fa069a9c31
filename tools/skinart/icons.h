// The pictograms on the buttons, centred on (cx, cy) and `size` pixels tall.
#pragma once

#include <vector>

#include "shapes.h"

Shape PlayIcon(float cx, float cy, float size);
Shape PauseIcon(float cx, float cy, float size);
Shape StopIcon(float cx, float cy, float size);
Shape OpenIcon(float cx, float cy, float size);   // an eject arrow over a bar
Shape ExitIcon(float cx, float cy, float size);   // a cross
Shape PreviousIcon(float cx, float cy, float size);  // a bar, then a triangle pointing left
Shape NextIcon(float cx, float cy, float size);      // a triangle pointing right, then a bar
Shape ShuffleIcon(float cx, float cy, float size);  // two crossing arrows pointing right
Shape SpeakerIcon(float cx, float cy, float size, bool muted);
Shape BerryIcon(float cx, float cy, float size);  // the program's mark: a cluster of drupelets
std::vector<Point> BerryDrupelets(float cx, float cy, float size);
float BerryDrupeletRadius(float size);
Shape LeafIcon(float cx, float cy, float size, float angle);
