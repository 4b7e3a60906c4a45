// Pixel size, vertical clipping, line styles, scales and markers.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "graflib/graflib.hpp"
#include "iolib/iolib.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"

namespace {

platform::Video& video() { return platform::pc().video; }

// A fresh machine in graphics, window 1 current (584 x 273 pixels on EGA) with one user
// unit per pixel.
class Plot : public ::testing::Test {
 protected:
  void SetUp() override { start(platform::Adapter::ega); }

  static void start(platform::Adapter adapter) {
    platform::reset_pc(adapter);
    graflib::initialize();
    iolib::initialize();
    iolib::init();
    iolib::graphmode();
    iolib::setscr(1);
    platform::Video& v = video();
    v.set_coords({0, static_cast<double>(v.window_width() - 1), 0,
                  static_cast<double>(v.window_height() - 1)});
  }

  // The pixels of row y from x0 to x1 of the current window: '#' lit, '.' dark.
  static std::string row(int x0, int x1, int y) {
    std::string s;
    for (int x = x0; x <= x1; ++x) s += video().pixel_at(x, y) != 0 ? '#' : '.';
    return s;
  }

  static int lit(int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y <= y1; ++y)
      for (int x = x0; x <= x1; ++x) n += video().pixel_at(x, y) != 0;
    return n;
  }
};

TEST_F(Plot, PixelSizeIsTheExtentOverOneLessThanThePixelCount) {
  platform::Video& v = video();
  struct Case {
    platform::Coords coords;
    double px, py;
  } cases[] = {
      {{-10, 10, -5, 5}, 20.0 / 583, 10.0 / 272},
      {{0, 583, 0, 272}, 1, 1},
      {{1, 81, 25, 1}, 80.0 / 583, 24.0 / 272},  // inverted axes count by their extent
  };
  for (const Case& c : cases) {
    v.set_coords(c.coords);
    const graflib::PixelSize p = graflib::askpixel();
    EXPECT_DOUBLE_EQ(p.px, c.px);
    EXPECT_DOUBLE_EQ(p.py, c.py);
  }
}

TEST_F(Plot, CutlineKeepsClipsOrDiscards) {
  video().set_coords({0, 100, 0, 50});  // bottom 0, top 50
  struct Case {
    const char* what;
    double in[4];
    double out[4];
  } cases[] = {
      {"inside", {10, 10, 20, 40}, {10, 10, 20, 40}},
      {"both ends on the bottom edge", {10, 0, 20, 0}, {10, 0, 20, 0}},
      {"both ends on the top edge", {10, 50, 20, 50}, {10, 50, 20, 50}},
      {"b - 1 to t + 1", {10, -1, 20, 51}, {0, 0, 0, 0}},
      {"t + 1 to b - 1", {10, 51, 20, -1}, {0, 0, 0, 0}},
      {"both below", {10, -5, 20, -1}, {0, 0, 0, 0}},
      {"both above", {10, 60, 20, 51}, {0, 0, 0, 0}},
      {"first end below", {0, -10, 10, 10}, {5, 0, 10, 10}},
      {"second end below", {10, 10, 0, -10}, {10, 10, 5, 0}},
      {"first end above", {0, 100, 10, 0}, {5, 50, 10, 0}},
      {"second end above", {0, 0, 10, 100}, {0, 0, 5, 50}},
      {"on the top edge to below", {0, 50, 10, -50}, {0, 50, 5, 0}},
  };
  for (const Case& c : cases) {
    double x1 = c.in[0], y1 = c.in[1], x2 = c.in[2], y2 = c.in[3];
    graflib::cutline(x1, y1, x2, y2);
    EXPECT_DOUBLE_EQ(x1, c.out[0]) << c.what;
    EXPECT_DOUBLE_EQ(y1, c.out[1]) << c.what;
    EXPECT_DOUBLE_EQ(x2, c.out[2]) << c.what;
    EXPECT_DOUBLE_EQ(y2, c.out[3]) << c.what;
  }
}

// Each style along a horizontal segment from x = 10 to 10 + length at row 100; the
// pattern shows pixels 10 .. 10 + length + 9 (a style must not draw past the end).
TEST_F(Plot, LineStylesFollowTheirPatternsFromTheFirstEnd) {
  struct Case {
    double style;
    int length;
    const char* pixels;
  } cases[] = {
      {0, 12, ""},
      {1, 12, "#############"},
      {2, 3, "##"},  // one dash from point 0 to point 1
      {2, 25, "#####.....#####.....####"},
      {2, 10, "#####.....#"},  // the dash at the last point never runs backwards
      {2, 1, "#"},
      {3, 12, "#...#...#...#"},
      {3, 13, "#...#...#...#"},
      {4, 30, "#####...#...#####...#...#####"},
      {4, 6, "#####"},  // dash and dot stay on the segment
      {5, 12, ""},
      {1.5, 12, ""},
  };
  for (const Case& c : cases) {
    SetUp();
    graflib::plotline(10, 100, 10 + c.length, 100, c.style, 0);
    std::string expected = c.pixels;
    expected.resize(static_cast<std::size_t>(c.length + 10), '.');
    EXPECT_EQ(row(10, 10 + c.length + 9, 100), expected)
        << "style " << c.style << ", " << c.length << " pixels";
    EXPECT_EQ(row(0, 9, 100), "..........") << "style " << c.style;
  }
}

TEST_F(Plot, APolylineWithAPhaseKeepsItsPatternAcrossTheJoins) {
  // 48 pixels drawn in pieces of 1, 3 and 7 pixels show what one segment shows (away from
  // its last point, where a single segment ends its dash early).
  for (double style : {2.0, 3.0, 4.0}) {
    SetUp();
    graflib::plotline(10, 100, 58, 100, style, 0);
    const std::string whole = row(10, 50, 100);
    for (int piece : {1, 3, 7}) {
      SetUp();
      double phase = 0;
      for (int x = 10; x < 58; x += piece)
        graflib::plotline(x, 100, std::min(x + piece, 58), 100, style, 0, phase);
      EXPECT_EQ(row(10, 50, 100), whole) << "style " << style << ", pieces of " << piece;
      EXPECT_DOUBLE_EQ(phase, std::fmod(48.0, style == 2 ? 10 : style == 3 ? 4 : 12));
    }
  }
  // A phase carried in starts the pattern that far along; styles 0 and 1 keep it.
  double phase = 7;
  graflib::plotline(10, 50, 30, 50, 2, 0, phase);
  EXPECT_EQ(row(10, 30, 50), "...#####.....#####...");
  EXPECT_DOUBLE_EQ(phase, 7);
  graflib::plotline(10, 40, 30, 40, 1, 0, phase);
  EXPECT_EQ(phase, 7);
}

TEST_F(Plot, StyledSegmentsReachingFarOutsideKeepTheirPattern) {
  // A dotted line from far left: the dots stay on multiples of 4 from the first end.
  graflib::setcutflag(0);
  graflib::plotline(-4e9, 100, 60, 100, 3, 0);
  EXPECT_EQ(row(0, 11, 100), "#...#...#...");
  // A dashed vertical line from far below to far above, cut away by cutline.
  graflib::setcutflag(1);
  graflib::plotline(300, -1e12, 300, 1e12, 2, 0);
  EXPECT_EQ(lit(300, 300, 0, 272), 0);
  // Without cutting it is drawn, with dashes in the window.
  graflib::setcutflag(0);
  graflib::plotline(300, -1e12, 300, 1e12, 2, 0);
  EXPECT_GT(lit(300, 300, 0, 272), 100);
  EXPECT_LT(lit(300, 300, 0, 272), 273);
}

TEST_F(Plot, CutflagDecidesWhetherSegmentsAreClipped) {
  EXPECT_EQ(graflib::cutflag(), 1);
  // From just below the window to just above: dropped while cutflag is 1.
  graflib::plotline(50, -1, 50, 273, 1, 0);
  EXPECT_EQ(lit(50, 50, 0, 272), 0);
  for (double f : {0.0, 2.0}) {
    graflib::setcutflag(f);
    EXPECT_EQ(graflib::cutflag(), f);
    graflib::plotline(60 + f, -1, 60 + f, 273, 1, 0);
    EXPECT_EQ(lit(60 + static_cast<int>(f), 60 + static_cast<int>(f), 0, 272), 273) << f;
  }
  // A segment clipped to the top edge is drawn up to it.
  graflib::setcutflag(1);
  graflib::plotline(70, 200, 70, 400, 1, 0);
  EXPECT_EQ(lit(70, 70, 0, 272), 73);
  // A segment on y = 0 with both ends on the bottom edge is kept.
  graflib::plotline(100, 0, 120, 0, 1, 0);
  EXPECT_EQ(row(100, 120, 0), std::string(21, '#'));
}

TEST_F(Plot, LogarithmicAxesDrawValuesAtOrBelowTheFloorAtMinusThree) {
  // One unit per pixel, the window centred on 0 in both directions.
  video().set_coords({-291.5, 291.5, -136, 136});
  struct Case {
    double value;
    double drawn_at;
  } cases[] = {{0, -3}, {-5, -3}, {0.001, -3}, {0.0001, -3}, {0.01, -2}, {1, 0}, {1000, 3}};
  for (const Case& c : cases) {
    SetUp();
    video().set_coords({-291.5, 291.5, -136, 136});
    graflib::setcutflag(0);
    graflib::plotline(-50, c.value, 50, c.value, 1, 1);  // y logarithmic
    graflib::plotline(c.value, 40, c.value, 60, 1, 2);   // x logarithmic
    graflib::plotline(c.value, c.value, c.value, c.value, 1, 3);
    EXPECT_NE(video().pixel_at(0, c.drawn_at), 0) << c.value;
    EXPECT_EQ(video().pixel_at(0, c.drawn_at + 1), 0) << c.value;
    EXPECT_NE(video().pixel_at(c.drawn_at, 50), 0) << c.value;
    EXPECT_EQ(video().pixel_at(c.drawn_at + 1, 50), 0) << c.value;
    EXPECT_NE(video().pixel_at(c.drawn_at, c.drawn_at), 0) << c.value;
  }
}

TEST_F(Plot, StyledLinesHandAWaitingKeyToTheKeyReader) {
  // A waiting key that is not a global key is read and dropped; the line is complete.
  platform::pc().keyboard.push('a');
  graflib::plotline(10, 100, 30, 100, 3, 0);
  EXPECT_FALSE(platform::pc().keyboard.waiting());
  EXPECT_EQ(row(10, 30, 100), "#...#...#...#...#...#");
  // ESC ends the drawing with 666 at the next dot.
  platform::pc().keyboard.push(platform::key::esc);
  try {
    graflib::plotline(10, 50, 30, 50, 2, 0);
    FAIL() << "no ESC";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), runtime::kEsc);
  }
  EXPECT_EQ(lit(10, 30, 50, 50), 0);
  // Solid lines do not poll.
  platform::pc().keyboard.push('b');
  graflib::plotline(10, 60, 30, 60, 1, 0);
  EXPECT_TRUE(platform::pc().keyboard.waiting());
}

TEST_F(Plot, MarkersFillTheirSevenBySevenBox) {
  // (lit pixels in the 7 x 7 box, centre lit, corners (l, b) and (x, t) lit)
  struct Case {
    double style;
    int pixels;
    bool centre, lower_left, top_middle;
  } cases[] = {
      {0, 0, false, false, false}, {1, 1, true, false, false}, {2, 16, false, false, true},
      {3, 37, true, false, true},  {4, 24, false, true, true}, {5, 49, true, true, true},
      {6, 18, false, true, true},  {7, 28, true, true, true},  {8, 12, false, false, true},
      {9, 25, true, false, true},
  };
  for (const Case& c : cases) {
    SetUp();
    graflib::plotpoint(100, 100, c.style);
    EXPECT_EQ(lit(97, 103, 97, 103), c.pixels) << "style " << c.style;
    EXPECT_EQ(lit(90, 110, 90, 110), c.pixels) << "style " << c.style << " draws outside its box";
    EXPECT_EQ(video().pixel_at(100, 100) != 0, c.centre) << "style " << c.style;
    EXPECT_EQ(video().pixel_at(97, 97) != 0, c.lower_left) << "style " << c.style;
    EXPECT_EQ(video().pixel_at(100, 103) != 0, c.top_middle) << "style " << c.style;
  }
}

TEST_F(Plot, MarkersScaleWithThePixelSize) {
  video().set_coords({-10, 10, -5, 5});
  graflib::plotpoint(0, 0, 5);
  video().set_coords({0, 583, 0, 272});
  // x = 0 maps to column 291.5 -> 292, y = 0 to row 136.
  EXPECT_EQ(lit(289, 295, 133, 139), 49);
  EXPECT_EQ(lit(0, 583, 0, 272), 49);
}

TEST_F(Plot, UnknownPointStylesRaise116) {
  struct Case {
    double style;
    const char* text;
  } cases[] = {{10, "Unknown point style: 10"},
               {-1, "Unknown point style: -1"},
               {2.5, "Unknown point style: 2.5"}};
  for (const Case& c : cases) {
    try {
      graflib::plotpoint(100, 100, c.style);
      ADD_FAILURE() << "no error for " << c.style;
    } catch (const runtime::Error& e) {
      EXPECT_EQ(e.number(), graflib::kUnknownPointStyle);
      EXPECT_EQ(e.text(), c.text);
    }
  }
  EXPECT_EQ(lit(0, 583, 0, 272), 0);
}

}  // namespace
