// Pixel size, vertical clipping, styled segments and point markers.

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "graflib/graflib.hpp"
#include "iolib/iolib.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "runtime/number_text.hpp"

namespace graflib {
namespace {

constexpr double kLogFloor = 0.001;  // values at or below it are drawn at log10 = -3

struct State {
  double cutflag = 1;
};

State& state() {
  static State s;
  return s;
}

platform::Video& video() { return platform::pc().video; }

// A whole style code 0..limit, or -1 for anything else.
int style_code(double style, int limit) {
  if (!(style >= 0 && style <= limit) || style != std::floor(style)) return -1;
  return static_cast<int>(style);
}

double to_log(double v) { return std::log10(std::max(v, kLogFloor)); }

// cutline's rule; false when the segment is discarded (the ends are then left alone).
bool clip_vertically(double& x1, double& y1, double& x2, double& y2) {
  const platform::Coords c = video().coords();
  const double b = std::min(c.bottom, c.top), t = std::max(c.bottom, c.top);
  if (b < y1 && y1 < t && b < y2 && y2 < t) return true;
  const bool in1 = b <= y1 && y1 <= t, in2 = b <= y2 && y2 <= t;
  if (!in1 && !in2) return false;
  // One end lies outside, so y1 != y2 in every move below.
  auto move = [&](double& x, double& y, double edge) {
    x = x + (x1 - x2) * (edge - y) / (y1 - y2);
    y = edge;
  };
  if (y1 < b) move(x1, y1, b);
  if (y2 < b) move(x2, y2, b);
  if (y1 > t) move(x1, y1, t);
  if (y2 > t) move(x2, y2, t);
  return true;
}

// The part [s0, s1] of the segment's parameter range 0..1 that lies inside the current
// window widened by one pixel; false when none does. Pattern pieces outside it cannot
// light a pixel, so a styled segment reaching far beyond the window costs no more than
// its visible part.
bool visible_part(double x1, double y1, double x2, double y2, PixelSize p, double& s0, double& s1) {
  const platform::Coords c = video().coords();
  const double lo[2] = {std::min(c.left, c.right) - p.px, std::min(c.bottom, c.top) - p.py};
  const double hi[2] = {std::max(c.left, c.right) + p.px, std::max(c.bottom, c.top) + p.py};
  const double start[2] = {x1, y1};
  const double delta[2] = {x2 - x1, y2 - y1};
  s0 = 0;
  s1 = 1;
  for (int axis = 0; axis < 2; ++axis) {
    if (delta[axis] == 0) {
      if (start[axis] < lo[axis] || start[axis] > hi[axis]) return false;
      continue;
    }
    double a = (lo[axis] - start[axis]) / delta[axis];
    double b = (hi[axis] - start[axis]) / delta[axis];
    if (a > b) std::swap(a, b);
    s0 = std::max(s0, a);
    s1 = std::min(s1, b);
  }
  return s0 <= s1;
}

void poll_keyboard() {
  if (platform::pc().key_waiting()) iolib::getkey();
}

// Styles 2-4 along the segment, sampled at whole pixels: point j lies at
// (x1 + j (x2 - x1) / n, y1 + j (y2 - y1) / n).
void draw_pattern(double x1, double y1, double x2, double y2, int style) {
  const PixelSize p = askpixel();
  const double dx = p.px > 0 ? (x1 - x2) / p.px : 0;
  const double dy = p.py > 0 ? (y1 - y2) / p.py : 0;
  const double n = std::max(std::floor(std::sqrt(dx * dx + dy * dy)), 1.0);
  double s0 = 0, s1 = 0;
  if (!visible_part(x1, y1, x2, y2, p, s0, s1)) return;

  platform::Video& v = video();
  const double ux = (x2 - x1) / n, uy = (y2 - y1) / n;
  auto dot = [&](double j) {
    v.lift_pen();
    v.draw_and_lift(x1 + j * ux, y1 + j * uy);
  };
  auto dash = [&](double j, double k) {
    v.line(x1 + j * ux, y1 + j * uy, x1 + k * ux, y1 + k * uy);
  };

  const double period = style == 2 ? 10 : style == 3 ? 4 : 12;
  const double reach = style == 4 ? 8 : 4;  // the farthest point a piece touches
  const double first = std::floor(std::max(s0 * n - reach, 0.0) / period) * period;
  const double last = std::min(n, std::ceil(s1 * n));
  for (double k = first; k <= last; k += period) {
    poll_keyboard();
    switch (style) {
      case 2:
        // The dash stops two points before the end, and never runs backwards.
        dash(k, k + std::max(std::min(4.0, n - k - 2), 0.0));
        break;
      case 3: dot(k); break;
      default:
        // Dash and dot stay on the segment.
        dash(k, std::min(k + 4, n));
        if (k + 8 <= n) dot(k + 8);
        break;
    }
  }
}

}  // namespace

void initialize() { state() = State{}; }

PixelSize askpixel() {
  const platform::Video& v = video();
  const platform::Coords c = v.coords();
  const int hp = std::max(v.window_width() - 1, 1);
  const int vp = std::max(v.window_height() - 1, 1);
  return {std::abs(c.right - c.left) / hp, std::abs(c.top - c.bottom) / vp};
}

void setcutflag(double f) { state().cutflag = f; }
double cutflag() { return state().cutflag; }

void cutline(double& x1, double& y1, double& x2, double& y2) {
  if (!clip_vertically(x1, y1, x2, y2)) x1 = y1 = x2 = y2 = 0;
}

void plotline(double x1, double y1, double x2, double y2, double style, double scale) {
  // 1. Scale.
  if (scale == 1 || scale == 3) y1 = to_log(y1), y2 = to_log(y2);
  if (scale == 2 || scale == 3) x1 = to_log(x1), x2 = to_log(x2);
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  // 2. Clip.
  if (state().cutflag == 1 && !clip_vertically(x1, y1, x2, y2)) return;
  // 3, 4. Draw.
  const int code = style_code(style, 4);
  if (code == 1) {
    video().line(x1, y1, x2, y2);
  } else if (code >= 2) {
    draw_pattern(x1, y1, x2, y2, code);
  }
}

void plotline(double x1, double y1, double x2, double y2, double style, double scale,
              double& phase) {
  const int code = style_code(style, 4);
  if (code < 2) {
    plotline(x1, y1, x2, y2, style, scale);
    return;
  }
  if (scale == 1 || scale == 3) y1 = to_log(y1), y2 = to_log(y2);
  if (scale == 2 || scale == 3) x1 = to_log(x1), x2 = to_log(x2);
  if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) return;
  const PixelSize p = askpixel();
  const double dx = p.px > 0 ? (x2 - x1) / p.px : 0;
  const double dy = p.py > 0 ? (y2 - y1) / p.py : 0;
  const double length = std::sqrt(dx * dx + dy * dy);  // in pixels
  const double period = code == 2 ? 10 : code == 3 ? 4 : 12;
  const double reach = code == 4 ? 8 : 4;
  double s0 = 0, s1 = 0;
  if (length > 0 && visible_part(x1, y1, x2, y2, p, s0, s1)) {
    platform::Video& v = video();
    const bool clip = state().cutflag == 1;
    auto at = [&](double t, double& x, double& y) {
      x = x1 + (x2 - x1) * t / length;
      y = y1 + (y2 - y1) * t / length;
    };
    // The part of a dash on this segment; the rest lies on the one before or after.
    auto dash = [&](double a, double b) {
      a = std::max(a, 0.0), b = std::min(b, length);
      if (a > b) return;
      double xa = 0, ya = 0, xb = 0, yb = 0;
      at(a, xa, ya), at(b, xb, yb);
      if (clip && !clip_vertically(xa, ya, xb, yb)) return;
      v.line(xa, ya, xb, yb);
    };
    // A dot on the joint belongs to the segment that begins there.
    auto dot = [&](double a) {
      if (a < 0 || a >= length) return;
      double x = 0, y = 0;
      at(a, x, y);
      const platform::Coords c = v.coords();
      if (clip && (y < std::min(c.bottom, c.top) || y > std::max(c.bottom, c.top))) return;
      v.lift_pen();
      v.draw_and_lift(x, y);
    };
    // Pattern pieces start at t = m * period - phase pixels from the first end.
    for (double m = std::ceil((s0 * length - reach + phase) / period);
         m * period - phase <= s1 * length; ++m) {
      const double t = m * period - phase;
      poll_keyboard();
      switch (code) {
        case 2: dash(t, t + 4); break;
        case 3: dot(t); break;
        default:
          dash(t, t + 4);
          dot(t + 8);
          break;
      }
    }
  }
  phase = std::fmod(phase + length, period);
}

void plotpoint(double x, double y, double style) {
  const int code = style_code(style, 9);
  if (code < 0)
    runtime::raise(kUnknownPointStyle, "Unknown point style: " + runtime::number_text(style));
  const PixelSize p = askpixel();
  const double l = x - 3 * p.px, r = x + 3 * p.px, b = y - 3 * p.py, t = y + 3 * p.py;
  platform::Video& v = video();
  auto outline = [&](const std::vector<std::pair<double, double>>& corners) {
    v.lift_pen();
    for (const auto& [cx, cy] : corners) v.draw_to(cx, cy);
    v.draw_and_lift(corners.front().first, corners.front().second);
  };
  switch (code) {
    case 0: break;
    case 1:
      v.lift_pen();
      v.draw_and_lift(x, y);
      break;
    case 2: v.box(l, b, r, t, platform::BoxMode::ellipse); break;
    case 3:
      v.box(l, b, r, t, platform::BoxMode::ellipse);
      v.flood_fill(x, y);
      break;
    case 4: v.box(l, b, r, t, platform::BoxMode::outline); break;
    case 5: v.box(l, b, r, t, platform::BoxMode::area); break;
    case 6: outline({{l, b}, {x, t}, {r, b}}); break;
    case 7: v.polygon({{l, b}, {x, t}, {r, b}}); break;
    case 8: outline({{l, y}, {x, b}, {r, y}, {x, t}}); break;
    default: v.polygon({{l, y}, {x, b}, {r, y}, {x, t}}); break;
  }
}

}  // namespace graflib
