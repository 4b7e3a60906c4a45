// The framed coordinate system: layout of frame and labels, ticks, grid lines and the
// canvas inside the frame.

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

#include "graflib/graflib.hpp"
#include "grid/state.hpp"
#include "iolib/iolib.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"

namespace grid {
namespace detail {

State& state() {
  static State s;
  return s;
}

}  // namespace detail

using detail::Box;
using detail::state;

namespace {

constexpr double kSolid = 1;
constexpr double kDotted = 3;
constexpr double kLinear = 0;

platform::Video& video() { return platform::pc().video; }

// The significant decimal digits of a double: INT(log10(1) - log10(eps)) with eps the
// smallest number whose addition changes 1.
int significant_digits() {
  double eps = 1;
  while (1 + eps / 2 != 1) eps /= 2;
  // 1 + eps/2 is a tie that rounds to 1, anything above it changes 1.
  const double smallest = eps / 2 * (1 + std::numeric_limits<double>::epsilon());
  return static_cast<int>(std::floor(-std::log10(smallest)));
}

struct Axis {
  Ticks t;
  std::vector<std::string> marks;
};

Axis make_axis(bool log, double lo, double hi, double len) {
  Axis x{ticks(log ? 1 : 0, lo, hi), {}};
  x.marks = makemarks(log ? 1 : 0, x.t.a, x.t.b, x.t.step, len);
  return x;
}

Axis coarser_axis(bool log, double lo, double hi, double len) {
  Axis x{detail::ultticks(log ? 1 : 0, lo, hi), {}};
  x.marks = makemarks(log ? 1 : 0, x.t.a, x.t.b, x.t.step, len);
  return x;
}

bool all_empty(const std::vector<std::string>& labels) {
  return std::all_of(labels.begin(), labels.end(), [](const std::string& s) { return s.empty(); });
}

double length_of(const std::string& s) { return static_cast<double>(s.size()); }

// The frame box inside the outer box that leaves room for the labels; the tick lengths
// grow where a label reaches out beyond the frame.
Box inbox(const std::vector<std::string>& hmarks, double lh, double lv, double cw, double ch) {
  detail::State& st = state();
  // 1. The room of the label column and of the label row.
  const double column = lv * cw;
  const double row = lh == 0 ? 0 : ch;
  // 2. How far the first and last x labels and the y labels reach beyond their ticks.
  const double f = hmarks.empty() ? 0 : length_of(hmarks.front()) * cw / 2;
  const double g = hmarks.empty() ? 0 : length_of(hmarks.back()) * cw / 2;
  const double h = lv == 0 ? 0 : ch / 2;
  // 3-5. Ticks grown where a label reaches out further than its room and its tick.
  if (f > column + st.vticklen) st.vticklen = f - column;
  if (h > row + st.hticklen) st.hticklen = h - row;
  if (f > st.vticklen && h > st.hticklen) st.hticklen = h;
  // 6-9. The frame inside the outer box, its left and right edges on whole pixels.
  Box b;
  b.left = std::ceil(st.outer.left + column + std::max(st.vticklen, 1.0) + 1);
  b.right = st.outer.right - g;
  if (b.right != std::floor(b.right)) b.right = std::floor(b.right) - 1;
  b.bottom = st.outer.bottom + row + std::max(st.hticklen, 2.0);
  b.top = st.outer.top - h;
  return b;
}

// Errors of the layout leave the user window current, with the user coordinates the
// caller's window had.
[[noreturn]] void frame_error(const platform::Coords& given, int number, std::string_view text) {
  iolib::gotouserwindow();
  video().set_coords(given);
  runtime::raise(number, std::string(text));
}

// Pixels per label along an edge.
double findmarkspace(double extent, std::size_t labels) {
  return extent / static_cast<double>(labels == 0 ? 1 : labels);
}

void plotvgrid(double x) {
  detail::State& st = state();
  platform::Video& v = video();
  if (st.vgrid_kept) {
    v.show(st.vgrid_image, x, st.vmin, platform::ShowMode::inclusive_or);
    return;
  }
  graflib::plotline(x, st.vmin - st.vstep, x, st.vmax + st.vstep, kDotted, kLinear);
  st.vgrid_image = v.keep(x, st.vmin, x, st.vmax);
  if (st.hmin < x && x < st.hmax) st.vgrid_kept = true;
}

void plothgrid(double y) {
  detail::State& st = state();
  platform::Video& v = video();
  if (st.hgrid_kept) {
    v.show(st.hgrid_image, st.hmin, y, platform::ShowMode::inclusive_or);
    return;
  }
  graflib::plotline(st.hmin - st.hstep, y, st.hmax + st.hstep, y, kDotted, kLinear);
  st.hgrid_image = v.keep(st.hmin, y, st.hmax, y);
  if (st.vmin < y && y < st.vmax) st.hgrid_kept = true;
}

// Grid lines at the ticks of one axis: on a linear axis between the frame edges, on a
// logarithmic one at every decade with eight minor lines up to the next decade.
template <typename Plot>
void lines_along(bool log, double lo, double hi, double step, Plot plot) {
  const double end = log ? hi + step / 2 : hi - step / 2;
  for (int j = log ? 0 : 1;; ++j) {
    const double at = lo + j * step;
    if (!(at <= end)) break;
    plot(at);
    // Minor lines mark 2 .. 9 times a decade, which only a step of one decade has.
    if (log && step == 1 && at + step <= end) {
      for (int k = 2; k <= 9; ++k) plot(at + std::log10(k) * step);
    }
  }
}

void gridlines() {
  detail::State& st = state();
  // 1. Neither grid kept any more; lines drawn without clipping them first.
  st.vgrid_kept = st.hgrid_kept = false;
  graflib::setcutflag(0);
  // 2-4. Vertical lines, then the y axis.
  lines_along(st.hlog, st.hmin, st.hmax, st.hstep, plotvgrid);
  if (!st.hlog) graflib::plotline(0, st.vmin - st.vstep, 0, st.vmax + st.vstep, kSolid, kLinear);
  // 5. Horizontal lines, then the x axis.
  lines_along(st.vlog, st.vmin, st.vmax, st.vstep, plothgrid);
  if (!st.vlog) graflib::plotline(st.hmin - st.hstep, 0, st.hmax + st.hstep, 0, kSolid, kLinear);
}

}  // namespace

void initialize() {
  detail::State& st = state();
  st = detail::State{};
  st.digits = significant_digits();
  st.label_image = "." + std::string(static_cast<std::size_t>(st.digits), '#') + "^^^^^";
}

void grid(double xl, double xr, double yb, double yt, double scale, int s) {
  // 1. Window s, cleared.
  iolib::setscr(s);
  video().clear_window();
  // 2. A logarithmic range starting at or below 0 becomes 0.1 .. |upper end|.
  const bool xlog = scale == 2 || scale == 3, ylog = scale == 1 || scale == 3;
  if (xlog && xl <= 0) xl = 0.1, xr = std::abs(xr);
  if (ylog && yb <= 0) yb = 0.1, yt = std::abs(yt);
  // 3. Scale, ranges and the frame.
  setskala(scale);
  sethrange(xl, xr);
  setvrange(yb, yt);
  drawframe();
  // 4. Window s again, current for the caller.
  iolib::setscr(s);
}

void drawframe() {
  detail::State& st = state();
  platform::Video& v = video();
  // 1. The user window on the current window's part of the screen.
  const platform::Coords given = v.coords();
  const platform::Region region = v.region();
  iolib::openuserwindow(region.left, region.right, region.bottom, region.top);
  auto fail = [&](int number, std::string_view text) { frame_error(given, number, text); };

  // 2. Pixel coordinates from here on.
  const iolib::CharSize cs = iolib::charsize();
  const double cw = cs.cell_width, ch = cs.cell_height;
  const double hp = cs.width, vp = cs.height;
  v.set_coords({0.0001, hp - 1, 0.0001, vp - 1});
  st.outer = {0, hp - 1, 0, vp - 1};

  // 3. Ticks and labels.
  Axis x = make_axis(st.hlog, st.hmin, st.hmax, st.hmarklen);
  Axis y = make_axis(st.vlog, st.vmin, st.vmax, st.vmarklen);
  // 4. Layout. lv, the width of the label column, stays as laid out when thinning
  // shortens the labels later.
  double lv = 0;
  auto layout = [&] {
    const auto lh = static_cast<double>(detail::findmaxlen(x.marks));
    lv = static_cast<double>(detail::findmaxlen(y.marks));
    st.frame = inbox(x.marks, lh, lv, cw, ch);
  };
  layout();

  // 5. Vertical room, coarsening the y ticks once.
  auto v_fits = [&] {
    const double need = all_empty(y.marks) ? 0 : ch;
    return findmarkspace(st.frame.top - st.frame.bottom, y.marks.size()) >= need;
  };
  if (!v_fits()) {
    y = coarser_axis(st.vlog, st.vmin, st.vmax, st.vmarklen);
    layout();
    if (!v_fits()) fail(kNoRoomVMarks, "Need more room for v-marks.");
  }
  // 6. Linear axes with more than four labels keep every other one.
  thinmarks(y.marks, st.vlog, y.t.a, y.t.b, y.t.step);
  thinmarks(x.marks, st.hlog, x.t.a, x.t.b, x.t.step);
  // 7. Horizontal room, coarsening the x ticks once.
  auto h_fits = [&] {
    return cw * detail::findhmwidth(x.marks) <=
           findmarkspace(st.frame.right - st.frame.left, x.marks.size());
  };
  if (!h_fits()) {
    x = coarser_axis(st.hlog, st.hmin, st.hmax, st.hmarklen);
    thinmarks(x.marks, st.hlog, x.t.a, x.t.b, x.t.step);
    layout();
    if (!h_fits()) fail(kNoRoomHMarks, "Need more room for h-marks.");
  }
  // 8. Frames without room and labels that cannot be told apart are errors.
  const Box& fr = st.frame;
  if (fr.left >= fr.right) fail(kNoWidth, "Need greater width for graph.");
  if (fr.bottom >= fr.top) fail(kNoHeight, "Need greater height for graph.");
  if (detail::checkdup(y.marks)) fail(kVMarksAlike, "Vertical marks aren't wide enough.");
  if (detail::checkdup(x.marks)) fail(kHMarksAlike, "Horizontal marks aren't wide enough.");

  // 9. The frame (text at a point stands on its lower-left corner throughout).
  v.box(fr.left, fr.bottom, fr.right, fr.top, platform::BoxMode::outline);
  // 10. Ticks and labels below the frame.
  const std::size_t nh = x.marks.size(), nv = y.marks.size();
  for (std::size_t i = 0; i < nh; ++i) {
    const double at = nh == 1 ? (fr.left + fr.right) / 2
                              : fr.left + static_cast<double>(i) / static_cast<double>(nh - 1) *
                                              (fr.right - fr.left);
    v.line(at, fr.bottom - st.hticklen, at, fr.bottom);
    const std::string& label = x.marks[i];
    iolib::plottext(at - length_of(label) * cw / 2, st.outer.bottom, label);
  }
  // 11. Ticks and labels left of it, right-aligned in the label column.
  for (std::size_t i = 0; i < nv; ++i) {
    const double at = nv == 1 ? (fr.bottom + fr.top) / 2
                              : fr.bottom + static_cast<double>(i) / static_cast<double>(nv - 1) *
                                                (fr.top - fr.bottom);
    v.line(fr.left - st.vticklen, at, fr.left, at);
    const std::string& label = y.marks[i];
    iolib::plottext(st.outer.left + (lv - length_of(label)) * cw, at - ch / 2, label);
  }

  // 12. The canvas, one pixel inside the frame on every side.
  const platform::Region user = v.region();
  iolib::setscr(0);
  const double HP = v.window_width(), VP = v.window_height();
  const double x0 = std::floor(user.left * (HP - 1) + 0.5);
  const double y1 = std::floor(user.top * (VP - 1) + 0.5);
  const double y0 = y1 - (vp - 1);
  iolib::opencanvas((x0 + fr.left + 1.4999) / (HP - 1), (x0 + fr.right - 1) / (HP - 1),
                    (y0 + fr.bottom + 1.4999) / (VP - 1), (y0 + fr.top - 1) / (VP - 1));
  v.clear_window();

  // 13. The layout kept for the drawing routines, and the canvas coordinates set.
  st.hmin = x.t.a, st.hmax = x.t.b, st.hstep = x.t.step;
  st.vmin = y.t.a, st.vmax = y.t.b, st.vstep = y.t.step;
  st.hmarks = std::move(x.marks);
  st.vmarks = std::move(y.marks);
  setcanvascoords();
  gridlines();
}

void setcanvascoords() {
  const detail::State& st = state();
  platform::Video& v = video();
  const double dx = (st.hmax - st.hmin) / (v.window_width() + 1);
  const double dy = (st.vmax - st.vmin) / (v.window_height() + 1);
  v.set_coords({st.hmin + 1.0001 * dx, st.hmax - dx, st.vmin + 1.0001 * dy, st.vmax - dy});
}

}  // namespace grid
