#pragma once
// PRINT at a text position of the current window: the text cursor placed, then the
// characters one by one through it. An empty text leaves the cursor where it is.
// Shared by the page frames, the help box, the error box and the mask fields.

#include <cstdint>
#include <string_view>

#include "platform/video.hpp"

namespace iolib {

inline void print_at(platform::Video& v, int row, int col, std::string_view s) {
  if (s.empty()) return;
  v.set_cursor(row, col);
  for (char c : s) v.put_char(static_cast<std::uint8_t>(c));
}

}  // namespace iolib
