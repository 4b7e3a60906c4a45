// Hatching of polygons with lines of slope -1 in pixel space.

#include <algorithm>
#include <cmath>
#include <vector>

#include "graflib/graflib.hpp"
#include "platform/machine.hpp"
#include "platform/raster.hpp"

namespace graflib {
namespace {

using platform::raster::round_half_up;

// An edge in rotated pixel coordinates u = c(X - Y), v = c(X + Y), its end of smaller v
// first. A hatch line is a line v = constant.
struct Edge {
  double u_low, v_low, u_high, v_high;
};

}  // namespace

void polyfill(const runtime::NumArray& polygon) {
  platform::Video& v = platform::pc().video;
  const runtime::Bounds rows = polygon.rows();
  if (rows.count() < 2) return;
  const int col_x = polygon.columns().lower, col_y = col_x + 1;

  // 1. Pixel coordinates for the drawing; the caller's are put back at the end.
  const platform::Coords user = v.coords();
  const int hp = v.window_width(), vp = v.window_height();
  if (user.right == user.left || user.top == user.bottom) return;

  // 2. Rotate every vertex. The scale is the platform's own mapping (hp - 1 pixels
  // between the window's left and right), so the hatch meets the outline the caller
  // draws in user coordinates.
  const double c = std::sqrt(2.0) / 2;
  const double sx = (hp - 1) / (user.right - user.left);
  const double sy = (vp - 1) / (user.top - user.bottom);
  struct Rotated {
    double u, v;
  };
  std::vector<Rotated> vertex;
  vertex.reserve(static_cast<std::size_t>(rows.count()));
  for (int i = rows.lower; i <= rows.upper; ++i) {
    const double X = (polygon(i, col_x) - user.left) * sx;
    const double Y = (polygon(i, col_y) - user.bottom) * sy;
    vertex.push_back({c * (X - Y), c * (X + Y)});
  }

  // 3. The edges: the closing edge first, then each vertex to the next. When both ends
  // have the same v the end named first in the pair is stored second. Edges of zero
  // length (repeated vertices) are left out.
  std::vector<Edge> edges;
  edges.reserve(vertex.size());
  auto add = [&](const Rotated& a, const Rotated& b) {
    if (a.u == b.u && a.v == b.v) return;
    if (a.v < b.v) {
      edges.push_back({a.u, a.v, b.u, b.v});
    } else {
      edges.push_back({b.u, b.v, a.u, a.v});
    }
  };
  add(vertex.back(), vertex.front());
  for (std::size_t i = 0; i + 1 < vertex.size(); ++i) add(vertex[i], vertex[i + 1]);
  if (edges.empty()) return;
  double vmin = edges.front().v_low, vmax = edges.front().v_high;
  for (const Edge& e : edges) {
    vmin = std::min(vmin, e.v_low);
    vmax = std::max(vmax, e.v_high);
  }
  if (!std::isfinite(vmin) || !std::isfinite(vmax)) return;

  v.set_coords({0, static_cast<double>(hp - 1), 0, static_cast<double>(vp - 1)});
  // 4. Hatch lines 8 pixels apart. The crossing list grows as needed, so a line across
  // a strongly oscillating outline keeps all its crossings.
  std::vector<double> crossings;
  crossings.reserve(20);
  // A hatch line lies on X + Y = sqrt(2) v (within a pixel), so only the lines with v
  // between about 0 and (hp + vp) / sqrt(2) can light a pixel of the window. Lines beyond
  // are skipped, keeping the 8-pixel spacing: a vertex far outside (an area under a steep
  // curve drawn in a small range) would otherwise cost a line per 8 pixels of its
  // distance, and beyond 2^53 pixels the step of 8 would no longer move on at all.
  const double first_visible = -2, last_visible = c * (hp + vp) + 2;
  double first = vmin + 1;
  if (first < first_visible) {
    double phase = std::fmod(first - first_visible, 8.0);
    if (phase < 0) phase += 8;
    first = first_visible + phase;
  }
  const double last = std::min(vmax - 1, last_visible);
  for (double h = first; h <= last; h += 8) {
    // 4.1 Crossings; a flat edge lying on the hatch line is made to count once.
    crossings.clear();
    for (Edge& e : edges) {
      if (e.v_low == h && e.v_high == h) e.v_high += 0.01;
      if (e.v_low <= h && h < e.v_high) {
        // From the nearer end: an end far outside the window would swamp the crossing
        // with its rounding.
        const double slope = (e.u_high - e.u_low) / (e.v_high - e.v_low);
        crossings.push_back(h - e.v_low <= e.v_high - h ? e.u_low + (h - e.v_low) * slope
                                                        : e.u_high + (h - e.v_high) * slope);
      }
    }
    // 4.2, 4.3 Sorted, in pairs; an odd last crossing stays unpaired. Each piece is kept
    // one pixel short of the outline at both ends; a piece too short for that is left out.
    std::sort(crossings.begin(), crossings.end());
    for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
      const double x1 = round_half_up(c * (h + crossings[i]));
      const double y1 = round_half_up(c * (h - crossings[i]));
      const double x2 = round_half_up(c * (h + crossings[i + 1]));
      const double y2 = x1 + y1 - x2;
      if (x2 - 1 < x1 + 1) continue;
      v.line(x1 + 1, y1 - 1, x2 - 1, y2 + 1);
    }
  }
  // 5. The window's user coordinates back.
  v.set_coords(user);
}

}  // namespace graflib
