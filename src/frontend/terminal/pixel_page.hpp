#pragma once
// A graphics page as the terminal's image encoders see it: colour indices with the 16
// colours they show as, and its resampling to the terminal's pixels.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/render.hpp"
#include "platform/video.hpp"

namespace frontend::terminal {

struct IndexedImage {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // width * height indices 0..15, rows from the top
  std::array<platform::Rgb, 16> colours{};
  std::uint8_t at(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};

// The frame buffer of a graphics page with its cell size.
struct GraphicsPage {
  IndexedImage image;
  int cell_w = 8;
  int cell_h = 14;
};

GraphicsPage page_of(const platform::Video& video);
// The visible text cursor drawn over the page as render_screen draws it: its pixels in
// the complementary colour index. The frame buffer is not touched.
void add_cursor(const platform::Video& video, GraphicsPage& page);

// The size of the picture on a terminal whose cells are cell_w x cell_h pixels: the
// largest 4:3 rectangle (the PC monitor's shape) within 80 columns and `rows` rows.
struct PixelSize {
  int width = 0;
  int height = 0;
};
PixelSize picture_size(int cell_w, int cell_h, int rows);

// Nearest-neighbour resampling to width x height.
IndexedImage resample(const IndexedImage& image, int width, int height);

}  // namespace frontend::terminal
