#include "platform/raster.hpp"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace platform::raster {
namespace {

using i64 = long long;

// Lines whose ends lie within this distance of the window (which is at most 720 pixels
// wide) are drawn exactly by the integer line formula, whose products then stay far
// inside 64 bits; further ends are first brought in (far_segment).
constexpr double kFar = 134217728.0;  // 2^27

// Large ellipses are drawn column by column and row by row inside the window instead of
// walking their whole circumference.
constexpr i64 kLargeEllipse = 4096;

i64 floor_div(i64 a, i64 b) {  // Pre: b > 0.
  i64 q = a / b;
  if (a % b < 0) --q;
  return q;
}

bool finite(double a, double b) { return std::isfinite(a) && std::isfinite(b); }

// Pixel (x, y) for x from xa to xb, y = ya + round((x - xa) dy / dx), halves upwards:
// the pixel nearest the true line in every column, only over the visible columns.
// Pre: |xb - xa| >= |yb - ya|, all values well inside +-2^28.
template <class Put>
void major_axis(i64 xa, i64 ya, i64 xb, i64 yb, i64 limit, Put put) {
  if (xb < xa) {
    std::swap(xa, xb);
    std::swap(ya, yb);
  }
  const i64 dx = xb - xa;
  const i64 dy = yb - ya;
  if (dx == 0) {
    put(xa, ya);
    return;
  }
  const i64 lo = std::max<i64>(xa, 0);
  const i64 hi = std::min<i64>(xb, limit - 1);
  for (i64 x = lo; x <= hi; ++x) put(x, ya + floor_div(2 * (x - xa) * dy + dx, 2 * dx));
}

void integer_segment(const Canvas& cv, i64 xa, i64 ya, i64 xb, i64 yb, std::uint8_t c) {
  if (std::llabs(xb - xa) >= std::llabs(yb - ya))
    major_axis(xa, ya, xb, yb, cv.width, [&](i64 x, i64 y) { cv.set(x, y, c); });
  else
    major_axis(ya, xa, yb, xb, cv.height, [&](i64 y, i64 x) { cv.set(x, y, c); });
}

bool near(double v) { return std::fabs(v) <= kFar; }

// Pre: the ends are finite. Ends far out are brought in by halving the segment and
// dropping the halves whose bounding box misses the square |x|, |y| <= kFar / 2. A midpoint
// a/2 + b/2 is rounded only to its own magnitude, so the pieces that reach the window
// are as exact as if their ends had been given there; the depth stays below the 1100
// halvings that separate the double range from kFar.
void far_segment(const Canvas& cv, double xa, double ya, double xb, double yb, std::uint8_t c,
                 int depth) {
  if (near(xa) && near(ya) && near(xb) && near(yb)) {
    const auto pixel = [](double v) { return static_cast<i64>(round_half_up(v)); };
    integer_segment(cv, pixel(xa), pixel(ya), pixel(xb), pixel(yb), c);
    return;
  }
  constexpr double kInner = kFar / 2;  // a gap between the two squares ends the halving
  if (std::max(xa, xb) < -kInner || std::min(xa, xb) > kInner || std::max(ya, yb) < -kInner ||
      std::min(ya, yb) > kInner || depth > 1100)
    return;
  const double mx = xa * 0.5 + xb * 0.5;
  const double my = ya * 0.5 + yb * 0.5;
  far_segment(cv, xa, ya, mx, my, c, depth + 1);
  far_segment(cv, mx, my, xb, yb, c, depth + 1);
}

// The pixel rectangle of two corners, sorted and clipped to the window; false if empty.
struct Span {
  i64 x0, y0, x1, y1;
};
bool clipped_rect(const Canvas& cv, double x1, double y1, double x2, double y2, Span& s) {
  if (!finite(x1, y1) || !finite(x2, y2)) return false;
  s.x0 = pixel_index(std::min(x1, x2), -1, cv.width);
  s.x1 = pixel_index(std::max(x1, x2), -1, cv.width);
  s.y0 = pixel_index(std::min(y1, y2), -1, cv.height);
  s.y1 = pixel_index(std::max(y1, y2), -1, cv.height);
  return true;
}

void fill_span(const Canvas& cv, i64 x0, i64 y0, i64 x1, i64 y1, std::uint8_t c) {
  x0 = std::max<i64>(x0, 0);
  y0 = std::max<i64>(y0, 0);
  x1 = std::min<i64>(x1, cv.width - 1);
  y1 = std::min<i64>(y1, cv.height - 1);
  if (x0 > x1) return;
  for (i64 y = y0; y <= y1; ++y) std::fill(&cv.at(x0, y), &cv.at(x0, y) + (x1 - x0 + 1), c);
}

// The rectangle walk of the midpoint ellipse: four quadrants at once from the middle of
// the top and bottom edges outwards; odd sizes put the centre between pixels.
void small_ellipse(const Canvas& cv, i64 x0, i64 y0, i64 x1, i64 y1, std::uint8_t c) {
  i64 a = x1 - x0;
  const i64 b = y1 - y0;
  i64 b1 = b & 1;
  i64 dx = 4 * (1 - a) * b * b;
  i64 dy = 4 * (b1 + 1) * a * a;
  i64 err = dx + dy + b1 * a * a;
  y0 += (b + 1) / 2;
  y1 = y0 - b1;
  a = 8 * a * a;
  b1 = 8 * b * b;
  do {
    cv.set(x1, y0, c);
    cv.set(x0, y0, c);
    cv.set(x0, y1, c);
    cv.set(x1, y1, c);
    const i64 e2 = 2 * err;
    if (e2 <= dy) {
      ++y0;
      --y1;
      dy += a;
      err += dy;
    }
    if (e2 >= dx || 2 * err > dy) {
      ++x0;
      --x1;
      dx += b1;
      err += dx;
    }
  } while (x0 <= x1);
  while (y0 - y1 <= b) {  // the tips of very flat ellipses
    cv.set(x0 - 1, y0, c);
    cv.set(x1 + 1, y0++, c);
    cv.set(x0 - 1, y1, c);
    cv.set(x1 + 1, y1--, c);
  }
}

// Only the visible columns and rows: in each, the one or two outline points.
void large_ellipse(const Canvas& cv, i64 x0, i64 y0, i64 x1, i64 y1, std::uint8_t c) {
  const double cx = (static_cast<double>(x0) + static_cast<double>(x1)) / 2;
  const double cy = (static_cast<double>(y0) + static_cast<double>(y1)) / 2;
  const double ax = (static_cast<double>(x1) - static_cast<double>(x0)) / 2;
  const double ay = (static_cast<double>(y1) - static_cast<double>(y0)) / 2;
  for (i64 x = std::max<i64>(x0, 0); x <= std::min<i64>(x1, cv.width - 1); ++x) {
    const double t = (static_cast<double>(x) - cx) / ax;
    const double h = ay * std::sqrt(std::max(0.0, 1 - t * t));
    dot(cv, static_cast<double>(x), cy + h, c);
    dot(cv, static_cast<double>(x), cy - h, c);
  }
  for (i64 y = std::max<i64>(y0, 0); y <= std::min<i64>(y1, cv.height - 1); ++y) {
    const double t = (static_cast<double>(y) - cy) / ay;
    const double w = ax * std::sqrt(std::max(0.0, 1 - t * t));
    dot(cv, cx + w, static_cast<double>(y), c);
    dot(cv, cx - w, static_cast<double>(y), c);
  }
}

// Polygon vertices further out than this are pulled in; the visible edges move by far
// less than a pixel, and the crossings below cannot overflow.
constexpr double kFarVertex = 1e15;

}  // namespace

long long pixel_index(double v, long long lo, long long hi) {
  if (!(v >= static_cast<double>(lo))) return lo;
  if (v >= static_cast<double>(hi)) return hi;
  return std::clamp(static_cast<i64>(round_half_up(v)), lo, hi);
}

void dot(const Canvas& cv, double x, double y, std::uint8_t c) {
  if (!finite(x, y)) return;
  cv.set(pixel_index(x, -1, cv.width), pixel_index(y, -1, cv.height), c);
}

void segment(const Canvas& cv, double xa, double ya, double xb, double yb, std::uint8_t c) {
  if (!finite(xa, ya) || !finite(xb, yb)) return;
  far_segment(cv, round_half_up(xa), round_half_up(ya), round_half_up(xb), round_half_up(yb), c, 0);
}

void fill_rect(const Canvas& cv, double x1, double y1, double x2, double y2, std::uint8_t c) {
  Span s;
  if (clipped_rect(cv, x1, y1, x2, y2, s)) fill_span(cv, s.x0, s.y0, s.x1, s.y1, c);
}

void outline_rect(const Canvas& cv, double x1, double y1, double x2, double y2, std::uint8_t c) {
  Span s;
  if (!clipped_rect(cv, x1, y1, x2, y2, s)) return;
  // Edges clamped to one pixel outside the window stay invisible.
  fill_span(cv, s.x0, s.y0, s.x1, s.y0, c);
  fill_span(cv, s.x0, s.y1, s.x1, s.y1, c);
  fill_span(cv, s.x0, s.y0, s.x0, s.y1, c);
  fill_span(cv, s.x1, s.y0, s.x1, s.y1, c);
}

void ellipse(const Canvas& cv, double x1, double y1, double x2, double y2, std::uint8_t c) {
  if (!finite(x1, y1) || !finite(x2, y2)) return;
  // Far corners are clamped to 2^40 pixels: a curve so large is straight where it shows.
  constexpr double kHuge = 1099511627776.0;
  auto corner = [&](double v) {
    return pixel_index(v, -static_cast<i64>(kHuge), static_cast<i64>(kHuge));
  };
  const i64 x0 = corner(std::min(x1, x2));
  const i64 xe = corner(std::max(x1, x2));
  const i64 y0 = corner(std::min(y1, y2));
  const i64 ye = corner(std::max(y1, y2));
  if (xe < 0 || ye < 0 || x0 >= cv.width || y0 >= cv.height) return;
  if (xe - x0 <= kLargeEllipse && ye - y0 <= kLargeEllipse)
    small_ellipse(cv, x0, y0, xe, ye, c);
  else
    large_ellipse(cv, x0, y0, xe, ye, c);
}

void polygon(const Canvas& cv, const std::vector<std::pair<double, double>>& vertices,
             std::uint8_t c) {
  if (vertices.empty()) return;
  std::vector<std::pair<double, double>> p;
  p.reserve(vertices.size());
  for (const auto& [x, y] : vertices) {
    if (!finite(x, y)) return;
    p.emplace_back(std::clamp(round_half_up(x), -kFarVertex, kFarVertex),
                   std::clamp(round_half_up(y), -kFarVertex, kFarVertex));
  }
  double ymin = p[0].second, ymax = p[0].second;
  for (const auto& v : p) {
    ymin = std::min(ymin, v.second);
    ymax = std::max(ymax, v.second);
  }
  // Inside: each row's pixel centres between pairs of edge crossings. An edge counts for
  // the rows from its lower end up to, not including, its upper end.
  std::vector<double> xs;
  const i64 row0 = std::max<i64>(0, static_cast<i64>(std::max(ymin, -1.0)));
  const i64 row1 = std::min<i64>(cv.height - 1, static_cast<i64>(std::min(ymax, 1e9)));
  for (i64 row = row0; row <= row1; ++row) {
    const double y = static_cast<double>(row);
    xs.clear();
    for (std::size_t i = 0; i < p.size(); ++i) {
      const auto& [xa, ya] = p[i];
      const auto& [xb, yb] = p[(i + 1) % p.size()];
      if ((ya <= y && y < yb) || (yb <= y && y < ya))
        xs.push_back(xa + (y - ya) * (xb - xa) / (yb - ya));
    }
    std::sort(xs.begin(), xs.end());
    for (std::size_t i = 0; i + 1 < xs.size(); i += 2) {
      const i64 from = pixel_index(std::ceil(xs[i]), -1, cv.width);
      const i64 to = pixel_index(std::floor(xs[i + 1]), -1, cv.width);
      fill_span(cv, from, row, to, row, c);
    }
  }
  for (std::size_t i = 0; i < p.size(); ++i) {
    const auto& [xa, ya] = p[i];
    const auto& [xb, yb] = p[(i + 1) % p.size()];
    segment(cv, xa, ya, xb, yb, c);
  }
}

void flood_fill(const Canvas& cv, double x, double y, std::uint8_t c) {
  if (!finite(x, y)) return;
  const i64 sx = pixel_index(x, -1, cv.width);
  const i64 sy = pixel_index(y, -1, cv.height);
  if (!cv.inside(sx, sy) || cv.at(sx, sy) == c) return;
  // Scanline fill: each popped seed grows into its whole run of the row, and seeds the
  // runs above and below it.
  std::vector<std::pair<i64, i64>> stack{{sx, sy}};
  while (!stack.empty()) {
    auto [px, py] = stack.back();
    stack.pop_back();
    if (cv.at(px, py) == c) continue;
    i64 l = px;
    while (l > 0 && cv.at(l - 1, py) != c) --l;
    i64 r = px;
    while (r + 1 < cv.width && cv.at(r + 1, py) != c) ++r;
    for (i64 i = l; i <= r; ++i) cv.at(i, py) = c;
    for (i64 ny : {py - 1, py + 1}) {
      if (ny < 0 || ny >= cv.height) continue;
      bool in_run = false;
      for (i64 i = l; i <= r; ++i) {
        const bool open = cv.at(i, ny) != c;
        if (open && !in_run) stack.emplace_back(i, ny);
        in_run = open;
      }
    }
  }
}

}  // namespace platform::raster
