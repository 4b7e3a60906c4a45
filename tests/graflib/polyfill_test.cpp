// Hatching of polygons.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "graflib/graflib.hpp"
#include "iolib/iolib.hpp"
#include "platform/machine.hpp"
#include "runtime/array.hpp"
#include "support/reference_image.hpp"

namespace {

platform::Video& video() { return platform::pc().video; }

runtime::NumArray polygon(const std::vector<std::pair<double, double>>& vertices) {
  runtime::NumArray p(runtime::Bounds{1, static_cast<int>(vertices.size())}, runtime::Bounds{1, 2});
  int i = 1;
  for (const auto& [x, y] : vertices) {
    p(i, 1) = x;
    p(i, 2) = y;
    ++i;
  }
  return p;
}

class Polyfill : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_pc(platform::Adapter::ega);
    graflib::initialize();
    iolib::initialize();
    iolib::init();
    iolib::graphmode();
    iolib::setscr(1);
  }
  static int lit_pixels() {
    int n = 0;
    for (std::uint8_t p : video().frame()) n += p != 0;
    return n;
  }
};

TEST_F(Polyfill, HatchesInsideOnePixelShortOfTheOutlineAndRestoresTheCoordinates) {
  // One unit per pixel; the square 100..200 x 50..150.
  const platform::Coords user{0, 583, 0, 272};
  video().set_coords(user);
  graflib::polyfill(polygon({{100, 50}, {200, 50}, {200, 150}, {100, 150}}));
  EXPECT_EQ(video().coords().left, user.left);
  EXPECT_EQ(video().coords().right, user.right);
  EXPECT_EQ(video().coords().top, user.top);
  int inside = 0, outside = 0;
  for (int y = 0; y <= 272; ++y) {
    for (int x = 0; x <= 583; ++x) {
      if (video().pixel_at(x, y) == 0) continue;
      (x > 100 && x < 200 && y > 50 && y < 150 ? inside : outside) += 1;
    }
  }
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 700);
  // Lines of slope -1, 8 pixels apart along the diagonal: on the row y = 100 the lit
  // pixels of the hatch lie 8 / sqrt(2) * sqrt(2) = 11 or 12 columns apart.
  std::vector<int> columns;
  for (int x = 101; x < 200; ++x)
    if (video().pixel_at(x, 100) != 0) columns.push_back(x);
  ASSERT_GE(columns.size(), 8U);
  for (std::size_t i = 1; i < columns.size(); ++i) {
    EXPECT_GE(columns[i] - columns[i - 1], 11);
    EXPECT_LE(columns[i] - columns[i - 1], 12);
  }
}

TEST_F(Polyfill, ThinPolygonsGetNoHatchAndRepeatedVerticesChangeNothing) {
  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> vertices;
    bool hatched;
  } cases[] = {
      // Along the hatch direction (slope -1 in pixels) the v extent is under 2 pixels.
      {"thin along the hatch lines", {{100, 150}, {200, 50}, {201, 51}}, false},
      {"thin along the hatch lines, longer",
       {{50, 250}, {250, 50}, {250.9, 50.9}, {50.9, 250.9}},
       false},
      {"a segment", {{50, 100}, {250, 100}}, false},
      {"one vertex", {{100, 100}}, false},
      {"a triangle", {{100, 50}, {300, 50}, {200, 200}}, true},
  };
  for (const Case& c : cases) {
    SetUp();
    video().set_coords({0, 583, 0, 272});
    graflib::polyfill(polygon(c.vertices));
    EXPECT_EQ(lit_pixels() > 0, c.hatched) << c.what;
  }

  // The same pentagon with its vertices repeated, the first and last included.
  const std::vector<std::pair<double, double>> plain = {
      {-6, -4}, {6, -4}, {7, 1}, {0, 4.5}, {-7, 1}};
  const std::vector<std::vector<std::pair<double, double>>> repeated = {
      {{-6, -4}, {-6, -4}, {6, -4}, {7, 1}, {0, 4.5}, {-7, 1}},
      {{-6, -4}, {6, -4}, {7, 1}, {7, 1}, {7, 1}, {0, 4.5}, {-7, 1}},
      {{-6, -4}, {6, -4}, {7, 1}, {0, 4.5}, {-7, 1}, {-6, -4}},
  };
  SetUp();
  video().set_coords({-10, 10, -5, 5});
  graflib::polyfill(polygon(plain));
  const std::vector<std::uint8_t> expected = video().frame();
  ASSERT_GT(lit_pixels(), 500);
  for (const auto& r : repeated) {
    SetUp();
    video().set_coords({-10, 10, -5, 5});
    graflib::polyfill(polygon(r));
    EXPECT_TRUE(video().frame() == expected) << r.size() << " vertices";
  }
}

TEST_F(Polyfill, HatchLinesWithMoreThanTwentyCrossingsAreComplete) {
  // A comb of 16 narrow teeth 12 pixels apart: a hatch line of slope -1 through the middle
  // crosses all of them, 32 edges.
  video().set_coords({0, 583, 0, 272});
  std::vector<std::pair<double, double>> comb = {{90, 10}, {300, 10}, {300, 30}};
  for (int t = 15; t >= 0; --t) {
    const double x = 100 + 12 * t;
    comb.insert(comb.end(), {{x + 6, 30}, {x + 6, 250}, {x, 250}, {x, 30}});
  }
  comb.push_back({90, 30});
  graflib::polyfill(polygon(comb));
  // Every tooth is hatched near the middle line, and nothing lies between the teeth.
  for (int t = 0; t < 16; ++t) {
    const int x = 100 + 12 * t;
    int in = 0, between = 0;
    for (int y = 60; y <= 220; ++y) {
      for (int c = x + 1; c <= x + 5; ++c) in += video().pixel_at(c, y) != 0;
      for (int c = x + 7; c <= x + 11; ++c) between += video().pixel_at(c, y) != 0;
    }
    EXPECT_GT(in, 10) << "tooth " << t;
    EXPECT_EQ(between, 0) << "after tooth " << t;
  }
}

TEST_F(Polyfill, PolygonsReachingFarOutsideTheWindowAreHatchedWhereTheyShow) {
  // An area under a steep curve drawn in a small range: one vertex lies far above or far
  // below the window. The hatch inside the window is that of the part that shows.
  video().set_coords({0, 583, 0, 272});
  graflib::polyfill(polygon({{100, 50}, {300, 50}, {300, 400}, {100, 400}}));
  const std::vector<std::uint8_t> cut = video().frame();
  ASSERT_GT(lit_pixels(), 1000);

  struct Case {
    const char* what;
    std::vector<std::pair<double, double>> vertices;
  } cases[] = {
      {"a vertex far above", {{100, 50}, {300, 50}, {300, 1e20}, {100, 1e20}}},
      {"a vertex beyond every whole number of pixels",
       {{100, 50}, {300, 50}, {300, 1e300}, {100, 1e300}}},
  };
  for (const Case& c : cases) {
    SetUp();
    video().set_coords({0, 583, 0, 272});
    graflib::polyfill(polygon(c.vertices));
    EXPECT_TRUE(video().frame() == cut) << c.what;
  }

  // Far below, the hatch lines keep their spacing and stay inside the polygon.
  SetUp();
  video().set_coords({0, 583, 0, 272});
  graflib::polyfill(polygon({{100, -1e20}, {300, -1e20}, {300, 150}, {100, 150}}));
  int inside = 0, outside = 0;
  for (int y = 0; y <= 272; ++y)
    for (int x = 0; x <= 583; ++x)
      if (video().pixel_at(x, y) != 0) (x > 100 && x < 300 && y < 150 ? inside : outside) += 1;
  EXPECT_EQ(outside, 0);
  EXPECT_GT(inside, 1000);
}

TEST(PolyfillReference, HatchedPolygon) {
  platform::reset_pc(platform::Adapter::ega);
  graflib::initialize();
  iolib::initialize();
  iolib::init();
  iolib::graphik("Vielecke");
  platform::Video& v = platform::pc().video;
  v.set_coords({-10, 10, -6, 6});
  // A concave star with an overhang, hatched, and its outline drawn as the callers do.
  const std::vector<std::pair<double, double>> star = {{0, 5.5},  {2, 1.5},  {8, 2},     {3, -1},
                                                       {6, -5.5}, {0, -2.5}, {-6, -5.5}, {-3, -1},
                                                       {-8, 2},   {-2, 1.5}};
  graflib::polyfill(polygon(star));
  for (std::size_t i = 0; i < star.size(); ++i) {
    const auto& a = star[i];
    const auto& b = star[(i + 1) % star.size()];
    graflib::plotline(a.first, a.second, b.first, b.second, 1, 0);
  }
  testing_png::expect_screen_matches("graflib_polyfill_ega.png");
}

}  // namespace
