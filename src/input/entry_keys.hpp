#pragma once
// The keys that end the entry of a field, shared by the entry routines.

#include "platform/keys.hpp"

namespace input::detail {

// Moving to another field or leaving the mask: Tab, Shift-Tab and the cursor block
// 327-337 (Home, up, PgUp, left, right, End, down, PgDn and the keypad's middle keys),
// ENTER, and Ctrl X, which clears the mask.
constexpr bool moves_on(int k) {
  namespace key = platform::key;
  return k == key::enter || k == key::ctrl_x || k == key::tab || k == key::shift_tab ||
         (k >= key::home && k <= key::pgdn);
}

// A number field also ends on F2.
constexpr bool ends_number_entry(int k) { return moves_on(k) || k == platform::key::f2; }

}  // namespace input::detail
