#pragma once
// What the screen shows, as an RGB image: the text modes drawn with the adapter's code
// page 437 font and the attribute colours, the graphics modes from the frame buffer. The
// headless PNG dump, the window front end and the terminal's pixel images all use it.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/video.hpp"

namespace platform {

struct Rgb {
  std::uint8_t r = 0, g = 0, b = 0;
  bool operator==(const Rgb&) const = default;
};

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgb;  // width * height * 3 bytes, rows from the top
  Rgb at(int x, int y) const;
};

// The 16 colours of the EGA's default palette (0 black ... 6 brown 0xAA5500 ... 15 white).
const std::array<Rgb, 16>& ega_palette();

// How an attribute byte looks on the adapter. Colour adapters: low nibble foreground,
// bits 4-6 background, bit 7 ignored. Monochrome adapters: foreground bits 0-2 equal to
// 001 underlined (1, 9); 112 inverse; 0, 8, 128 and 136 invisible; bit 3 bright;
// everything else normal.
struct CellLook {
  Rgb fg;
  Rgb bg;
  bool underline = false;
};
CellLook attribute_look(Adapter adapter, std::uint8_t attr);

// The colour a frame-buffer index shows as: the palette on EGA colour, every non-zero
// index lit on the two-level modes (HIRES, HERCULES, EGAMONO).
Rgb pixel_colour(const Video& video, std::uint8_t index);

// The screen at its own pixel size: text modes 80 x 25 cells of the adapter's font
// (EGA 640 x 350, CGA 640 x 200, Hercules 720 x 350), graphics modes the frame buffer.
// The visible text cursor is drawn as an underline in its cell when switched on.
Image render_screen(const Video& video);

// The pixels of the visible text cursor in a graphics mode, drawn over the picture and
// never into the frame buffer: the two last pixel rows of its cell, clipped to the
// screen. Calls put(x, y) for each, rows from the top; nothing when the cursor is off.
template <typename Put>
void for_each_cursor_pixel(const Video& video, Put put) {
  if (!video.cursor_shown()) return;
  const Geometry g = video.geometry();
  const int x0 = (video.cursor_screen_col() - 1) * g.cell_w;
  const int y0 = (video.cursor_screen_row() - 1) * g.cell_h;
  for (int y = y0 + g.cell_h - 2; y < y0 + g.cell_h; ++y) {
    if (y < 0 || y >= video.height()) continue;
    for (int x = x0; x < x0 + g.cell_w; ++x) {
      if (x < 0 || x >= video.width()) continue;
      put(x, y);
    }
  }
}

// Writes an 8-bit RGB PNG. Returns false and sets `error` when the file cannot be written.
bool write_png(const Image& image, const std::string& path, std::string& error);

}  // namespace platform
