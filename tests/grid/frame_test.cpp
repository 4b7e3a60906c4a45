// Framed coordinate systems: layout, canvas, grid lines and the layout errors.

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>
#include <string>

#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "iolib/iolib.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "support/reference_image.hpp"

namespace {

platform::Video& video() { return platform::pc().video; }

void start(platform::Adapter adapter) {
  platform::reset_pc(adapter);
  graflib::initialize();
  grid::initialize();
  iolib::initialize();
  iolib::init();
  iolib::graphik("Funktionsplotter");
}

// The current window's pixel rectangle on the screen: columns from the left, rows from
// the top, both ends included.
struct Rect {
  int left, right, top, bottom;
};
Rect screen_rect() {
  const platform::Video& v = video();
  const platform::Region r = v.region();
  const int w = v.width() - 1, h = v.height() - 1;
  const int left = static_cast<int>(std::floor(r.left * w + 0.5));
  const int top_row = static_cast<int>(std::floor(r.top * h + 0.5));
  return {left, left + v.window_width() - 1, h - top_row, h - top_row + v.window_height() - 1};
}

// The column of x and the row of y in the current window, as the platform maps them.
int column_of(double x) {
  const platform::Coords c = video().coords();
  return static_cast<int>(
      std::floor((x - c.left) / (c.right - c.left) * (video().window_width() - 1) + 0.5));
}
int row_of(double y) {
  const platform::Coords c = video().coords();
  return static_cast<int>(
      std::floor((y - c.bottom) / (c.top - c.bottom) * (video().window_height() - 1) + 0.5));
}

void curve(const std::function<double(double)>& f, double style) {
  constexpr int kSamples = 80;
  double x0 = -10, y0 = f(x0);
  for (int i = 1; i <= kSamples; ++i) {
    const double x1 = -10 + 20.0 * i / kSamples, y1 = f(x1);
    graflib::plotline(x0, y0, x1, y1, style, 0);
    x0 = x1, y0 = y1;
  }
}

// grid(-10, 10, -10, 10, 0, 2) and three curves on the canvas: dashed, dotted, solid.
void three_curves(platform::Adapter adapter) {
  start(adapter);
  grid::grid(-10, 10, -10, 10, 0, 2);
  iolib::gotocanvas();
  graflib::setcutflag(1);
  curve([](double x) { return x * x / 4 - 9; }, 2);
  curve([](double x) { return 6 * std::cos(x / 1.5); }, 3);
  curve([](double x) { return 9 * std::sin(x / 2); }, 1);
}

TEST(GridFrame, CanvasLiesOnePixelInsideTheFrameWithTheTicksAtItsEdges) {
  for (platform::Adapter a :
       {platform::Adapter::ega, platform::Adapter::cga, platform::Adapter::hercules}) {
    start(a);
    grid::grid(-10, 10, -10, 10, 0, 2);
    EXPECT_EQ(iolib::askscr(), 2);
    EXPECT_EQ(grid::askhrange().lo, -10);
    EXPECT_EQ(grid::askhrange().hi, 10);
    EXPECT_EQ(grid::askvrange().lo, -10);
    EXPECT_EQ(grid::askvrange().hi, 10);
    EXPECT_EQ(graflib::cutflag(), 0) << "grid lines leave the clipping off";

    iolib::gotocanvas();
    const Rect c = screen_rect();
    const platform::Video& v = video();
    // The range ends fall on the pixels just outside the canvas, on the frame lines.
    EXPECT_EQ(column_of(-10), -1);
    EXPECT_EQ(column_of(10), v.window_width());
    EXPECT_EQ(row_of(-10), -1);
    EXPECT_EQ(row_of(10), v.window_height());
    for (int y = c.top; y <= c.bottom; ++y) {
      EXPECT_NE(v.frame_pixel(c.left - 1, y), 0) << "left edge, row " << y;
      EXPECT_NE(v.frame_pixel(c.right + 1, y), 0) << "right edge, row " << y;
    }
    for (int x = c.left; x <= c.right; ++x) {
      EXPECT_NE(v.frame_pixel(x, c.top - 1), 0) << "top edge, column " << x;
      EXPECT_NE(v.frame_pixel(x, c.bottom + 1), 0) << "bottom edge, column " << x;
    }
    // The axes through 0, solid across the canvas.
    const int x0 = c.left + column_of(0), y0 = c.bottom - row_of(0);
    for (int y = c.top; y <= c.bottom; ++y) EXPECT_NE(v.frame_pixel(x0, y), 0);
    for (int x = c.left; x <= c.right; ++x) EXPECT_NE(v.frame_pixel(x, y0), 0);
  }
}

TEST(GridFrame, LogarithmicAxesInDecadesWithMinorLines) {
  start(platform::Adapter::ega);
  grid::grid(0.1, 100, 0.1, 100, 3, 2);
  EXPECT_EQ(grid::askhrange().lo, -1);
  EXPECT_EQ(grid::askhrange().hi, 2);
  EXPECT_EQ(grid::askvrange().lo, -1);
  EXPECT_EQ(grid::askvrange().hi, 2);
  iolib::gotocanvas();
  // In a band of the lowest decade between the lines at 0.1 and 0.2 only the vertical
  // grid lines show: 2 decade lines inside the canvas and 8 minor lines in each of the
  // three decades. No axis is drawn on a logarithmic axis.
  std::set<int> columns;
  const platform::Coords cc = video().coords();
  const double px = graflib::askpixel().px, py = graflib::askpixel().py;
  for (int y = row_of(-0.95); y <= row_of(-0.8); ++y)
    for (int x = 0; x < video().window_width(); ++x)
      if (video().pixel_at(cc.left + x * px, cc.bottom + y * py) != 0) columns.insert(x);
  std::set<int> expected;
  for (int decade = -1; decade <= 1; ++decade)
    for (int k = 1; k <= 9; ++k)
      if (decade + std::log10(k) > -1) expected.insert(column_of(decade + std::log10(k)));
  EXPECT_EQ(columns, expected);
}

TEST(GridFrame, LogarithmicRangesFromZeroOrBelowStartAtATenth) {
  start(platform::Adapter::ega);
  grid::grid(-5, 1000, 0, -50, 3, 2);
  EXPECT_EQ(grid::askhrange().lo, -1);
  EXPECT_EQ(grid::askhrange().hi, 3);
  EXPECT_EQ(grid::askvrange().lo, -1);
  EXPECT_EQ(grid::askvrange().hi, 2);
  // Only the logarithmic axis is replaced: x linear, y logarithmic.
  grid::grid(-5, 1000, 0, 50, 1, 2);
  EXPECT_EQ(grid::askhrange().lo, -100);
  EXPECT_EQ(grid::askhrange().hi, 1000);
  EXPECT_EQ(grid::askvrange().lo, -1);
  EXPECT_EQ(grid::askvrange().hi, 2);
}

TEST(GridFrame, LabelsThatDoNotFitAreCoarsenedOnce) {
  // 0 .. 100 in a window 150 pixels wide: ten labels do not fit, powers of ten do.
  start(platform::Adapter::ega);
  iolib::openwindow3(0.1, 0.1 + 150.0 / 639, 0.2, 0.8);
  grid::grid(0, 100, 0, 1, 0, 3);
  EXPECT_EQ(grid::askhrange().lo, 0);
  EXPECT_EQ(grid::askhrange().hi, 100);
  // A logarithmic axis over 20 decades in a low window: ten decades a step.
  iolib::openwindow3(0, 1, 0.3, 0.5);
  grid::grid(1, 10, 1e-10, 1e10, 1, 3);
  EXPECT_EQ(grid::askvrange().lo, -10);
  EXPECT_EQ(grid::askvrange().hi, 10);
  iolib::gotocanvas();
  EXPECT_EQ(row_of(-10), -1);
  EXPECT_EQ(row_of(10), video().window_height());
  // One horizontal grid line inside, at 10^0, and no minor lines: between the vertical
  // lines at x = 1 and 2 only its row is lit.
  std::set<int> rows;
  const platform::Coords cc = video().coords();
  const double py = graflib::askpixel().py;
  for (int y = 0; y < video().window_height(); ++y)
    for (double x = 1.1; x < 1.9; x += 0.01)
      if (video().pixel_at(x, cc.bottom + y * py) != 0) rows.insert(y);
  EXPECT_EQ(rows, (std::set<int>{row_of(0)}));
}

TEST(GridFrame, LayoutErrorsLeaveTheUserWindowWithTheCallersCoordinates) {
  // clang-format off
  struct Case {
    const char* what;
    platform::Region window;
    double xl, xr, yb, yt;
    int number;
    const char* text;
  } cases[] = {
      {"too low", {0, 1, 0, 0.05}, -10, 10, -10, 10, grid::kNoRoomVMarks,
       "Need more room for v-marks."},
      {"too narrow", {0, 0.12, 0, 1}, -10, 10, -10, 10, grid::kNoRoomHMarks,
       "Need more room for h-marks."},
      {"v-labels alike",
       {0.0625, 0.975, 0.1, 0.88},
       -10,
       10,
       -12345.679,
       -12345.671,
       grid::kVMarksAlike,
       "Vertical marks aren't wide enough."},
      {"h-labels alike",
       {0.0625, 0.975, 0.1, 0.88},
       -12345.68,
       -12345.66,
       -10,
       10,
       grid::kHMarksAlike,
       "Horizontal marks aren't wide enough."},
  };
  // clang-format on
  for (const Case& c : cases) {
    start(platform::Adapter::ega);
    iolib::openwindow3(c.window.left, c.window.right, c.window.bottom, c.window.top);
    video().set_coords({1, 2, 3, 4});
    grid::setskala(0);
    grid::sethrange(c.xl, c.xr);
    grid::setvrange(c.yb, c.yt);
    try {
      grid::drawframe();
      ADD_FAILURE() << "no error: " << c.what;
    } catch (const runtime::Error& e) {
      EXPECT_EQ(e.number(), c.number) << c.what;
      EXPECT_EQ(e.text(), c.text) << c.what;
      EXPECT_EQ(iolib::askscr(), 6) << c.what;
      const platform::Coords k = video().coords();
      EXPECT_EQ(k.left, 1);
      EXPECT_EQ(k.right, 2);
      EXPECT_EQ(k.bottom, 3);
      EXPECT_EQ(k.top, 4);
    }
  }
}

TEST(GridReference, ThreeCurvesOnEga) {
  three_curves(platform::Adapter::ega);
  testing_png::expect_screen_matches("grid_curves_ega.png");
}

TEST(GridReference, ThreeCurvesOnCga) {
  three_curves(platform::Adapter::cga);
  testing_png::expect_screen_matches("grid_curves_cga.png");
}

TEST(GridReference, ThreeCurvesOnHercules) {
  three_curves(platform::Adapter::hercules);
  testing_png::expect_screen_matches("grid_curves_hercules.png");
}

TEST(GridReference, LogLogFrameOnEga) {
  start(platform::Adapter::ega);
  grid::grid(0.1, 100, 0.1, 100, 3, 2);
  iolib::gotocanvas();
  graflib::setcutflag(1);
  // y = x^1.5 from 0.1 to 100: a straight line in exponents.
  for (int i = 0; i < 30; ++i) {
    const double a = -1 + 3.0 * i / 30, b = -1 + 3.0 * (i + 1) / 30;
    graflib::plotline(std::pow(10, a), std::pow(10, 1.5 * a), std::pow(10, b),
                      std::pow(10, 1.5 * b), 1, 3);
  }
  testing_png::expect_screen_matches("grid_loglog_ega.png");
}

}  // namespace
