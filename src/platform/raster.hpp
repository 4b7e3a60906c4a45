#pragma once
// Rasterising into one window of the frame buffer: lines, rectangles, ellipses, polygons
// and flood fill. Coordinates are pixels relative to the window, columns from its left,
// rows from its BOTTOM, as real numbers; every operation rounds them (floor(v + 0.5)),
// clips to the window and draws nothing for NaN or infinite coordinates. The cost of an
// operation is bounded by the window's size, however far away its coordinates lie.

#include <cmath>
#include <cstdint>
#include <utility>
#include <vector>

namespace platform::raster {

// How every coordinate of the virtual PC becomes a pixel: floor(v + 0.5).
inline double round_half_up(double v) { return std::floor(v + 0.5); }

// A window of a frame buffer whose rows run from the top.
struct Canvas {
  std::uint8_t* frame = nullptr;
  int stride = 0;      // pixels per frame row
  int left = 0;        // frame column of the window's column 0
  int bottom_row = 0;  // frame row (from the top) of the window's row 0
  int width = 0;       // hp
  int height = 0;      // vp

  bool inside(long long x, long long y) const {
    return x >= 0 && y >= 0 && x < width && y < height;
  }
  // Pre: inside(x, y).
  std::uint8_t& at(long long x, long long y) const {
    return frame[static_cast<std::size_t>((bottom_row - y) * stride + left + x)];
  }
  std::uint8_t get(long long x, long long y) const { return inside(x, y) ? at(x, y) : 0; }
  void set(long long x, long long y, std::uint8_t c) const {
    if (inside(x, y)) at(x, y) = c;
  }
};

// The pixel a coordinate rounds to, clamped into lo .. hi (so far-off values stay
// representable); NaN gives lo.
long long pixel_index(double v, long long lo, long long hi);

void dot(const Canvas& cv, double x, double y, std::uint8_t c);
// Both end pixels set; the integer midpoint line between the rounded ends, the same
// pixels whichever end comes first.
void segment(const Canvas& cv, double xa, double ya, double xb, double yb, std::uint8_t c);
// Corners in any order, both corner pixels included.
void fill_rect(const Canvas& cv, double x1, double y1, double x2, double y2, std::uint8_t c);
void outline_rect(const Canvas& cv, double x1, double y1, double x2, double y2, std::uint8_t c);
// The outline of the ellipse inscribed in the rectangle: it touches all four sides and
// is 8-connected, so a 4-connected fill from its centre stays inside.
void ellipse(const Canvas& cv, double x1, double y1, double x2, double y2, std::uint8_t c);
// Pixels whose centres lie inside by the even-odd rule, and the outline; the last vertex
// joins the first.
void polygon(const Canvas& cv, const std::vector<std::pair<double, double>>& vertices,
             std::uint8_t c);
// Fills with c the 4-connected region of pixels other than c around the seed, bounded by
// pixels of colour c and the window's edges.
void flood_fill(const Canvas& cv, double x, double y, std::uint8_t c);

}  // namespace platform::raster
