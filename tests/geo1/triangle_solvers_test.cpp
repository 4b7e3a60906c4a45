// The triangle computations against an independent construction: random triangles built
// from coordinates, their quantities measured with vectors (lengths, atan2 angles, cross
// products, projections), then recomputed from a few of them.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "geo1/triangle_solvers.hpp"
#include "geo1/triangle_table.hpp"
#include "runtime/array.hpp"
#include "runtime/error.hpp"

namespace {

using geo1::detail::GivenTriangle;
using geo1::detail::RightTriangle;
using geo1::detail::TriangleTable;

struct V {
  double x, y;
};
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator*(double k, V a) { return {k * a.x, k * a.y}; }
double dot(V a, V b) { return a.x * b.x + a.y * b.y; }
double cross(V a, V b) { return a.x * b.y - a.y * b.x; }
double len(V a) { return std::hypot(a.x, a.y); }
double angle(V from, V to) {
  return std::atan2(std::fabs(cross(from, to)), dot(from, to)) * 180 / std::numbers::pi;
}
// The foot of the perpendicular from p on the line through a and b.
V foot(V p, V a, V b) { return a + (dot(p - a, b - a) / dot(b - a, b - a)) * (b - a); }
double distance_to_line(V p, V a, V b) { return len(p - foot(p, a, b)); }

// Everything the table shows, measured on the corners.
struct Measured {
  double a, b, c, alpha, beta, gamma, f, u, big_r, r, h[3], m[3], w[3];
  V centre_out, centre_in;
};

Measured measure(V A, V B, V C) {
  Measured t{};
  t.a = len(C - B), t.b = len(A - C), t.c = len(B - A);
  t.alpha = angle(B - A, C - A), t.beta = angle(A - B, C - B), t.gamma = angle(A - C, B - C);
  t.f = std::fabs(cross(B - A, C - A)) / 2;
  t.u = t.a + t.b + t.c;
  t.h[0] = distance_to_line(A, B, C), t.h[1] = distance_to_line(B, C, A),
  t.h[2] = distance_to_line(C, A, B);
  t.m[0] = len(A - 0.5 * (B + C)), t.m[1] = len(B - 0.5 * (A + C)), t.m[2] = len(C - 0.5 * (A + B));
  // A bisector ends where it divides the opposite side in the ratio of the adjacent sides.
  t.w[0] = len(A - (B + (t.c / (t.b + t.c)) * (C - B)));
  t.w[1] = len(B - (A + (t.c / (t.a + t.c)) * (C - A)));
  t.w[2] = len(C - (A + (t.b / (t.a + t.b)) * (B - A)));
  // The circumcentre solves |X - A| = |X - B| = |X - C|: two linear equations.
  const V ab = B - A, ac = C - A;
  const double d = 2 * cross(ab, ac);
  const double e1 = dot(ab, ab), e2 = dot(ac, ac);
  t.centre_out = A + V{(ac.y * e1 - ab.y * e2) / d, (ab.x * e2 - ac.x * e1) / d};
  t.big_r = len(t.centre_out - A);
  // The incentre lies at distance r from all three sides: on the bisector from A.
  t.r = t.f / (t.u / 2);
  const V bisector = (1 / len(B - A)) * (B - A) + (1 / len(C - A)) * (C - A);
  t.centre_in =
      A + (t.r / std::sin(t.alpha / 2 * std::numbers::pi / 180) / len(bisector)) * bisector;
  return t;
}

runtime::NumArray corners(V A, V B, V C) {
  runtime::NumArray p({1, 3}, {1, 2});
  p(1, 1) = A.x, p(1, 2) = A.y, p(2, 1) = B.x, p(2, 2) = B.y, p(3, 1) = C.x, p(3, 2) = C.y;
  return p;
}

// Random triangles whose smallest angle is not tiny, so that the comparison is one of
// methods, not of the conditioning of nearly flat triangles.
class RandomTriangles {
 public:
  explicit RandomTriangles(unsigned seed) : rng_(seed) {}
  void next(V& A, V& B, V& C) {
    std::uniform_real_distribution<double> coord(-20, 20);
    do {
      A = {coord(rng_), coord(rng_)}, B = {coord(rng_), coord(rng_)},
      C = {coord(rng_), coord(rng_)};
    } while (std::min({angle(B - A, C - A), angle(A - B, C - B), angle(A - C, B - C)}) < 5);
  }

 private:
  std::mt19937_64 rng_;
};

void expect_close(double got, double want, const std::string& what) {
  EXPECT_NEAR(got, want, 1e-8 * (1 + std::fabs(want))) << what;
}

TEST(TriangleTable, AgreesWithAConstructionFromTheCorners) {
  RandomTriangles random(5);
  for (int i = 0; i < 2000; ++i) {
    V A, B, C;
    random.next(A, B, C);
    const TriangleTable t = geo1::detail::triangle_table(corners(A, B, C));
    const Measured m = measure(A, B, C);
    const std::string at = "triangle " + std::to_string(i);
    expect_close(t.a, m.a, at + " a");
    expect_close(t.b, m.b, at + " b");
    expect_close(t.c, m.c, at + " c");
    expect_close(t.alpha, m.alpha, at + " alpha");
    expect_close(t.beta, m.beta, at + " beta");
    expect_close(t.gamma, m.gamma, at + " gamma");
    expect_close(t.f, m.f, at + " area");
    expect_close(t.u, m.u, at + " perimeter");
    expect_close(t.big_r, m.big_r, at + " R");
    expect_close(t.r, m.r, at + " r");
    for (std::size_t k = 0; k < 3; ++k) {
      expect_close(t.h[k], m.h[k], at + " height " + std::to_string(k));
      expect_close(t.m[k], m.m[k], at + " median " + std::to_string(k));
      expect_close(t.w[k], m.w[k], at + " bisector " + std::to_string(k));
    }
    expect_close(t.mx, m.centre_out.x, at + " M x");
    expect_close(t.my, m.centre_out.y, at + " M y");
    expect_close(t.ox, m.centre_in.x, at + " O x");
    expect_close(t.oy, m.centre_in.y, at + " O y");
  }
}

TEST(TriangleTable, FlatTriangleRaises) {
  EXPECT_THROW(geo1::detail::triangle_table(corners({0, 0}, {1, 1}, {2, 2})), runtime::Error);
  EXPECT_THROW(geo1::detail::triangle_table(corners({0, 0}, {0, 0}, {2, 2})), runtime::Error);
}

// Whether the corners make a triangle congruent to m with the same names.
bool same_triangle(const runtime::NumArray& p, const Measured& m, std::string& why,
                   double tolerance = 1e-7) {
  const TriangleTable t = geo1::detail::triangle_table(p);
  const double got[] = {t.a, t.b, t.c, t.alpha, t.beta, t.gamma};
  const double want[] = {m.a, m.b, m.c, m.alpha, m.beta, m.gamma};
  for (int k = 0; k < 6; ++k)
    if (std::fabs(got[k] - want[k]) > tolerance * (1 + std::fabs(want[k]))) {
      why = "value " + std::to_string(k) + ": " + std::to_string(got[k]) + " for " +
            std::to_string(want[k]);
      return false;
    }
  return true;
}

TEST(TriangleFromThreeValues, FindsTheTriangleTheValuesCameFrom) {
  RandomTriangles random(9);
  for (int i = 0; i < 1000; ++i) {
    V A, B, C;
    random.next(A, B, C);
    const Measured m = measure(A, B, C);
    struct Case {
      const char* kind;
      GivenTriangle given;
      int ns;
    };
    const Case cases[] = {
        {"SSS", {{m.a, m.b, m.c}, {0, 0, 0}}, 3},
        {"SWS", {{0, m.b, m.c}, {m.alpha, 0, 0}}, 2},
        {"WSW", {{0, 0, m.c}, {m.alpha, m.beta, 0}}, 1},
        {"SWW", {{m.a, 0, 0}, {m.alpha, 0, m.gamma}}, 1},
        {"SSW", {{m.a, 0, m.c}, {m.alpha, 0, 0}}, 2},
        {"SSW", {{m.a, m.b, 0}, {m.alpha, 0, 0}}, 2},
    };
    for (const Case& c : cases) {
      const std::string at = std::string(c.kind) + " of triangle " + std::to_string(i);
      const geo1::detail::TriangleSolutions s = geo1::detail::dreieck(c.given, c.ns);
      std::string why_first, why_second;
      // Two sides and the angle opposite the shorter one, where both triangles lie less
      // than 0.005 from the one between them: that one is shown, as the two agree to
      // the two decimals of the table.
      const double opposite = c.given.side[0], other = std::max(c.given.side[1], c.given.side[2]);
      const bool merged = c.ns == 2 && opposite > 0 && opposite < other && !s.ambiguous;
      const bool first = same_triangle(s.first, m, why_first, merged ? 1e-3 : 1e-7);
      const bool second = s.second_exists && same_triangle(s.second, m, why_second);
      EXPECT_TRUE(first || second) << at << ": " << why_first << "; " << why_second;
      // Two solutions only where the given side opposite α is the shorter one.
      if (c.ns != 2 || opposite >= other) {
        EXPECT_FALSE(s.ambiguous) << at;
      }
    }
  }
}

TEST(TriangleFromThreeValues, TurnsTheNamesUntilTheAngleIsAlpha) {
  // a = 3, c = 5 and β: the names turn to b, c, a, so the triangle is named from B.
  RandomTriangles random(2);
  for (int i = 0; i < 200; ++i) {
    V A, B, C;
    random.next(A, B, C);
    const Measured m = measure(A, B, C);
    const Measured turned = measure(B, C, A);
    const geo1::detail::TriangleSolutions s =
        geo1::detail::dreieck({{m.a, 0, m.c}, {0, m.beta, 0}}, 2);
    std::string why;
    EXPECT_TRUE(same_triangle(s.first, turned, why)) << i << ": " << why;
  }
}

// The nine quantities of the right triangle with the right angle at C = (0/0), B = (a/0)
// and A = (0/b), measured.
RightTriangle measured_right(double a, double b) {
  const V C{0, 0}, B{a, 0}, A{0, b};
  const V H = foot(C, A, B);
  // clang-format off
  return {a, b, len(B - A), len(B - H), len(A - H), len(H - C), angle(B - A, C - A),
          angle(A - B, C - B), std::fabs(cross(B - C, A - C)) / 2};
  // clang-format on
}

TEST(RightTriangle, EverySolvablePairGivesTheOtherSeven) {
  constexpr const char* kNames[9] = {"a", "b", "c", "p", "q", "h", "alpha", "beta", "A"};
  // The pairs that fix no triangle.
  auto unsolvable = [](std::size_t i, std::size_t j) {
    const std::pair<std::size_t, std::size_t> pairs[] = {{0, 4}, {1, 3}, {3, 8}, {4, 8}, {6, 7}};
    return std::find(std::begin(pairs), std::end(pairs), std::pair{i, j}) != std::end(pairs);
  };
  std::mt19937_64 rng(4);
  std::uniform_real_distribution<double> leg(0.5, 50);
  for (int t = 0; t < 300; ++t) {
    const double a = leg(rng), b = leg(rng);
    const RightTriangle truth = measured_right(a, b);
    for (std::size_t i = 0; i < 9; ++i)
      for (std::size_t j = i + 1; j < 9; ++j) {
        RightTriangle given{};
        given[i] = truth[i];
        given[j] = truth[j];
        const std::string pair = std::string(kNames[i]) + ", " + kNames[j];
        if (unsolvable(i, j)) {
          EXPECT_THROW(geo1::detail::rechtwinklig(given), runtime::Error) << pair;
          continue;
        }
        // Where h and c fix two mirror images, the one with p <= q is taken.
        RightTriangle want = truth;
        const bool mirrored =
            ((i == 2 && j == 5) || (i == 5 && j == 8) || (i == 2 && j == 8)) && truth[3] > truth[4];
        if (mirrored) want = measured_right(b, a);
        const RightTriangle got = geo1::detail::rechtwinklig(given);
        for (std::size_t k = 0; k < 9; ++k)
          EXPECT_NEAR(got[k], want[k], 1e-7 * (1 + want[k]))
              << pair << ": " << kNames[k] << " of " << a << ", " << b;
      }
  }
}

TEST(RightTriangle, ValuesThatFitNoRightTriangleRaise) {
  struct Case {
    const char* name;
    RightTriangle given;
  };
  const Case cases[] = {
      {"height longer than half the hypotenuse", {0, 0, 5, 0, 0, 3, 0, 0, 0}},
      {"leg longer than the hypotenuse", {6, 0, 5, 0, 0, 0, 0, 0, 0}},
      {"part longer than the hypotenuse", {0, 0, 5, 6, 0, 0, 0, 0, 0}},
      {"right angle at A", {3, 0, 0, 0, 0, 0, 90, 0, 0}},
      {"obtuse angle at B", {0, 4, 0, 0, 0, 0, 0, 120, 0}},
      {"three values", {3, 4, 5, 0, 0, 0, 0, 0, 0}},
      {"one value", {3, 0, 0, 0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases)
    EXPECT_THROW(geo1::detail::rechtwinklig(c.given), runtime::Error) << c.name;
}

}  // namespace
