#pragma once
// Code page 437 bitmap fonts of the adapters' cell sizes, read at run time from the
// Debian console-font package console-data.

#include <array>
#include <cstdint>
#include <string>

#include "platform/adapter.hpp"

namespace platform {

struct Font {
  int width = 8;  // 8, or 9 for Hercules (the ninth column is derived, see glyph_row)
  int height = 14;
  // rows[ch][y]: bit 7 is the leftmost of the eight stored columns.
  std::array<std::array<std::uint8_t, 16>, 256> rows{};

  // Pixel (x, y) of the glyph, x < width, y < height, y from the top. In 9-pixel cells
  // the ninth column repeats the eighth for the line-drawing characters C0h-DFh and is
  // blank otherwise.
  bool pixel(std::uint8_t ch, int x, int y) const;
};

// The font of the adapter's cell size. Raises std::runtime_error with a clear text
// (naming the package to install) when the font files cannot be read.
// Loaded once and kept for the whole run.
const Font& font_for(Adapter a);

// Where the console fonts are looked up: $RECHNIKA_FONT_DIR if set, else
// /usr/share/consolefonts.
std::string font_directory();

}  // namespace platform
