// Corner pictures for the skin-image dialog: berry.bmp (a keyed bitmap)
// and the leaf_b.bmp / leaf_w.bmp pair from which the build makes leaf.vxa.
// A corner picture is copied into the window without blending, so both
// keep their see-through parts exactly at the key and edges nearly opaque.
#include "bmp_file.h"
#include "icons.h"
#include "players.h"
#include "widgets.h"

namespace {

Canvas Berry() {
  Canvas c(32, 32);
  c.Fill(LeafIcon(21, 7, 13, -0.6f), Solid(Hex(0x2f5a1c)));
  c.Fill(LeafIcon(21, 7, 11, -0.6f), Solid(Hex(0x8fd14f)));
  PaintBerry(c, 15, 19, 23);
  return c;
}

Canvas Leaf() {
  Canvas c(30, 30);
  c.Fill(Grow(LeafIcon(16, 16, 25, -0.8f), 1.0f), Solid(Hex(0x1c3410)));
  c.Fill(LeafIcon(16, 16, 25, -0.8f), VerticalGradient(4, Hex(0xa8e060), 28, Hex(0x4f8a2a)));
  c.Fill(Segment({8, 24}, {24, 8}, 0.6f), Solid(Hex(0x2f5a1c)));
  return c;
}

}  // namespace

bool PaintCornerPictures(const std::string& folder) {
  Canvas berry = Berry();
  return WriteKeyed(folder + "/berry.bmp", berry, Canvas(32, 32, Hex(0x1a0a18))) &&
         WriteBlackWhitePair(folder + "/leaf", Leaf());
}
