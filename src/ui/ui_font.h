// The font of the player window's menus and dialogs: a Japanese gothic face
// at 9 points, so every Japanese text is readable whatever the desktop's
// default font is.
#pragma once

#include <QFont>

QFont UiFont();
// True when a font that can show Japanese is installed.
bool HasJapaneseFont();
