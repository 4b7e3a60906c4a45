// Drawing in the current window: the pen, lines, boxes, polygons, flood fill, text at a
// point and pixel reads. The pixel work itself is in raster.cpp.

#include <cmath>

#include "platform/raster.hpp"
#include "platform/video.hpp"

namespace platform {

// The result is neither rounded nor clipped, so points outside the window give values below 0 or
// beyond the last pixel. With coordinates 0 .. 1 and hp 640, x = 0.5 gives 319.5 and x = 1 gives
// 639.
Video::PixelPoint Video::to_pixels(double x, double y) const {
  const Window& w = cur();
  const Coords& c = w.coords;
  // Equal ends put every coordinate on the first pixel (NaN stays NaN: it draws nothing).
  const double px = c.right == c.left ? x - x : (x - c.left) / (c.right - c.left) * (w.hp - 1);
  // y - y is 0 for a finite y but NaN for an infinite one, so infinities are not turned into a
  // valid pixel here either.
  const double py = c.top == c.bottom ? y - y : (y - c.bottom) / (c.top - c.bottom) * (w.vp - 1);
  return {px, py};
}

raster::Canvas Video::canvas() {
  if (!graphics()) return {};
  const Window& w = cur();
  // Window rows count upwards, so the canvas is given the frame row of the window's lowest pixel
  // row: 349 for y0 = 0 in a frame 350 high.
  return {frame_.data(), width(), w.x0, height() - 1 - w.y0, w.hp, w.vp};
}

void Video::draw_to(double x, double y) {
  if (pen_down_) {
    // The pen is kept in user coordinates and converted afresh here. That holds only while window
    // and coordinates stay the same, which is why set_coords, select_window and open_window lift
    // the pen.
    const PixelPoint a = to_pixels(pen_x_, pen_y_);
    const PixelPoint b = to_pixels(x, y);
    raster::segment(canvas(), a.x, a.y, b.x, b.y, static_cast<std::uint8_t>(fg_));
    ++generation_;
  }
  pen_down_ = true;
  pen_x_ = x;
  pen_y_ = y;
}

void Video::draw_and_lift(double x, double y) {
  const PixelPoint b = to_pixels(x, y);
  if (pen_down_) {
    const PixelPoint a = to_pixels(pen_x_, pen_y_);
    raster::segment(canvas(), a.x, a.y, b.x, b.y, static_cast<std::uint8_t>(fg_));
  } else {
    raster::dot(canvas(), b.x, b.y, static_cast<std::uint8_t>(fg_));
  }
  pen_down_ = false;
  ++generation_;
}

void Video::lift_pen() { pen_down_ = false; }

void Video::line(double x1, double y1, double x2, double y2) {
  // Without this, draw_to would join the first point to wherever the pen was left.
  lift_pen();
  draw_to(x1, y1);
  draw_and_lift(x2, y2);
}

void Video::box(double x1, double y1, double x2, double y2, BoxMode mode) {
  const raster::Canvas cv = canvas();
  const PixelPoint a = to_pixels(x1, y1);
  const PixelPoint b = to_pixels(x2, y2);
  const auto fg = static_cast<std::uint8_t>(fg_);
  switch (mode) {
    case BoxMode::clear:
      raster::fill_rect(cv, a.x, a.y, b.x, b.y, static_cast<std::uint8_t>(bg_));
      // One sum tests all four values: a NaN or an infinity among them makes it non-finite. This
      // keeps such values from the index conversions below.
      if (graphics() && std::isfinite(a.x + a.y + b.x + b.y)) {
        const Window& w = cur();
        const long long l = raster::pixel_index(std::min(a.x, b.x), -1, w.hp);
        const long long r = raster::pixel_index(std::max(a.x, b.x), -1, w.hp);
        const long long lo = raster::pixel_index(std::min(a.y, b.y), -1, w.vp);
        const long long hi = raster::pixel_index(std::max(a.y, b.y), -1, w.vp);
        // The higher row in window terms is the smaller one counted from the top, so hi gives the
        // top edge and lo the bottom.
        const int top = cv.bottom_row - static_cast<int>(hi);
        PixelRect rect{w.x0 + static_cast<int>(l), top, w.x0 + static_cast<int>(r),
                       cv.bottom_row - static_cast<int>(lo)};
        const PixelRect wr = window_rect();
        // The indices may lie just outside the window; cutting the rectangle back keeps record
        // cells and labels beyond the window's edge untouched.
        rect.left = std::max(rect.left, wr.left);
        rect.top = std::max(rect.top, wr.top);
        rect.right = std::min(rect.right, wr.right);
        rect.bottom = std::min(rect.bottom, wr.bottom);
        blank_record(rect);
      }
      break;
    case BoxMode::area: raster::fill_rect(cv, a.x, a.y, b.x, b.y, fg); break;
    case BoxMode::outline: raster::outline_rect(cv, a.x, a.y, b.x, b.y, fg); break;
    case BoxMode::ellipse: raster::ellipse(cv, a.x, a.y, b.x, b.y, fg); break;
  }
  ++generation_;
}

void Video::polygon(const std::vector<std::pair<double, double>>& vertices) {
  std::vector<std::pair<double, double>> px;
  px.reserve(vertices.size());
  for (const auto& [x, y] : vertices) {
    // Vertices stay unrounded and may lie outside the window.
    const PixelPoint p = to_pixels(x, y);
    px.emplace_back(p.x, p.y);
  }
  raster::polygon(canvas(), px, static_cast<std::uint8_t>(fg_));
  ++generation_;
}

void Video::flood_fill(double x, double y) {
  const PixelPoint p = to_pixels(x, y);
  raster::flood_fill(canvas(), p.x, p.y, static_cast<std::uint8_t>(fg_));
  ++generation_;
}

void Video::text_at(double x, double y, std::string_view cp437_text) {
  const raster::Canvas cv = canvas();
  const PixelPoint p = to_pixels(x, y);
  if (cv.width == 0 || !std::isfinite(p.x) || !std::isfinite(p.y)) return;
  const Font& font = font_for(adapter_);
  const long long n = static_cast<long long>(cp437_text.size());
  // Far-off starts are clamped to just outside the window, where nothing shows.
  const long long x0 = raster::pixel_index(p.x, -(n + 1) * font.width, cv.width);
  // At the lower limit the glyphs fill rows -font.height .. -1, just below the window. Likewise
  // three characters 8 pixels wide start no further left than -32 and end at -9.
  const long long y0 = raster::pixel_index(p.y, -font.height, cv.height);
  const auto fg = static_cast<std::uint8_t>(fg_);
  for (long long i = 0; i < n; ++i) {
    const auto ch = static_cast<std::uint8_t>(cp437_text[static_cast<std::size_t>(i)]);
    const long long left = x0 + i * font.width;
    // Later characters start further right still, so nothing more can show.
    if (left >= cv.width) break;
    // Glyph rows run downwards and canvas rows upwards: in a 14-pixel font gy = 0 lands on y0 + 13
    // and gy = 13 on y0.
    for (int gy = 0; gy < font.height; ++gy)
      for (int gx = 0; gx < font.width; ++gx)
        if (font.pixel(ch, gx, gy)) cv.set(left + gx, y0 + font.height - 1 - gy, fg);
  }
  ++generation_;
}

std::uint8_t Video::pixel_at(double x, double y) const {
  if (!graphics()) return 0;
  const Window& w = cur();
  const PixelPoint p = to_pixels(x, y);
  if (!std::isfinite(p.x) || !std::isfinite(p.y)) return 0;
  // The limits -1 and w.hp both lie outside the window, so a far-off point still fails the test
  // below after it has been limited.
  const long long px = raster::pixel_index(p.x, -1, w.hp);
  const long long py = raster::pixel_index(p.y, -1, w.vp);
  if (px < 0 || py < 0 || px >= w.hp || py >= w.vp) return 0;
  return frame_pixel(w.x0 + static_cast<int>(px), height() - 1 - w.y0 - static_cast<int>(py));
}

}  // namespace platform
