// CPKey: the program's key map. Virtual key 2 is either Alt key, virtual
// key 3 is F4; it owns the keyboard it reads.
#pragma once

#include "kit/input/direct_input.h"
#include "kit/input/virtual_key.h"

class CPKey : public CVirtualKey {
 public:
  static constexpr int kAlt = 2;
  static constexpr int kF4 = 3;
  static constexpr int kLeftAltCode = 56;
  static constexpr int kRightAltCode = 184;
  static constexpr int kF4Code = 62;

  CPKey();

  CDirectInput& Keyboard() { return keyboard_; }

 private:
  CDirectInput keyboard_;
};
