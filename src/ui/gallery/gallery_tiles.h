// The pictures that stand in for a player's preview in the gallery: one
// for a preview still to come, one for a player that cannot be loaded.
// UI thread only.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>

namespace gallery_tiles {

// A quiet frame of the tile's size, in the palette's colours.
QPixmap Waiting(QSize size);
// A crossed-out frame with the text in the middle.
QPixmap Broken(QSize size, const QString& text);

}  // namespace gallery_tiles
