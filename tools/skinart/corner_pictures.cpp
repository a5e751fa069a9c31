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
  Canvas c(40, 40);
  c.Fill(LeafIcon(26, 9, 16, -0.6f), Solid(Hex(0x2f5a1c)));
  c.Fill(LeafIcon(26, 9, 14, -0.6f), Solid(Hex(0x8fd14f)));
  PaintBerry(c, 19, 24, 28);
  return c;
}

Canvas Leaf() {
  Canvas c(36, 36);
  c.Fill(Grow(LeafIcon(19, 19, 30, -0.8f), 1.0f), Solid(Hex(0x1c3410)));
  c.Fill(LeafIcon(19, 19, 30, -0.8f), VerticalGradient(4, Hex(0xa8e060), 34, Hex(0x4f8a2a)));
  c.Fill(Segment({9, 29}, {29, 9}, 0.7f), Solid(Hex(0x2f5a1c)));
  return c;
}

}  // namespace

bool PaintCornerPictures(const std::string& folder) {
  Canvas berry = Berry();
  return WriteKeyed(folder + "/berry.bmp", berry, Canvas(40, 40, Hex(0x1a0a18))) &&
         WriteBlackWhitePair(folder + "/leaf", Leaf());
}
