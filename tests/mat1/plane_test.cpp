// The mappings of the plane, polar coordinates, the measures of a polygon and the plane
// through three points; the area and the mappings also against independent references.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <numbers>
#include <random>
#include <string>
#include <vector>

#include "mat1/mat1.hpp"
#include "runtime/array.hpp"

namespace {

constexpr double kTolerance = 1e-12;

// Row i + 1 holds vertex i, x in column 1 and y in column 2, because the array counts from 1 and
// the vector from 0.
runtime::NumArray points(const std::vector<std::pair<double, double>>& p) {
  runtime::NumArray a({1, static_cast<int>(p.size())}, {1, 2});
  for (std::size_t i = 0; i < p.size(); ++i) {
    a(static_cast<int>(i) + 1, 1) = p[i].first;
    a(static_cast<int>(i) + 1, 2) = p[i].second;
  }
  return a;
}

// Lines are passed as slope and intercept: reflection with slope 1, intercept 0 turns (1/0) into
// (0/1). Slope 1e100 stands for a vertical line, placed at the root -b/m, so -3e100 means x = 3. A
// shear moves a point along the line by its distance times the tangent of the angle, in opposite
// directions on the two sides: (0/1) goes to (-1/1), (0/-1) to (1/-1).
TEST(PlaneMappings, ImageOfEveryKind) {
  struct Case {
    const char* name;
    mat1::Point image;
    mat1::Point expected;
  };
  const Case cases[] = {
      {"translation by (2/-3)", mat1::verschiebung(1, 1, 2, -3), {3, -2}},
      {"reflection in y = x", mat1::g_spiegelung(1, 0, 1, 0), {0, 1}},
      {"reflection in y = 2", mat1::g_spiegelung(1, 0, 0, 2), {1, 4}},
      {"reflection in y = -x + 1", mat1::g_spiegelung(0, 0, -1, 1), {1, 1}},
      // A vertical line x = 3 as the slope 10^100 through (3/0).
      {"reflection in x = 3", mat1::g_spiegelung(1, 5, 1e100, -3e100), {5, 5}},
      {"reflection in the y axis", mat1::g_spiegelung(2, 7, 1e100, 0), {-2, 7}},
      {"point reflection in (1/2)", mat1::p_spieglung(4, -1, 1, 2), {-2, 5}},
      {"rotation by 90 about the origin", mat1::drehung(1, 0, 0, 0, 90), {0, 1}},
      {"rotation by 180 about (1/1)", mat1::drehung(2, 1, 1, 1, 180), {0, 1}},
      {"rotation by -90 about (1/0)", mat1::drehung(1, 1, 1, 0, -90), {2, 0}},
      {"dilation by 3 from (1/1)", mat1::streckung(2, 0, 1, 1, 3), {4, -2}},
      {"dilation by -1/2 from the origin", mat1::streckung(4, 2, 0, 0, -0.5), {-2, -1}},
      {"shear of (0/1) along y = 0 by 45", mat1::scherung(0, 1, 0, 0, 45), {-1, 1}},
      {"shear of (0/-1) along y = 0 by 45", mat1::scherung(0, -1, 0, 0, 45), {1, -1}},
      {"shear of a point on the axis", mat1::scherung(5, 1, 0, 1, 30), {5, 1}},
      // Along y = x the point (0/2) lies sqrt(2) away and moves by sqrt(2) along the line.
      {"shear along y = x by 45", mat1::scherung(0, 2, 1, 0, 45), {-1, 1}},
      // Along the y axis the points move vertically.
      {"shear along the y axis by 45", mat1::scherung(1, 0, 1e100, 0, 45), {1, 1}},
  };
  for (const Case& c : cases) {
    EXPECT_NEAR(c.image.x, c.expected.x, kTolerance) << c.name;
    EXPECT_NEAR(c.image.y, c.expected.y, kTolerance) << c.name;
  }
}

// 1e300 times 1.6e16 is beyond the largest double, about 1.8e308. In the second case the square of
// the slope, 1e400, is. In both the point comes back exactly as given, not as an infinity or a
// NaN.
TEST(PlaneMappings, ShearThatOverflowsLeavesThePoint) {
  // tan 90° is about 1.6e16 here; with a huge distance the step is no longer finite.
  const mat1::Point p = mat1::scherung(0, 1e300, 0, 0, 90);
  EXPECT_EQ(p.x, 0);
  EXPECT_EQ(p.y, 1e300);
  const mat1::Point q = mat1::scherung(1, 1, 1e200, 0, 10);
  EXPECT_EQ(q.x, 1);
  EXPECT_EQ(q.y, 1);
}

// Rotations, dilations and reflections against complex arithmetic on random input.
TEST(PlaneMappings, AgreeWithComplexArithmetic) {
  std::mt19937_64 rng(17);
  std::uniform_real_distribution<double> coord(-50, 50), angle(-720, 720);
  using C = std::complex<double>;
  for (int i = 0; i < 2000; ++i) {
    const C z(coord(rng), coord(rng)), c(coord(rng), coord(rng));
    const double a = angle(rng), k = coord(rng) / 10;
    const C rotated = c + (z - c) * std::polar(1.0, a * std::numbers::pi / 180);
    const mat1::Point r = mat1::drehung(z.real(), z.imag(), c.real(), c.imag(), a);
    EXPECT_NEAR(r.x, rotated.real(), 1e-9);
    EXPECT_NEAR(r.y, rotated.imag(), 1e-9);
    const C dilated = c + k * (z - c);
    const mat1::Point d = mat1::streckung(z.real(), z.imag(), c.real(), c.imag(), k);
    EXPECT_NEAR(d.x, dilated.real(), 1e-9);
    EXPECT_NEAR(d.y, dilated.imag(), 1e-9);
    // The line through i·b with slope m = tan(theta): z -> w + e^(2i·theta)·conj(z - w).
    const double m = coord(rng) / 10, b = coord(rng);
    // w is a point on the line. The conjugate mirrors in the horizontal through w, and the turn by
    // twice the slope angle carries that over to the line: for m = 1, b = 0 the turn is i, so 1
    // becomes i, that is, (1/0) becomes (0/1).
    const C w(0, b), turn = std::polar(1.0, 2 * std::atan(m));
    const C reflected = w + turn * std::conj(z - w);
    const mat1::Point g = mat1::g_spiegelung(z.real(), z.imag(), m, b);
    EXPECT_NEAR(g.x, reflected.real(), 1e-9);
    EXPECT_NEAR(g.y, reflected.imag(), 1e-9);
  }
}

// The origin has no direction of its own; radius and angle are both 0 there. Angles are in degrees
// and go on past 180: (0/-2) has 270, not -90.
TEST(PolarCoordinates, AngleInEveryQuadrantAndOnTheAxes) {
  struct Case {
    double x, y, r, phi;
  };
  // clang-format off
  const Case cases[] = {
      {-1, 0, 1, 180}, {0, -2, 2, 270}, {0, 3, 3, 90}, {2, 0, 2, 0},  {0, 0, 0, 0},
      {1, 1, std::sqrt(2), 45}, {-1, 1, std::sqrt(2), 135}, {-1, -1, std::sqrt(2), 225},
      {1, -1, std::sqrt(2), 315}, {3, -4, 5, 360 - 53.13010235415598},
  };
  // clang-format on
  for (const Case& c : cases) {
    const mat1::PolarPoint p = mat1::polar(c.x, c.y);
    EXPECT_NEAR(p.r, c.r, kTolerance) << c.x << "," << c.y;
    EXPECT_NEAR(p.phi, c.phi, 1e-9) << c.x << "," << c.y;
  }
}

TEST(PolarCoordinates, AgreeWithAtan2) {
  std::mt19937_64 rng(3);
  std::uniform_real_distribution<double> coord(-1000, 1000);
  for (int i = 0; i < 5000; ++i) {
    const double x = coord(rng), y = coord(rng);
    const mat1::PolarPoint p = mat1::polar(x, y);
    double phi = std::atan2(y, x) * 180 / std::numbers::pi;
    // atan2 answers from -180 to 180, polar from 0 up to but not including 360.
    if (phi < 0) phi += 360;
    EXPECT_GE(p.phi, 0);
    EXPECT_LT(p.phi, 360);
    EXPECT_NEAR(p.phi, phi, 1e-9) << x << "," << y;
    EXPECT_NEAR(p.r, std::hypot(x, y), 1e-9);
  }
}

TEST(PolygonMeasures, UnitSquareBothWaysAndATriangle) {
  struct Case {
    const char* name;
    runtime::NumArray polygon;
    // f is twice the signed area, positive when the vertices run counter-clockwise: the unit
    // square gives 2 or -2. u is the perimeter with the closing side, so the segment of length 5
    // counts there and back, 10. sx and sy are the means of the vertices: (0 + 0 + 0 + 4 + 4) / 5
    // = 1.6.
    double u, f, sx, sy;
  };
  const Case cases[] = {
      {"counter-clockwise square", points({{0, 0}, {1, 0}, {1, 1}, {0, 1}}), 4, 2, 0.5, 0.5},
      {"clockwise square", points({{0, 0}, {0, 1}, {1, 1}, {1, 0}}), 4, -2, 0.5, 0.5},
      {"3-4-5 triangle", points({{0, 0}, {4, 0}, {4, 3}}), 12, 12, 8.0 / 3, 1},
      // The vertex mean is not the centroid: an extra vertex on a side moves it.
      {"square with a vertex on a side", points({{0, 0}, {2, 0}, {4, 0}, {4, 4}, {0, 4}}), 16, 32,
       2, 1.6},
      {"a segment", points({{1, 1}, {4, 5}}), 10, 0, 2.5, 3},
  };
  for (const Case& c : cases) {
    const mat1::PolygonMeasures m = mat1::n_eck(c.polygon);
    EXPECT_NEAR(m.u, c.u, kTolerance) << c.name;
    EXPECT_NEAR(m.f, c.f, kTolerance) << c.name;
    EXPECT_NEAR(m.sx, c.sx, kTolerance) << c.name;
    EXPECT_NEAR(m.sy, c.sy, kTolerance) << c.name;
  }
}

// Twice the signed area against exact fractions summed by the trapezoids under each
// side, on random polygons of decimal vertices.
TEST(PolygonMeasures, AreaAgreesWithExactTrapezoids) {
  std::mt19937_64 rng(11);
  std::uniform_int_distribution<int> coord(-99999, 99999), count(3, 14);
  for (int t = 0; t < 2000; ++t) {
    const int n = count(rng);
    std::vector<std::pair<double, double>> p;
    std::vector<std::pair<mpq_class, mpq_class>> exact;
    for (int i = 0; i < n; ++i) {
      const int x = coord(rng), y = coord(rng);
      p.push_back({x / 1000.0, y / 1000.0});
      exact.push_back({mpq_class(x, 1000), mpq_class(y, 1000)});
    }
    mpq_class twice = 0;
    for (int i = 0; i < n; ++i) {
      const auto& a = exact[static_cast<std::size_t>(i)];
      const auto& b = exact[static_cast<std::size_t>((i + 1) % n)];
      // For the unit square only the top side contributes, (1 - 0)·(1 + 1) = 2. The sum also holds
      // for polygons whose sides cross, which random vertices often give.
      twice += (a.first - b.first) * (a.second + b.second);
    }
    const mat1::PolygonMeasures m = mat1::n_eck(points(p));
    // The bound grows with the area; the 1 keeps it above zero when the area is close to nothing.
    EXPECT_NEAR(m.f, twice.get_d(), 1e-9 * (1 + std::fabs(twice.get_d()))) << t;
  }
}

TEST(PlaneThroughThreePoints, UnitPointsAndCollinearPoints) {
  // The elements not set below count as 0: the points are (1/0/0), (0/1/0) and (0/0/1).
  runtime::NumArray p({1, 3}, {1, 3});
  p(1, 1) = 1, p(2, 2) = 1, p(3, 3) = 1;
  mat1::PlaneEquation e = mat1::ebenengleichung(p);
  // u and v are the first point minus the second and the third, n is their cross product and d the
  // scalar product of n with the first point, here 1·1 + 1·0 + 1·0 = 1.
  EXPECT_EQ(e.u, (std::array<double, 3>{1, -1, 0}));
  EXPECT_EQ(e.v, (std::array<double, 3>{1, 0, -1}));
  EXPECT_EQ(e.n, (std::array<double, 3>{1, 1, 1}));
  EXPECT_EQ(e.d, 1);
  for (int i = 1; i <= 3; ++i)
    for (int j = 1; j <= 3; ++j) p(i, j) = i * j;  // (1,2,3), (2,4,6), (3,6,9)
  // Points on one line give parallel u and v, hence n = 0 and d = 0. No error is raised, so a
  // caller has to look at n.
  e = mat1::ebenengleichung(p);
  EXPECT_EQ(e.n, (std::array<double, 3>{0, 0, 0}));
  EXPECT_EQ(e.d, 0);
}

}  // namespace
