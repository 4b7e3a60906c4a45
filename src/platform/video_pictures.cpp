// Pictures: keeping a rectangle of the current window and showing it back by copy,
// exclusive or and or, with the text record cells it covers.

#include <algorithm>
#include <cmath>

#include "platform/raster.hpp"
#include "platform/video.hpp"

namespace platform {
namespace {

int floor_mod(int v, int m) { return ((v % m) + m) % m; }
int floor_div(int v, int m) { return (v - floor_mod(v, m)) / m; }

}  // namespace

Picture Video::keep(double x1, double y1, double x2, double y2) const {
  Picture p;
  const PixelPoint a = to_pixels(x1, y1);
  const PixelPoint b = to_pixels(x2, y2);
  if (!std::isfinite(a.x + a.y + b.x + b.y)) return p;
  const Window& w = cur();
  const Geometry g = geometry();
  // Corners further than a screen outside the window are pulled in to a screen outside,
  // which keeps a picture of far-off corners to a bounded size.
  const auto clamp_x = [&](double v) {
    return static_cast<int>(raster::pixel_index(v, -g.width, w.hp - 1 + g.width));
  };
  const auto clamp_y = [&](double v) {
    return static_cast<int>(raster::pixel_index(v, -g.height, w.vp - 1 + g.height));
  };
  const int l = clamp_x(std::min(a.x, b.x));
  const int r = clamp_x(std::max(a.x, b.x));
  const int lo = clamp_y(std::min(a.y, b.y));
  const int hi = clamp_y(std::max(a.y, b.y));
  p.width = r - l + 1;
  p.height = hi - lo + 1;
  p.pixels.assign(static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height), 0);
  if (!graphics()) return p;

  const int bottom_row = height() - 1 - w.y0;  // frame row of the window's row 0
  const int from = std::max(l, 0);
  const int to = std::min(r, w.hp - 1);
  for (int y = std::min(hi, w.vp - 1); y >= std::max(lo, 0) && from <= to; --y) {
    const auto src = frame_.begin() + (bottom_row - y) * width() + w.x0;
    std::copy(src + from, src + to + 1, p.pixels.begin() + (hi - y) * p.width + (from - l));
  }

  // The record cells lying wholly inside both the picture and the window.
  const PixelRect wr = window_rect();
  const int pic_left = w.x0 + l;
  const int pic_top = bottom_row - hi;
  const int il = std::max({pic_left, wr.left, 0});
  const int it = std::max({pic_top, wr.top, 0});
  const int ir = std::min({pic_left + p.width - 1, wr.right, width() - 1});
  const int ib = std::min({pic_top + p.height - 1, wr.bottom, height() - 1});
  const int c0 = floor_div(il + g.cell_w - 1, g.cell_w);
  const int c1 = std::min(floor_div(ir + 1, g.cell_w) - 1, kColumns - 1);
  const int r0 = floor_div(it + g.cell_h - 1, g.cell_h);
  const int r1 = std::min(floor_div(ib + 1, g.cell_h) - 1, kRows - 1);
  if (c0 > c1 || r0 > r1) return p;
  p.record_dx = c0 * g.cell_w - pic_left;
  p.record_dy = r0 * g.cell_h - pic_top;
  p.record_cols = c1 - c0 + 1;
  p.record_rows = r1 - r0 + 1;
  for (int row = r0; row <= r1; ++row)
    for (int col = c0; col <= c1; ++col) {
      p.record.push_back(text_.at(row + 1, col + 1));
      const auto i = static_cast<std::size_t>(row * kColumns + col);
      p.labels.push_back(labels_[i]);
      p.label_offsets.emplace_back(label_places_[i].left - col * g.cell_w,
                                   label_places_[i].top - row * g.cell_h);
    }
  return p;
}

void Video::show(const Picture& p, double x, double y, ShowMode mode) {
  if (!graphics() || p.width <= 0 || p.height <= 0 ||
      p.pixels.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height))
    return;
  const PixelPoint s = to_pixels(x, y);
  if (!std::isfinite(s.x) || !std::isfinite(s.y)) return;
  const raster::Canvas cv = canvas();
  // The lower-left pixel goes to the point; far-off points are pulled in to where the
  // picture just misses the window.
  const int sx = static_cast<int>(raster::pixel_index(s.x, -p.width, cv.width));
  const int sy = static_cast<int>(raster::pixel_index(s.y, -p.height, cv.height));
  const int from = std::max(0, -sx);  // the picture's columns inside the window
  const int to = std::min(p.width, cv.width - sx);
  for (int j = 0; j < p.height && from < to; ++j) {
    const int wy = sy + p.height - 1 - j;
    if (wy < 0 || wy >= cv.height) continue;
    const std::uint8_t* src = p.pixels.data() + j * p.width;
    std::uint8_t* row = &cv.at(0, wy);  // picture column k goes to row[sx + k]
    switch (mode) {
      case ShowMode::copy: std::copy(src + from, src + to, row + (sx + from)); break;
      case ShowMode::exclusive_or:
        for (int k = from; k < to; ++k)
          row[sx + k] = static_cast<std::uint8_t>(row[sx + k] ^ src[k]);
        break;
      case ShowMode::inclusive_or:
        for (int k = from; k < to; ++k)
          row[sx + k] = static_cast<std::uint8_t>(row[sx + k] | src[k]);
        break;
    }
  }
  ++generation_;

  // What the picture covers on the screen, inside the window: a copy takes the labels
  // there away.
  const PixelRect wr = window_rect();
  const int shown_left = cv.left + sx, shown_top = cv.bottom_row - (sy + p.height - 1);
  if (mode == ShowMode::copy)
    forget_labels({std::max(shown_left, wr.left), std::max(shown_top, wr.top),
                   std::min(shown_left + p.width - 1, wr.right),
                   std::min(shown_top + p.height - 1, wr.bottom)});

  if (p.record_cols <= 0 || p.record_rows <= 0 ||
      p.record.size() !=
          static_cast<std::size_t>(p.record_cols) * static_cast<std::size_t>(p.record_rows))
    return;
  const Geometry g = geometry();
  const int left = shown_left + p.record_dx;
  const int top = shown_top + p.record_dy;
  // Exclusive or and or at a point: the characters become labels of the nearest cells.
  if (mode != ShowMode::copy) {
    show_labels(p, left, top, mode);
    return;
  }
  // A copy at a cell-aligned place puts the record cells back, those wholly inside the
  // window.
  if (floor_mod(left, g.cell_w) != 0 || floor_mod(top, g.cell_h) != 0) return;
  const int c0 = floor_div(left, g.cell_w);
  const int r0 = floor_div(top, g.cell_h);
  for (int rr = 0; rr < p.record_rows; ++rr) {
    const int row = r0 + rr;
    if (row * g.cell_h < wr.top || (row + 1) * g.cell_h - 1 > std::min(wr.bottom, height() - 1))
      continue;
    for (int cc = 0; cc < p.record_cols; ++cc) {
      const int col = c0 + cc;
      if (col * g.cell_w < wr.left || (col + 1) * g.cell_w - 1 > std::min(wr.right, width() - 1))
        continue;
      const auto k = static_cast<std::size_t>(rr * p.record_cols + cc);
      text_.put(row + 1, col + 1, p.record[k]);
      if (p.labels.size() == p.record.size() && p.labels[k].ch != 0) {
        const auto i = static_cast<std::size_t>(row * kColumns + col);
        labels_[i] = p.labels[k];
        label_places_[i] = {col * g.cell_w + p.label_offsets[k].first,
                            row * g.cell_h + p.label_offsets[k].second};
      }
    }
  }
}

// Pre: p carries record cells; (left, top) is where its first whole cell landed.
void Video::show_labels(const Picture& p, int left, int top, ShowMode mode) {
  const Geometry g = geometry();
  const PixelRect wr = window_rect();
  const int c0 = floor_div(left + g.cell_w / 2, g.cell_w);
  const int r0 = floor_div(top + g.cell_h / 2, g.cell_h);
  for (int rr = 0; rr < p.record_rows; ++rr) {
    const int row = r0 + rr;
    // A label's cell need only touch the window: its pixels were clipped to it anyway.
    if (row < 0 || row >= kRows || (row + 1) * g.cell_h - 1 < wr.top || row * g.cell_h > wr.bottom)
      continue;
    for (int cc = 0; cc < p.record_cols; ++cc) {
      const int col = c0 + cc;
      if (col < 0 || col >= kColumns || (col + 1) * g.cell_w - 1 < wr.left ||
          col * g.cell_w > wr.right)
        continue;
      const Cell c = p.record[static_cast<std::size_t>(rr * p.record_cols + cc)];
      if (c.ch == ' ' || c.ch == 0) continue;
      Cell& l = labels_[static_cast<std::size_t>(row * kColumns + col)];
      l = mode == ShowMode::exclusive_or && l.ch == c.ch ? Cell{0, 0} : c;
      label_places_[static_cast<std::size_t>(row * kColumns + col)] = {left + cc * g.cell_w,
                                                                       top + rr * g.cell_h};
    }
  }
}

}  // namespace platform
