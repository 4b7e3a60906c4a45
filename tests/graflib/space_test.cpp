// The oblique drawing of space and the axis cube of grid.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <vector>

#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "iolib/iolib.hpp"
#include "platform/machine.hpp"
#include "support/fresh_machine.hpp"

namespace {

platform::Video& video() { return platform::pc().video; }

// The pixels a drawing lights in window 2 with the user coordinates of a scene of
// half-width w, on a fresh EGA machine in graphics.
std::vector<std::uint8_t> drawn(double w, const std::function<void()>& draw) {
  testing_support::start_iolib(platform::Adapter::ega);
  graflib::initialize();
  grid::initialize();
  iolib::graphmode();
  iolib::setscr(2);
  video().set_coords({-1.5 * w, 1.5 * w, -1.8 * w, 2 * w});
  draw();
  return video().frame();
}

int lit(const std::vector<std::uint8_t>& frame) {
  int n = 0;
  for (std::uint8_t p : frame) n += p != 0;
  return n;
}

// Whether a pixel within one of the projected point is lit.
bool lit_near(double x, double y, double z) {
  const graflib::ObliquePoint p = graflib::schraegbild(x, y, z);
  const graflib::PixelSize s = graflib::askpixel();
  for (int dx = -1; dx <= 1; ++dx)
    for (int dy = -1; dy <= 1; ++dy)
      if (video().pixel_at(p.x + dx * s.px, p.y + dy * s.py) != 0) return true;
  return false;
}

TEST(Schraegbild, UnitVectorsAndALinearCombination) {
  struct Case {
    double x, y, z, px, py;
  } cases[] = {
      {1, 0, 0, -0.36, -0.53}, {0, 1, 0, 1, 0},         {0, 0, 1, 0, 1},
      {0, 0, 0, 0, 0},         {2, -3, 5, -3.72, 3.94},
  };
  for (const Case& c : cases) {
    const graflib::ObliquePoint p = graflib::schraegbild(c.x, c.y, c.z);
    EXPECT_DOUBLE_EQ(p.x, c.px) << c.x << " " << c.y << " " << c.z;
    EXPECT_DOUBLE_EQ(p.y, c.py) << c.x << " " << c.y << " " << c.z;
  }
}

TEST(Gerade3d, DrawsTheSegmentBetweenTheFacesItCrosses) {
  // clang-format off
  struct Case {
    const char* what;
    double p[3], d[3], w;
    double from[3], to[3];
  } cases[] = {
      {"x axis through the origin", {0, 0, 0}, {1, 0, 0}, 10, {10, 0, 0}, {-10, 0, 0}},
      // (10 - 0.3) / 0.3 · 0.3 + 0.3 is a hair above 10 in doubles: the end must stay.
      {"x axis, the end rounded beyond the face", {0.3, 0, 0}, {0.3, 0, 0}, 10, {10, 0, 0},
       {-10, 0, 0}},
      {"a body diagonal", {1, 1, 1}, {2, 2, 2}, 5, {5, 5, 5}, {-5, -5, -5}},
      {"oblique, leaving through x and y faces", {0, 0, 0}, {2, 1, 0}, 4, {4, 2, 0}, {-4, -2, 0}},
  };
  // clang-format on
  for (const Case& c : cases) {
    const auto line = drawn(
        c.w, [&] { graflib::gerade3d(c.p[0], c.p[1], c.p[2], c.d[0], c.d[1], c.d[2], c.w, 1); });
    EXPECT_EQ(graflib::cutflag(), 1) << c.what;
    const auto segment = drawn(c.w, [&] {
      graflib::line3d(c.from[0], c.from[1], c.from[2], c.to[0], c.to[1], c.to[2], 1);
    });
    EXPECT_GT(lit(segment), 0) << c.what;
    EXPECT_EQ(line, segment) << c.what;
  }
}

TEST(Gerade3d, ALineMissingTheCubeDrawsNothing) {
  const auto none = drawn(10, [] { graflib::gerade3d(0, 20, 0, 1, 0, 1, 10, 1); });
  EXPECT_EQ(lit(none), 0);
  EXPECT_EQ(graflib::cutflag(), 1);
}

TEST(Ebene3d, ThePlaneZEqualsZeroTracesTheMidLinesOfTheSideFaces) {
  const double w = 10;
  drawn(w, [&] { graflib::ebene3d(0, 0, 1, 0, w); });
  for (double f : {-0.75, -0.25, 0.25, 0.75}) {
    EXPECT_TRUE(lit_near(w, f * w, 0)) << f;
    EXPECT_TRUE(lit_near(-w, f * w, 0)) << f;
    EXPECT_TRUE(lit_near(f * w, w, 0)) << f;
    EXPECT_TRUE(lit_near(f * w, -w, 0)) << f;
    // Nothing on the top and bottom faces, nor inside the square.
    EXPECT_FALSE(lit_near(f * w, w, w)) << f;
    EXPECT_FALSE(lit_near(w, f * w, -w)) << f;
    EXPECT_FALSE(lit_near(f * w / 2, f * w / 2, 0)) << f;
  }
}

TEST(Ebene3d, APlaneOutsideTheCubeDrawsNothing) {
  EXPECT_EQ(lit(drawn(10, [] { graflib::ebene3d(1, 1, 1, 40, 10); })), 0);
}

TEST(Kreis3d, ANormalAlongXGivesAClosedRingInThePictureFrame) {
  const double w = 10, r = 5;
  drawn(w, [&] { graflib::kreis3d(0, 0, 0, r, 1, 0, 0); });
  // The ring passes through the projected points at r along y and z, and between them.
  for (double deg = 0; deg < 360; deg += 15) {
    const double t = deg * 3.14159265358979 / 180;
    EXPECT_TRUE(lit_near(0, r * std::cos(t), r * std::sin(t))) << deg;
  }
  EXPECT_FALSE(lit_near(0, 0, 0));
}

TEST(Kreis3d, ANormalAlongZGivesDotsOnTheHorizontalCircle) {
  const double w = 10, r = 5;
  const auto frame = drawn(w, [&] { graflib::kreis3d(1, 2, 3, r, 0, 0, 1); });
  // At most 120 distinct dots (the last repeats the first), every one on the circle.
  EXPECT_GT(lit(frame), 60);
  EXPECT_LE(lit(frame), 120);
  for (int step = 0; step <= 120; step += 10) {
    const double t = 3 * step * 3.14159265358979 / 180;
    EXPECT_TRUE(lit_near(1 + r * std::cos(t), 2 + r * std::sin(t), 3)) << step;
  }
  // A dotted ring: the pixels between the dots at the fastest part stay dark somewhere.
  EXPECT_FALSE(lit_near(1, 2, 3));
}

TEST(Grid3d, ScaleLineWindowAndCube) {
  testing_support::start_iolib(platform::Adapter::ega);
  graflib::initialize();
  grid::initialize();
  iolib::graphmode();
  grid::grid3d(10);
  EXPECT_EQ(iolib::askscr(), 2);
  EXPECT_EQ(graflib::cutflag(), 1);
  const platform::Coords c = video().coords();
  EXPECT_EQ(c.left, -15);
  EXPECT_EQ(c.right, 15);
  EXPECT_EQ(c.bottom, -18);
  EXPECT_EQ(c.top, 20);
  // The scale line in the window's text record, from column 12 of its first row.
  std::string first_row;
  video().set_cursor(1, 1);
  const int row = video().cursor_screen_row(), col = video().cursor_screen_col();
  for (int k = 11; k < 11 + 21; ++k)
    first_row += static_cast<char>(video().text().at(row, col + k).ch);
  EXPECT_EQ(first_row, "1 Skalenstrich = 2 LE");
  // Axes with ticks, the visible edges dashed and the hidden ones dotted.
  EXPECT_TRUE(lit_near(-10, 0, 0));
  EXPECT_TRUE(lit_near(0, 9.5, 0));
  EXPECT_TRUE(lit_near(0, 0, -10));
  EXPECT_TRUE(lit_near(0, -8, -0.375));  // the foot of a y tick
  // Along two edges that run along y (rows of pixels): the front top edge is dashed (4
  // pixels in 10 lit), the hidden bottom edge at the back dotted (1 in 4).
  auto share_lit = [](double x, double z) {
    const graflib::PixelSize s = graflib::askpixel();
    int on = 0, all = 0;
    for (double y = -9; y <= 9; y += s.px, ++all) {
      const graflib::ObliquePoint p = graflib::schraegbild(x, y, z);
      on += video().pixel_at(p.x, p.y) != 0;
    }
    return static_cast<double>(on) / all;
  };
  EXPECT_NEAR(share_lit(10, 10), 0.5, 0.1);
  EXPECT_NEAR(share_lit(-10, -10), 0.25, 0.05);
}

}  // namespace
