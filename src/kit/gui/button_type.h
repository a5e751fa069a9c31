// The type bits of a kit button listener: how the button acts and looks.
// The player's sliders read the same bits. Combine them with |.
#pragma once

enum ButtonType : int {
  kButtonInert = 0,           // hits nothing, draws nothing
  kButtonClick = 1,           // acts on a completed click (a new listener's type)
  kButtonTwoState = 2,        // while toggled the state images shift
  kButtonPixelExact = 4,      // the hit test skips transparent pixels of alpha images
  kButtonActsOnPress = 8,     // OnClick on the left press; looks pressed while hovered
  kButtonAnimated = 16,
  kButtonOwnerImage = 64,     // the owner picks the image every frame (SetImageOffset)
  kButtonOwnerImageAlt = 32,  // means the same as kButtonOwnerImage
};
