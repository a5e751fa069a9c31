// Painting a skin on a translucent window (Wayland, where windows have no
// shapes): the cut-out pixels are left unpainted, so they stay as
// transparent as the backing store starts them, and every painted pixel
// is made opaque. The second matters because Qt takes the fourth byte of
// an RGB32 picture for 0xFF and copies it as it is: on a window with an
// alpha channel that byte becomes the pixel's alpha, and the skin's pixels
// carry whatever their images gave them there.
#pragma once

class QPainter;
class QRect;
class QWidget;

namespace translucent_paint {

// Whether the widget's top-level window has an alpha channel.
bool IsTranslucent(const QWidget& widget);
// Makes every pixel painted so far in the rectangle opaque, keeping its
// colour (black filled behind it); the painter's clip still holds.
void FillBehind(QPainter& painter, const QRect& rect);

}  // namespace translucent_paint
