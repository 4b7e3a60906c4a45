#pragma once
// PRINT at a text position of the current window: the text cursor placed, then the
// characters one by one through it. An empty text leaves the cursor where it is.
// Shared by the page frames, the help box, the error box and the mask fields.
//
// show_field: a field's content in the class cls (its first letter counts) at (row, col):
// in a text mode as disp writes it, at that position of the screen; in a graphics mode at
// that text position of the current window, the field's width cells cleared, then the
// content printed plainly ("n"), over the width inverted ("i") or underlined ("m"). An
// unknown class draws nothing.

#include <cstdint>
#include <string_view>

#include "platform/video.hpp"

namespace iolib {

inline void print_at(platform::Video& v, int row, int col, std::string_view s) {
  if (s.empty()) return;
  v.set_cursor(row, col);
  for (char c : s) v.put_char(static_cast<std::uint8_t>(c));
}

void show_field(int row, int col, int width, std::string_view text, std::string_view cls);

}  // namespace iolib
