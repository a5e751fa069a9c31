#include "skin/picture_listeners.h"

#include <algorithm>

#include "skin/draw_part.h"

namespace {

constexpr unsigned int kSliderMax = 1000;  // the volume slider's range

}  // namespace

int CPlayStateMarkListener::DrawState(CDIB32* target, int x, int y, bool, bool) {
  if (!Host()) return 0;
  const TransportFlags transport = Host()->GetTransport();
  const int state = transport.IsPlaying() ? 0 : transport.active && transport.paused ? 1 : 2;
  const PartRecord& record = Record(state);
  DrawPart(target, planeLoader_.get(), record, record, x, y);
  return 0;
}

int CVolumeBarsListener::DrawState(CDIB32* target, int x, int y, bool, bool) {
  const PartRecord& first = Record(0);
  CDIB32* plane = PlaneOf(planeLoader_.get(), first);
  if (!Host() || !plane || first.height <= 0) return 0;
  const int count = std::max(1, (plane->GetHeight() - first.srcY) / first.height);
  const unsigned int value = slider_.Map(Host()->GetVolume(), kSliderMax);
  PartRecord bar = first;
  const int dy = static_cast<int>(value * static_cast<unsigned int>(count - 1) / kSliderMax) * first.height;
  bar.srcY += dy;
  bar.srcRect.top += dy;
  bar.srcRect.bottom += dy;
  DrawPart(target, planeLoader_.get(), bar, bar, x, y);
  return 0;
}
