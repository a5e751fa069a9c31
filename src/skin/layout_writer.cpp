/*
 * Builds the layout text by appending one line per setting, in a form the layout reader parses
 * back. Optional settings are written only when they hold something.
 */
#include "skin/layout_writer.h"

namespace {

std::string Numbers(std::initializer_list<int> values) {
  std::string text;
  for (int value : values) text += (text.empty() ? "" : ", ") + std::to_string(value);
  return text;
}

}  // namespace

std::string WriteLayoutText(const SkinDescription& d, const std::string& comment) {
  std::string text;
  if (!comment.empty()) text += "// " + comment + "\r\n";
  text += "#name " + d.playerName + "\r\n";
  // The reader puts the window at 0, 0, so its right and bottom edges are the width and height it
  // expects here.
  text += "#window " + Numbers({d.windowRect.right, d.windowRect.bottom}) + "\r\n";
  const RECT& m = d.movieRect;
  text += "#movie " + Numbers({m.left, m.top, m.right, m.bottom}) + "\r\n";
  if (!d.shapeFileName.empty())
    text += "#shape " + d.shapeFileName + ", " + Numbers({d.shapePlace.x, d.shapePlace.y}) + "\r\n";
  if (!d.equalizerLayout.empty()) text += "#equalizer " + d.equalizerLayout + "\r\n";
  if (!d.playlistLayout.empty()) text += "#playlist " + d.playlistLayout + "\r\n";
  if (!d.shadedLayout.empty()) text += "#shaded " + d.shadedLayout + "\r\n";
  for (int i = 0; i < kPartCount; ++i) {
    const PartRecord& p = d.partTable[i];
    // Writing an undefined part would make it defined when the text is read back.
    if (!p.defined) continue;
    text += std::string(PartNames()[i]) + " " + p.fileName + ", " +
            Numbers({p.srcX, p.srcY, p.width, p.height, p.x, p.y}) + "\r\n";
  }
  return text;
}
