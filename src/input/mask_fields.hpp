#pragma once
// Helpers the masks share.

#include <cmath>

#include "platform/keys.hpp"

namespace input::detail {

// A screen position or a count kept in a number array, as a whole number; a value that
// no screen holds (NaN included) gives 0, so that it draws nothing instead of wrapping.
inline int whole(double v) { return std::fabs(v) < 10000 ? static_cast<int>(v) : 0; }

// What a key that ended a field's entry does in a mask.
enum class Move { clear, up, down, left, right, enter, home, end, leave, stay };

struct KeyMove {
  int key;
  Move move;
};
// clang-format off
inline constexpr KeyMove kMoves[] = {
    {platform::key::ctrl_x, Move::clear}, {platform::key::up, Move::up},
    {platform::key::down, Move::down},    {platform::key::left, Move::left},
    {platform::key::shift_tab, Move::left}, {platform::key::right, Move::right},
    {platform::key::tab, Move::right},    {platform::key::enter, Move::enter},
    {platform::key::home, Move::home},    {platform::key::end, Move::end},
    {platform::key::pgup, Move::leave},   {platform::key::pgdn, Move::leave},
};
// clang-format on

// Any other key edits the same field again.
constexpr Move move_of(int k) {
  for (const KeyMove& m : kMoves)
    if (m.key == k) return m.move;
  return Move::stay;
}

}  // namespace input::detail
