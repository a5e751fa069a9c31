/*
 * Registers the keyboard first, since every key binding needs its device number.
 */
#include "app/pkey.h"

CPKey::CPKey() {
  const int device = AddDevice(&keyboard_);
  AddKey(kAlt, device, kLeftAltCode);
  AddKey(kAlt, device, kRightAltCode);
  AddKey(kF4, device, kF4Code);
}
