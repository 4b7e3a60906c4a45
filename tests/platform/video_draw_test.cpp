// Drawing on the virtual PC's graphics screen: coordinates, lines and clipping, boxes,
// ellipses, polygons, flood fill, pictures, text in graphics windows and the text record.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "platform/font.hpp"
#include "platform/machine.hpp"
#include "platform/video.hpp"

namespace platform {
namespace {

using Art = std::vector<std::string>;

constexpr Region kWindow1{0.0625, 0.975, 0.1, 0.88};
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// EGA graphics with window 0 in pixel coordinates: (x, y) is the pixel x columns from
// the left and y rows from the bottom.
class DrawTest : public ::testing::Test {
 protected:
  void SetUp() override {
    reset_pc(Adapter::ega);
    v().set_mode("EGAHIRES");
    pixel_coords();
    v().set_colors(15, 0);
  }
  static Video& v() { return pc().video; }
  static void pixel_coords() {
    v().set_coords({0, static_cast<double>(v().window_width() - 1), 0,
                    static_cast<double>(v().window_height() - 1)});
  }
  // Pixel of window 0 at (x, y), rows from the bottom.
  static int px(int x, int y) { return v().frame_pixel(x, v().height() - 1 - y); }
  // The w x h pixels from (x0, y0) upwards as text, top row first: '.' colour 0,
  // '#' colour 15, otherwise the colour's hex digit.
  static Art art(int x0, int y0, int w, int h) {
    Art rows;
    for (int y = y0 + h - 1; y >= y0; --y) {
      std::string s;
      for (int x = x0; x < x0 + w; ++x) {
        const int c = px(x, y);
        s += c == 0 ? '.' : c == 15 ? '#' : "0123456789ABCDEF"[c];
      }
      rows.push_back(s);
    }
    return rows;
  }
  static int count_set() {
    int n = 0;
    for (std::uint8_t p : v().frame()) n += p != 0;
    return n;
  }
  static void print(std::string_view s) {
    for (char c : s) v().put_char(static_cast<std::uint8_t>(c));
  }
};

// --- coordinates -----------------------------------------------------------------------

TEST_F(DrawTest, MappingPutsRangeEndsOnFirstAndLastPixel) {
  Video& vid = v();
  vid.open_window(1, kWindow1);
  vid.select_window(1);
  struct Case {
    Coords coords;
    double x, y;
    int col, row_from_top;  // absolute frame pixel
  } cases[] = {
      {{0, 1, 0, 1}, 0, 0, 40, 314},
      {{0, 1, 0, 1}, 1, 1, 623, 42},
      {{0, 1, 0, 1}, 0.5, 0.5, 40 + 292, 314 - 136},  // round(291.5), round(136)
      // The editor's cell coordinates: x 1..81, y from 25 at the bottom to 1 at the top.
      {{1, 81, 25, 1}, 1, 25, 40, 314},
      {{1, 81, 25, 1}, 81, 1, 623, 42},
      {{1, 81, 25, 1}, 1, 1, 40, 42},
      // Inverted x as well.
      {{10, -10, 0, 1}, 10, 0, 40, 314},
      {{10, -10, 0, 1}, -10, 0, 623, 314},
      // Equal ends put everything on the first pixel.
      {{2, 2, 0, 1}, 1e6, 1, 40, 42},
      {{0, 1, 3, 3}, 1, -7, 623, 314},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.x) + ", " + std::to_string(c.y));
    vid.set_mode("EGAHIRES");
    vid.set_coords(c.coords);
    vid.draw_and_lift(c.x, c.y);
    EXPECT_EQ(vid.frame_pixel(c.col, c.row_from_top), 15);
    EXPECT_EQ(vid.pixel_at(c.x, c.y), 15);
    EXPECT_EQ(count_set(), 1);
  }
}

// The canvas coordinates hmin + 1.0001 dx .. hmax - dx with dx = (hmax - hmin)/(hp + 1)
// put hmin and hmax on the pixels just outside the window.
TEST_F(DrawTest, CanvasCoordinatesPutRangeJustOutside) {
  Video& vid = v();
  vid.open_window(5, {0.25, 0.75, 0.25, 0.75});
  vid.select_window(5);
  const int hp = vid.window_width();
  const double hmin = -3, hmax = 7;
  const double dx = (hmax - hmin) / (hp + 1);
  vid.set_coords({hmin + 1.0001 * dx, hmax - dx, 0, 1});
  vid.line(hmin, 0.5, hmin, 0.5);
  vid.line(hmax, 0.5, hmax, 0.5);
  EXPECT_EQ(count_set(), 0);
  vid.line(hmin, 0.5, hmax, 0.5);
  EXPECT_EQ(count_set(), hp);
  vid.line(hmin + dx, 0, hmin + dx, 0);
  EXPECT_EQ(vid.frame_pixel(160, 262), 15);  // the window's first column, bottom row
}

// --- the pen and lines -----------------------------------------------------------------

TEST_F(DrawTest, PenOperations) {
  Video& vid = v();
  vid.draw_to(2, 2);  // pen up: only puts the pen down
  EXPECT_EQ(count_set(), 0);
  vid.draw_to(6, 2);
  EXPECT_EQ(count_set(), 5);
  vid.draw_and_lift(6, 4);
  EXPECT_EQ(count_set(), 7);
  vid.draw_and_lift(9, 9);  // pen up: a single dot
  EXPECT_EQ(count_set(), 8);
  EXPECT_EQ(px(9, 9), 15);
  vid.draw_to(20, 20);
  vid.select_window(0);  // selecting lifts the pen
  vid.draw_to(30, 20);
  vid.set_coords(vid.coords());  // so does setting coordinates
  vid.draw_to(30, 30);
  vid.lift_pen();
  vid.draw_to(20, 30);
  EXPECT_EQ(count_set(), 8);
  vid.line(40, 40, 40, 40);  // a line from a point to itself is one dot
  EXPECT_EQ(count_set(), 9);
}

TEST_F(DrawTest, LineIsMidpointLine) {
  v().line(0, 0, 5, 2);
  EXPECT_EQ(art(0, 0, 7, 3), (Art{"....##.",  //
                                  "..##...",  //
                                  "##....."}));
  v().set_mode("EGAHIRES");
  // Steep, drawn downwards.
  v().line(1, 6, 3, 0);
  EXPECT_EQ(art(0, 0, 5, 7), (Art{".#...",  //
                                  ".#...",  //
                                  "..#..",  //
                                  "..#..",  //
                                  "..#..",  //
                                  "...#.",  //
                                  "...#."}));
}

// The pixels do not depend on which end comes first, and a line whose ends lie far
// outside gives the same visible pixels as the nearest pixels of the true line.
TEST_F(DrawTest, LinesAreSymmetricAndFarEndsClipExactly) {
  Video& vid = v();
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coord(-200, 800);
  for (int i = 0; i < 200; ++i) {
    const double x1 = coord(rng), y1 = coord(rng), x2 = coord(rng), y2 = coord(rng);
    vid.set_mode("EGAHIRES");
    vid.line(x1, y1, x2, y2);
    const std::vector<std::uint8_t> forward = vid.frame();
    vid.set_mode("EGAHIRES");
    vid.line(x2, y2, x1, y1);
    ASSERT_EQ(vid.frame(), forward) << x1 << "," << y1 << " " << x2 << "," << y2;
  }
  // x from -3e6 to 3e6 while y rises from 100 to 250: the row of each visible column is
  // the nearest to the true line.
  vid.set_mode("EGAHIRES");
  vid.line(-3e6, 100, 3e6, 250);
  for (int x = 0; x < 640; ++x) {
    const double y = 100 + (x + 3e6) * 150 / 6e6;
    const int row = static_cast<int>(std::floor(y + 0.5));
    ASSERT_EQ(px(x, row), 15) << x;
  }
  EXPECT_EQ(count_set(), 640);
}

TEST_F(DrawTest, FarAndNonFiniteLines) {
  Video& vid = v();
  // clang-format off
  struct Case {
    double x1, y1, x2, y2;
    int pixels;
  } cases[] = {
      {-1e7, 5, 1e7, 5, 640},                // a far-reaching axis through the window
      {7, -1e9, 7, 1e9, 350},                //
      {-1e300, -1e300, 1e300, 1e300, 350},   // the diagonal through the whole screen
      {-1.7e308, 0, 1.7e308, 0, 640},        // ends whose difference overflows
      {-1e9, -1e9 - 5, 1e9, 1e9 - 5, 350},   //
      {-1e300, -3e300, 1e300, 3e300, 350},   // through the origin, steeply
      {0, -1e12, 100, -1e12, 0},             // an axis far below the range vanishes
      {-1e15, 2000, 1e15, 2000, 0},          //
      {kNaN, 0, 10, 10, 0},                  //
      {0, 0, 10, kInf, 0},                   //
      {-kInf, 5, kInf, 5, 0},                //
  };
  // clang-format on
  for (const auto& c : cases) {
    vid.set_mode("EGAHIRES");
    vid.line(c.x1, c.y1, c.x2, c.y2);
    EXPECT_EQ(count_set(), c.pixels) << c.x1 << "," << c.y1 << " " << c.x2 << "," << c.y2;
  }
  vid.set_mode("EGAHIRES");
  vid.line(-1e300, -1e300, 1e300, 1e300);
  for (int i = 0; i < 350; ++i) ASSERT_EQ(px(i, i), 15) << i;
  vid.set_mode("EGAHIRES");
  vid.line(-1e9, -1e9 - 5, 1e9, 1e9 - 5);
  for (int i = 0; i < 350; ++i) ASSERT_EQ(px(i + 5, i), 15) << i;
}

TEST_F(DrawTest, DrawingIsClippedToTheWindow) {
  Video& vid = v();
  vid.open_window(1, kWindow1);
  vid.select_window(1);
  vid.set_coords({0, 1, 0, 1});
  vid.line(-1, 0.5, 2, 0.5);
  vid.box(-5, -5, 5, 5, BoxMode::outline);
  vid.box(0.9, 0.9, 5, 5, BoxMode::area);
  vid.box(-3, -3, 4, 4, BoxMode::ellipse);
  vid.text_at(0.99, 0.5, "WWWW");
  vid.polygon({{-1, -1}, {2, -1}, {0.5, 2}});
  vid.flood_fill(0.2, 0.1);
  // Nothing outside window 1's pixels 40..623 x 42..314 (from the top).
  for (int y = 0; y < 350; ++y)
    for (int x = 0; x < 640; ++x) {
      if (x >= 40 && x <= 623 && y >= 42 && y <= 314) continue;
      ASSERT_EQ(vid.frame_pixel(x, y), 0) << x << "," << y;
    }
  EXPECT_EQ(vid.frame_pixel(40, 178), 15);
  EXPECT_EQ(vid.frame_pixel(623, 178), 15);
}

// --- boxes, ellipses, polygons, fills --------------------------------------------------

TEST_F(DrawTest, Boxes) {
  Video& vid = v();
  // Corners in any order, both included.
  vid.box(5, 4, 1, 1, BoxMode::outline);
  EXPECT_EQ(art(0, 0, 7, 6), (Art{".......",  //
                                  ".#####.",  //
                                  ".#...#.",  //
                                  ".#...#.",  //
                                  ".#####.",  //
                                  "......."}));
  vid.set_colors(3, 0);
  vid.box(2, 3, 4, 2, BoxMode::area);
  vid.box(3, 3, 3, 3, BoxMode::clear);
  EXPECT_EQ(art(0, 0, 7, 6), (Art{".......",  //
                                  ".#####.",  //
                                  ".#3.3#.",  //
                                  ".#333#.",  //
                                  ".#####.",  //
                                  "......."}));
}

TEST_F(DrawTest, MarkerCircleAndDisc) {
  Video& vid = v();
  // A marker's 7 x 7 box around (10, 10) gives a circle of radius 3.
  vid.box(7, 7, 13, 13, BoxMode::ellipse);
  const Art circle{"..###..",  //
                   ".#...#.",  //
                   "#.....#",  //
                   "#.....#",  //
                   "#.....#",  //
                   ".#...#.",  //
                   "..###.."};
  EXPECT_EQ(art(7, 7, 7, 7), circle);
  EXPECT_EQ(count_set(), 16);
  vid.flood_fill(10, 10);
  EXPECT_EQ(art(7, 7, 7, 7), (Art{"..###..",  //
                                  ".#####.",  //
                                  "#######",  //
                                  "#######",  //
                                  "#######",  //
                                  ".#####.",  //
                                  "..###.."}));
  EXPECT_EQ(count_set(), 37);  // the fill stayed inside
}

TEST_F(DrawTest, EllipsesTouchTheirBox) {
  Video& vid = v();
  struct Case {
    int w, h;  // box corners (100, 100) and (100 + w, 100 + h)
  } cases[] = {{6, 6}, {5, 5}, {10, 4}, {3, 9}, {40, 17},
               {1, 6}, {0, 4}, {4, 0},  {0, 0}, {301, 201}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
    vid.set_mode("EGAHIRES");
    vid.box(100, 100, 100 + c.w, 100 + c.h, BoxMode::ellipse);
    // Inside the box, touching every side, symmetric about both of its axes.
    int top = 0, bottom = 0, left = 0, right = 0;
    for (int y = 90; y <= 100 + c.h + 10; ++y)
      for (int x = 90; x <= 100 + c.w + 10; ++x) {
        if (px(x, y) == 0) continue;
        ASSERT_TRUE(x >= 100 && x <= 100 + c.w && y >= 100 && y <= 100 + c.h) << x << "," << y;
        ASSERT_EQ(px(200 + c.w - x, y), 15) << x << "," << y;
        ASSERT_EQ(px(x, 200 + c.h - y), 15) << x << "," << y;
        top += y == 100 + c.h;
        bottom += y == 100;
        left += x == 100;
        right += x == 100 + c.w;
      }
    EXPECT_GT(top, 0);
    EXPECT_GT(bottom, 0);
    EXPECT_GT(left, 0);
    EXPECT_GT(right, 0);
  }
}

// An ellipse in user units that is far larger than the window: only its visible arcs
// are drawn, and the flood fill inside it still stops at them.
TEST_F(DrawTest, HugeEllipseShowsItsArc) {
  Video& vid = v();
  // The top at row 100, the centre two million rows below.
  vid.box(-1e6, -2e6 + 100, 1e6, 100, BoxMode::ellipse);
  for (int x = 0; x < 640; ++x) ASSERT_EQ(px(x, 100), 15) << x;
  EXPECT_EQ(count_set(), 640);
  vid.flood_fill(320, 50);
  EXPECT_EQ(count_set(), 640 * 101);
}

TEST_F(DrawTest, PolygonsFillEvenOdd) {
  Video& vid = v();
  // The triangle marker.
  vid.polygon({{0, 0}, {6, 0}, {3, 3}});
  EXPECT_EQ(art(0, 0, 7, 4), (Art{"...#...",  //
                                  "..###..",  //
                                  ".#####.",  //
                                  "#######"}));
  vid.set_mode("EGAHIRES");
  // The diamond marker.
  vid.polygon({{3, 0}, {6, 3}, {3, 6}, {0, 3}});
  EXPECT_EQ(art(0, 0, 7, 7), (Art{"...#...",  //
                                  "..###..",  //
                                  ".#####.",  //
                                  "#######",  //
                                  ".#####.",  //
                                  "..###..",  //
                                  "...#..."}));
  // A pentagram: its points are inside, its centre is not.
  vid.set_mode("EGAHIRES");
  std::vector<std::pair<double, double>> star;
  for (int i = 0; i < 5; ++i) {
    const double a = M_PI / 2 + i * 4 * M_PI / 5;
    star.emplace_back(200 + 100 * std::cos(a), 200 + 100 * std::sin(a));
  }
  vid.polygon(star);
  EXPECT_EQ(px(200, 200), 0);   // the centre, inside two edges' windings
  EXPECT_EQ(px(200, 280), 15);  // the upper point
  EXPECT_EQ(px(150, 131), 15);  // the lower left point
  EXPECT_EQ(px(200, 130), 0);   // the notch between the two lower points
  // Non-finite vertices draw nothing.
  vid.set_mode("EGAHIRES");
  vid.polygon({{0, 0}, {kNaN, 5}, {5, 5}});
  vid.polygon({});
  EXPECT_EQ(count_set(), 0);
  // Far vertices: the visible part of a huge triangle fills the window.
  vid.polygon({{-1e9, -1e9}, {1e9, -1e9}, {0, 1e9}});
  EXPECT_EQ(count_set(), 640 * 350);
}

TEST_F(DrawTest, FloodFillBoundedByFgAndWindow) {
  Video& vid = v();
  vid.open_window(1, kWindow1);
  vid.select_window(1);
  pixel_coords();
  vid.line(100, 0, 100, 272);
  vid.set_colors(4, 0);
  vid.box(10, 10, 20, 20, BoxMode::area);  // other colours are filled over
  vid.set_colors(15, 0);
  vid.flood_fill(50, 50);
  EXPECT_EQ(vid.frame_pixel(40, 42), 15);
  EXPECT_EQ(vid.frame_pixel(140, 314), 15);
  EXPECT_EQ(vid.frame_pixel(141, 200), 0);
  EXPECT_EQ(vid.frame_pixel(39, 200), 0);
  EXPECT_EQ(count_set(), 101 * 273);
  vid.flood_fill(100, 5);   // on fg
  vid.flood_fill(-1, 5);    // outside the window
  vid.flood_fill(kNaN, 5);  //
  EXPECT_EQ(count_set(), 101 * 273);
}

// --- pictures --------------------------------------------------------------------------

TEST_F(DrawTest, KeepAndShowByCopyXorOr) {
  Video& vid = v();
  vid.set_colors(5, 0);
  vid.box(10, 10, 12, 11, BoxMode::area);
  vid.set_colors(3, 0);
  vid.draw_and_lift(10, 11);
  const Picture p = vid.keep(12, 10, 10, 11);  // corners in any order
  ASSERT_EQ(p.width, 3);
  ASSERT_EQ(p.height, 2);
  EXPECT_EQ(p.pixels, (std::vector<std::uint8_t>{3, 5, 5, 5, 5, 5}));  // rows from the top

  vid.set_colors(6, 0);
  vid.box(30, 30, 33, 32, BoxMode::area);
  // The lower-left pixel at the point.
  vid.show(p, 30, 30, ShowMode::copy);
  EXPECT_EQ(art(30, 30, 4, 3), (Art{"6666",  //
                                    "3556",  //
                                    "5556"}));
  vid.show(p, 31, 31, ShowMode::exclusive_or);
  EXPECT_EQ(art(30, 30, 4, 3), (Art{"6533",  // 6^3, 6^5, 6^5
                                    "3..3",  // 5^5, 5^5, 6^5
                                    "5556"}));
  vid.show(p, 30, 30, ShowMode::inclusive_or);
  EXPECT_EQ(art(30, 30, 4, 3), (Art{"6533",  //
                                    "3553",  // 3|3, 0|5, 0|5
                                    "5556"}));
}

TEST_F(DrawTest, PicturesAreClippedAndReadZeroOutside) {
  Video& vid = v();
  vid.set_colors(9, 0);
  vid.box(0, 0, 639, 349, BoxMode::area);  // window 0 all lit
  vid.open_window(1, kWindow1);
  vid.select_window(1);
  pixel_coords();
  vid.set_colors(2, 0);
  vid.box(0, 0, 583, 272, BoxMode::area);
  // One pixel past the window on the left and at the top reads 0.
  const Picture p = vid.keep(-1, 270, 1, 273);
  ASSERT_EQ(p.width, 3);
  ASSERT_EQ(p.height, 4);
  EXPECT_EQ(p.pixels, (std::vector<std::uint8_t>{0, 0, 0, 0, 2, 2, 0, 2, 2, 0, 2, 2}));
  // Shown across the right edge, only the window's pixels change.
  vid.set_colors(0, 0);
  vid.box(0, 0, 583, 272, BoxMode::area);
  vid.show(p, 582, 100, ShowMode::copy);  // window row 100 is frame row 214
  EXPECT_EQ(vid.frame_pixel(622, 214), 0);
  EXPECT_EQ(vid.frame_pixel(623, 214), 2);
  EXPECT_EQ(vid.frame_pixel(624, 214), 9);  // outside: unchanged
  EXPECT_EQ(vid.frame_pixel(623, 211), 0);  // the picture's top row
  EXPECT_EQ(vid.frame_pixel(623, 212), 2);
  // A picture far away or non-finite changes nothing; a huge keep stays bounded.
  vid.show(p, 1e18, -1e18, ShowMode::copy);
  vid.show(p, kNaN, 0, ShowMode::copy);
  EXPECT_EQ(vid.frame_pixel(623, 214), 2);
  const Picture huge = vid.keep(-1e300, -1e300, 1e300, 1e300);
  EXPECT_LE(huge.width, 3 * 640);
  EXPECT_LE(huge.height, 3 * 350);
  EXPECT_TRUE(vid.keep(kNaN, 0, 1, 1).pixels.empty());
}

// The help keeps x 22..57, y 6..19 of cell coordinates whose y runs downwards and shows
// it back at (22, 19): the lower-left corner, whatever the axes.
TEST_F(DrawTest, ShowAnchorsLowerLeftWithInvertedAxes) {
  Video& vid = v();
  vid.set_coords({1, 80, 25, 1});
  for (int i = 0; i < 200; ++i) {
    vid.set_colors(i % 15 + 1, 0);
    vid.line(1 + i * 0.3, 1, 80 - i * 0.2, 25);
  }
  const std::vector<std::uint8_t> before = vid.frame();
  const Picture help = vid.keep(22, 6, 57, 19);
  vid.set_colors(0, 0);
  vid.box(22, 6, 57, 19, BoxMode::clear);
  EXPECT_NE(vid.frame(), before);
  vid.show(help, 22, 19, ShowMode::copy);
  EXPECT_EQ(vid.frame(), before);
}

TEST_F(DrawTest, PictureCarriesTheTextRecord) {
  Video& vid = v();
  vid.set_cursor(1, 3);
  print("AB");
  const Cell a{'A', 0x0F}, b{'B', 0x0F}, blank{' ', 0x0F};
  ASSERT_EQ(vid.text().at(1, 3), a);
  // Cells (1, 3) and (1, 4) are the pixels 16..31 x 336..349. One pixel more on the left
  // and below takes in no further whole cell.
  const Picture p = vid.keep(15, 335, 32, 349);
  EXPECT_EQ(p.record_cols, 2);
  EXPECT_EQ(p.record_rows, 1);
  EXPECT_EQ(p.record_dx, 1);
  EXPECT_EQ(p.record_dy, 0);
  EXPECT_EQ(p.record, (std::vector<Cell>{a, b}));

  vid.box(16, 336, 31, 349, BoxMode::clear);  // blanks the cells it covers wholly
  EXPECT_EQ(vid.text().at(1, 3), blank);
  EXPECT_EQ(vid.text().at(1, 4), blank);
  vid.show(p, 15, 335, ShowMode::exclusive_or);  // XOR leaves the record alone
  EXPECT_EQ(vid.text().at(1, 3), blank);
  vid.show(p, 16, 335, ShowMode::copy);  // not cell-aligned: pixels only
  EXPECT_EQ(vid.text().at(1, 3), blank);
  EXPECT_EQ(vid.text().at(1, 4), blank);
  vid.show(p, 15, 335, ShowMode::copy);
  EXPECT_EQ(vid.text().at(1, 3), a);
  EXPECT_EQ(vid.text().at(1, 4), b);
  vid.show(p, 23, 335, ShowMode::copy);  // one cell to the right
  EXPECT_EQ(vid.text().at(1, 4), a);
  EXPECT_EQ(vid.text().at(1, 5), b);
  vid.show(p, 23, 321, ShowMode::copy);  // and one row down
  EXPECT_EQ(vid.text().at(2, 4), a);

  // A box that covers a cell only in part leaves its record.
  vid.box(17, 336, 31, 349, BoxMode::clear);
  EXPECT_EQ(vid.text().at(1, 3), a);
  EXPECT_EQ(vid.text().at(1, 4), blank);
}

// --- text in graphics ------------------------------------------------------------------

// Every pixel of the cell with its top-left at (x, top) has the glyph in fg on bg.
::testing::AssertionResult opaque_glyph(const Video& vid, std::uint8_t ch, int x, int top, int fg,
                                        int bg) {
  const Font& font = font_for(vid.adapter());
  for (int gy = 0; gy < font.height; ++gy)
    for (int gx = 0; gx < font.width; ++gx) {
      const int want = font.pixel(ch, gx, gy) ? fg : bg;
      if (vid.frame_pixel(x + gx, top + gy) != want)
        return ::testing::AssertionFailure()
               << "pixel " << gx << "," << gy << " is " << int{vid.frame_pixel(x + gx, top + gy)};
    }
  return ::testing::AssertionSuccess();
}

TEST_F(DrawTest, PrintDrawsOpaquelyAndRecords) {
  Video& vid = v();
  vid.open_window(1, kWindow1);
  vid.select_window(1);
  vid.set_colors(3, 0);
  vid.box(0, 0, 1, 1, BoxMode::area);
  vid.set_colors(14, 1);
  vid.set_cursor(10, 1);  // "row 10 of window 1" is screen row 13
  print("A ");
  EXPECT_TRUE(opaque_glyph(vid, 'A', 40, 42 + 9 * 14, 14, 1));
  EXPECT_TRUE(opaque_glyph(vid, ' ', 48, 42 + 9 * 14, 14, 1));  // a blank erases
  EXPECT_EQ(vid.text().at(13, 6), (Cell{'A', 0x1E}));
  EXPECT_EQ(vid.text().at(13, 7), (Cell{' ', 0x1E}));

  // The video BIOS's cells are absolute: glyph in the low nibble on bits 4-6.
  vid.write_cell(5, 10, 'Q', 0x9E);
  EXPECT_TRUE(opaque_glyph(vid, 'Q', 72, 56, 14, 1));
  EXPECT_EQ(vid.text().at(5, 10), (Cell{'Q', 0x9E}));
}

TEST_F(DrawTest, TextAtAPointIsTransparent) {
  Video& vid = v();
  vid.set_colors(2, 0);
  vid.box(90, 90, 130, 130, BoxMode::area);
  vid.set_colors(14, 0);
  vid.text_at(100, 100, "Ab");  // the lower-left corner of the first cell at the point
  const Font& font = font_for(Adapter::ega);
  for (int i = 0; i < 2; ++i)
    for (int gy = 0; gy < 14; ++gy)
      for (int gx = 0; gx < 8; ++gx)
        ASSERT_EQ(px(100 + 8 * i + gx, 113 - gy), font.pixel("Ab"[i], gx, gy) ? 14 : 2)
            << i << ": " << gx << "," << gy;
  for (const Cell& c : vid.text().cells()) ASSERT_EQ(c, (Cell{' ', 7}));
}

TEST_F(DrawTest, ScrollInGraphicsKeepsTheStrip) {
  Video& vid = v();
  vid.open_window(1, kWindow1);  // 273 pixels: 19 rows of 14 and a strip of 7
  vid.select_window(1);
  pixel_coords();
  vid.set_colors(5, 0);
  vid.draw_and_lift(3, 2);  // in the strip
  vid.set_colors(14, 0);
  vid.set_cursor(2, 1);
  print("X");
  vid.set_cursor(19, 1);
  print("Y");
  vid.new_line();
  EXPECT_EQ(vid.cursor_row(), 19);
  EXPECT_TRUE(opaque_glyph(vid, 'X', 40, 42, 14, 0));
  EXPECT_TRUE(opaque_glyph(vid, 'Y', 40, 42 + 17 * 14, 14, 0));
  EXPECT_TRUE(opaque_glyph(vid, ' ', 40, 42 + 18 * 14, 14, 0));
  EXPECT_EQ(vid.frame_pixel(43, 312), 5);
  EXPECT_EQ(vid.text().at(4, 6).ch, 'X');
  EXPECT_EQ(vid.text().at(5, 6).ch, ' ');
  EXPECT_EQ(vid.text().at(21, 6).ch, 'Y');
  EXPECT_EQ(vid.text().at(22, 6).ch, ' ');
}

TEST_F(DrawTest, ClearWindowBlanksWholeRecordCellsOnly) {
  Video& vid = v();
  vid.open_window(1, kWindow1);
  vid.open_window(2, {0.4375, 0.975, 0.1, 0.88});
  vid.open_window(4, {0.0625, 0.4375, 0.1, 0.88});
  vid.select_window(2);
  print("2");
  vid.select_window(4);
  print("4");
  vid.set_cursor(3, 3);
  vid.clear_window();  // window 4 shares one pixel column with window 2's first cell
  EXPECT_EQ(vid.cursor_row(), 1);
  EXPECT_EQ(vid.text().at(4, 6).ch, ' ');
  EXPECT_EQ(vid.text().at(4, 36).ch, '2');
  vid.select_window(1);
  vid.clear_window();
  EXPECT_EQ(vid.text().at(4, 36).ch, ' ');
}

// A window whose left edge falls inside a cell records its text in the cell that holds
// the middle of each character.
TEST_F(DrawTest, RecordOfWindowOffTheCellGrid) {
  Video& vid = v();
  vid.open_window(3, {0.7, 1, 0.5, 1});  // left edge at pixel 447
  vid.select_window(3);
  print("x");
  EXPECT_EQ(vid.text().at(1, 57).ch, 'x');
  EXPECT_EQ(vid.cursor_screen_col(), 58);
}

TEST(HerculesTest, WindowZeroHasTwentyFourRowsInGraphics) {
  Video& vid = reset_pc(Adapter::hercules).video;
  vid.set_mode("EGAHIRES");
  ASSERT_EQ(vid.mode(), "HERCULES");
  EXPECT_EQ(vid.text_rows(), 24);
  EXPECT_EQ(vid.text_columns(), 80);
  vid.set_cursor(24, 1);
  vid.put_char('L');
  EXPECT_EQ(vid.cursor_screen_row(), 24);
  EXPECT_TRUE(opaque_glyph(vid, 'L', 0, 322, 7, 0));
  vid.new_line();  // the last row: scrolls
  EXPECT_EQ(vid.text().at(23, 1).ch, 'L');
  EXPECT_TRUE(opaque_glyph(vid, 'L', 0, 308, 7, 0));
  // The 25th row's cells are cut to the 12 pixel rows that exist.
  vid.write_cell(25, 1, 0xDB, 0x07);
  EXPECT_EQ(vid.frame_pixel(0, 347), 7);
  EXPECT_EQ(vid.text().at(25, 1).ch, 0xDB);
  // Nine-pixel cells: the ninth column repeats the eighth for line characters.
  vid.write_cell(1, 2, 0xC4, 0x07);
  EXPECT_TRUE(opaque_glyph(vid, 0xC4, 9, 0, 7, 0));
  EXPECT_EQ(vid.frame_pixel(17, 7), vid.frame_pixel(16, 7));
}

TEST_F(DrawTest, TextModesDrawNoPixels) {
  Video& vid = v();
  vid.set_mode("MONO");
  vid.line(0, 0, 100, 100);
  vid.box(0, 0, 1, 1, BoxMode::area);
  vid.text_at(5, 5, "x");
  EXPECT_EQ(count_set(), 0);
  EXPECT_EQ(vid.pixel_at(0, 0), 0);
  const Picture p = vid.keep(0, 0, 3, 2);
  EXPECT_EQ(p.width, 4);
  EXPECT_EQ(p.height, 3);
}

TEST_F(DrawTest, GenerationCountsDrawing) {
  Video& vid = v();
  std::uint64_t g = vid.generation();
  auto changed = [&] {
    const bool c = vid.generation() != g;
    g = vid.generation();
    return c;
  };
  vid.line(0, 0, 5, 5);
  EXPECT_TRUE(changed());
  vid.box(0, 0, 5, 5, BoxMode::outline);
  EXPECT_TRUE(changed());
  vid.flood_fill(2, 3);
  EXPECT_TRUE(changed());
  vid.polygon({{0, 0}, {3, 0}, {0, 3}});
  EXPECT_TRUE(changed());
  const Picture p = vid.keep(0, 0, 5, 5);
  EXPECT_FALSE(changed());
  vid.show(p, 10, 10, ShowMode::inclusive_or);
  EXPECT_TRUE(changed());
  vid.text_at(50, 50, "t");
  EXPECT_TRUE(changed());
}

}  // namespace
}  // namespace platform
