// Closed polygons in a square frame with axes.

#include <algorithm>
#include <cmath>

#include "geo1/geo1.hpp"
#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "iolib/iolib.hpp"
#include "platform/machine.hpp"

namespace geo1 {
namespace {

constexpr double kSolid = 1;
constexpr double kLinear = 0;
constexpr int kDrawing = 2;
constexpr int kFrame = 3;  // the frame's own window inside window 2, reopened per drawing
// The monitor shows the whole screen at 4:3 on every adapter, so a screen fraction of
// width w and height h is 4w wide and 3h high there.
constexpr double kScreenWidth = 4, kScreenHeight = 3;
constexpr int kLayoutPasses = 3;

struct Extremes {
  double xmin = 0, xmax = 0, ymin = 0, ymax = 0;  // started at 0: the origin is always inside
  void take(const runtime::NumArray& p) {
    for (int i = p.rows().lower; i <= p.rows().upper; ++i) {
      xmin = std::min(xmin, p(i, 1)), xmax = std::max(xmax, p(i, 1));
      ymin = std::min(ymin, p(i, 2)), ymax = std::max(ymax, p(i, 2));
    }
  }
};

void closed_polyline(const runtime::NumArray& p, double style) {
  const int lo = p.rows().lower, hi = p.rows().upper;
  for (int i = lo; i <= hi; ++i) {
    const int j = i == hi ? lo : i + 1;
    graflib::plotline(p(i, 1), p(i, 2), p(j, 1), p(j, 2), style, kLinear);
  }
}

}  // namespace

void justieren(double& xmin, double& xmax, double& ymin, double& ymax) {
  const double lo = std::min(xmin, ymin) - 1, hi = std::max(xmax, ymax) + 1;
  xmin = ymin = lo;
  xmax = ymax = hi;
}

void square_frame(double lo, double hi) {
  platform::Video& v = platform::pc().video;
  iolib::setscr(kDrawing);
  const platform::Region area = v.region();
  v.clear_window();
  // The labels and ticks take about the same pixels whatever the frame's size: lay the
  // frame out in the whole of window 2, measure what the labels took, and lay it out again
  // in a window that leaves a square canvas, centred in window 2.
  platform::Region frame = area;
  for (int pass = 0; pass < kLayoutPasses; ++pass) {
    iolib::openwindow3(frame.left, frame.right, frame.bottom, frame.top);
    grid::grid(lo, hi, lo, hi, kLinear, kFrame);
    iolib::gotocanvas();
    const platform::Region canvas = v.region();
    const double cw = (canvas.right - canvas.left) * kScreenWidth;
    const double ch = (canvas.top - canvas.bottom) * kScreenHeight;
    const double side = std::min(cw, ch);
    if (std::fabs(cw - ch) <= 0.01 * side || pass == kLayoutPasses - 1) break;
    // The margins the labels took, kept; the canvas made square within window 2.
    const double mx = (frame.right - frame.left) - (canvas.right - canvas.left);
    const double my = (frame.top - frame.bottom) - (canvas.top - canvas.bottom);
    const double room = std::min((area.right - area.left - mx) * kScreenWidth,
                                 (area.top - area.bottom - my) * kScreenHeight);
    const double w = room / kScreenWidth + mx, h = room / kScreenHeight + my;
    const double cx = (area.left + area.right) / 2, cy = (area.bottom + area.top) / 2;
    frame = {cx - w / 2, cx + w / 2, cy - h / 2, cy + h / 2};
    // The labels below the frame stand on the window's bottom edge; their text, kept for
    // front ends without pixels, may belong to the cell row just below it. Cleared with
    // the window, half a cell row more.
    const double half_cell = (v.geometry().cell_h / 2 + 1) / static_cast<double>(v.height() - 1);
    iolib::openwindow3(area.left, area.right, area.bottom - half_cell, area.top);
    v.clear_window();
  }
  iolib::gotocanvas();
}

void polygon(const runtime::NumArray& points) {
  Extremes e;
  e.take(points);
  justieren(e.xmin, e.xmax, e.ymin, e.ymax);
  square_frame(e.xmin, e.xmax);
  closed_polyline(points, kSolid);
}

void polygone(const std::vector<runtime::NumArray>& figures, const std::vector<double>& styles) {
  Extremes e;
  for (const runtime::NumArray& f : figures) e.take(f);
  justieren(e.xmin, e.xmax, e.ymin, e.ymax);
  square_frame(e.xmin, e.xmax);
  for (std::size_t i = 0; i < figures.size() && i < styles.size(); ++i)
    closed_polyline(figures[i], styles[i]);
}

}  // namespace geo1
