// Where the pieces of a classic skin's playlist editor lie in its
// pledit.bmp (the focused frame): corners, the title, the tiles that fill
// the edges between them, and the scroll bar's thumb; the format's
// well-known sprite positions. The editor opens 275 x 232, as the peers
// open it.
#pragma once

#include "skin/classic/classic_sprites.h"

namespace classic {

inline constexpr int kPlaylistWidth = 275;
inline constexpr int kPlaylistHeight = 232;

inline constexpr Area kPlaylistTopLeft{0, 0, 25, 20};
inline constexpr Area kPlaylistTitle{26, 0, 100, 20};
inline constexpr Area kPlaylistTopTile{127, 0, 25, 20};
inline constexpr Area kPlaylistTopRight{153, 0, 25, 20};
inline constexpr Area kPlaylistLeftTile{0, 42, 12, 29};
inline constexpr Area kPlaylistRightTile{31, 42, 20, 29};
inline constexpr Area kPlaylistBottomLeft{0, 72, 125, 38};
inline constexpr Area kPlaylistBottomRight{126, 72, 150, 38};
inline constexpr Area kPlaylistBottomTile{179, 0, 25, 38};
inline constexpr Area kPlaylistScrollThumb{52, 53, 8, 18};
inline constexpr POINT kPlaylistScrollThumbPlace{kPlaylistWidth - 15, 20};
// The close button is drawn with the top-right corner; held, it is this.
inline constexpr ButtonSprite kPlaylistClose{{167, 3, 9, 9}, {52, 42, 9, 9}, {kPlaylistWidth - 11, 3}, nullptr};

// The buttons drawn with the bottom corners, cut from them where they lie
// in the window (kPlaylistBottomLeft and kPlaylistBottomRight) as their
// normal picture. Add and List show their menu's bottom item lit while
// held ("+ FILE", "LOAD LIST"); the transport's small buttons, like the
// peers', show no held picture of their own.
constexpr ButtonSprite CornerButton(POINT place, int width, int height, Area pressed) {
  const bool left = place.x < kPlaylistBottomLeft.width;
  const Area& corner = left ? kPlaylistBottomLeft : kPlaylistBottomRight;
  const int cornerX = left ? 0 : kPlaylistWidth - corner.width;
  const Area normal{corner.x + place.x - cornerX, corner.y + place.y - (kPlaylistHeight - corner.height), width,
                    height};
  return {normal, pressed.width ? pressed : normal, place, nullptr};
}
inline constexpr int kPlaylistMenuButtonsY = kPlaylistHeight - 30;
inline constexpr ButtonSprite kPlaylistAdd =
    CornerButton({14, kPlaylistMenuButtonsY}, 22, 18, {0, 149, 22, 18});
inline constexpr ButtonSprite kPlaylistList =
    CornerButton({kPlaylistWidth - 44, kPlaylistMenuButtonsY}, 22, 18, {204, 149, 22, 18});
inline constexpr int kPlaylistTransportY = kPlaylistHeight - 16;
inline constexpr ButtonSprite kPlaylistPrevious = CornerButton({kPlaylistWidth - 144, kPlaylistTransportY}, 8, 8, {});
inline constexpr ButtonSprite kPlaylistPlay = CornerButton({kPlaylistWidth - 136, kPlaylistTransportY}, 9, 8, {});
inline constexpr ButtonSprite kPlaylistPause = CornerButton({kPlaylistWidth - 127, kPlaylistTransportY}, 9, 8, {});
inline constexpr ButtonSprite kPlaylistStop = CornerButton({kPlaylistWidth - 118, kPlaylistTransportY}, 9, 8, {});
inline constexpr ButtonSprite kPlaylistNext = CornerButton({kPlaylistWidth - 109, kPlaylistTransportY}, 9, 8, {});
inline constexpr ButtonSprite kPlaylistEject = CornerButton({kPlaylistWidth - 100, kPlaylistTransportY}, 9, 8, {});

// text.bmp's texts: the lengths ("3:20/45:10") and the position (" 3:20").
inline constexpr POINT kPlaylistTimesPlace{kPlaylistWidth - 143, kPlaylistHeight - 28};
inline constexpr POINT kPlaylistTimePlace{kPlaylistWidth - 77, kPlaylistHeight - 15};

// The list's box: inside the frame's edges.
inline constexpr Area kPlaylistRows{12, 20, kPlaylistWidth - 12 - 20, kPlaylistHeight - 20 - 38};

}  // namespace classic
