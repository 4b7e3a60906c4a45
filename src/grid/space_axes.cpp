// The axis cube of the oblique drawings of space.

#include <array>

#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "iolib/iolib.hpp"
#include "platform/machine.hpp"
#include "runtime/print.hpp"

namespace grid {
namespace {

constexpr double kSolid = 1;
constexpr double kDashed = 2;
constexpr double kDotted = 3;

using Point = std::array<double, 3>;

void segment(const Point& a, const Point& b, double style) {
  graflib::line3d(a[0], a[1], a[2], b[0], b[1], b[2], style);
}

}  // namespace

void grid3d(double w) {
  graflib::setcutflag(0);
  iolib::setscr(2);
  platform::Video& v = platform::pc().video;
  v.clear_window();
  v.set_cursor(1, 12);
  runtime::Print() << "1 Skalenstrich =" << w / 5 << "LE";
  v.set_coords({-1.5 * w, 1.5 * w, -1.8 * w, 2 * w});
  const double d = 0.075 * w;

  // Each axis: its letter, the line, the two strokes of the arrowhead, the ticks.
  struct Axis {
    const char* name;
    Point label, from, to, head1, head2;
  };
  const Axis axes[] = {
      {"x", {w + d, 0, -d}, {-w, 0, 0}, {w, 0, 0}, {w - d, 0, d}, {w - d, 0, -d}},
      {"y", {0, w, -d}, {0, -w, 0}, {0, w, 0}, {0, w - d, d}, {0, w - d, -d}},
      {"z", {0, -d, w}, {0, 0, -w}, {0, 0, w}, {0, -d, w - d}, {0, d, w - d}},
  };
  for (int a = 0; a < 3; ++a) {
    const Axis& x = axes[a];
    graflib::text3d(x.label[0], x.label[1], x.label[2], x.name);
    segment(x.from, x.to, kSolid);
    segment(x.head1, x.to, kSolid);
    segment(x.to, x.head2, kSolid);
    for (int k = 0; k < 10; ++k) {
      const double t = (k - 5) * w / 5;
      Point on{0, 0, 0}, off{0, 0, 0};
      on[a] = off[a] = t;
      // x and y tick downwards, z towards negative y.
      if (a == 2)
        off[1] = -d;
      else
        off[2] = -d;
      segment(on, off, kSolid);
    }
  }

  // The edges: the nine visible ones dashed, the three at the hidden corner dotted.
  const double m = -w;
  struct Edge {
    Point a, b;
    double style;
  };
  // clang-format off
  const Edge edges[] = {
      {{w, m, w}, {w, w, w}, kDashed},    {{w, w, w}, {m, w, w}, kDashed},
      {{m, w, w}, {m, m, w}, kDashed},    {{m, m, w}, {w, m, w}, kDashed},
      {{w, m, w}, {w, m, m}, kDashed},    {{w, w, w}, {w, w, m}, kDashed},
      {{m, w, w}, {m, w, m}, kDashed},    {{m, m, w}, {m, m, m}, kDotted},
      {{w, m, m}, {w, w, m}, kDashed},    {{w, w, m}, {m, w, m}, kDashed},
      {{m, w, m}, {m, m, m}, kDotted},    {{m, m, m}, {w, m, m}, kDotted},
  };
  // clang-format on
  for (const Edge& e : edges) segment(e.a, e.b, e.style);
  graflib::setcutflag(1);
}

}  // namespace grid
