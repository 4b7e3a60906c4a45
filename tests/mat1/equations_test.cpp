// The equation solvers of degree up to four, and arccos and kubiw.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

#include "mat1/mat1.hpp"
#include "runtime/error.hpp"

namespace {

using Roots = std::vector<double>;

Roots solve(std::vector<double> k) {
  runtime::NumArray l;
  mat1::gleichung(k, l);
  EXPECT_EQ(l.rows().lower, 1);
  return l.elements();
}

// Newton stops short of a double root (where the slope falls below 0.5), so its two
// copies may part in the last of the 8 decimals; distinct means 6 decimals apart.
std::set<double> distinct(const Roots& r) {
  std::set<double> out;
  for (double x : r) out.insert(std::round(x * 1e6) / 1e6);
  return out;
}

// The quartic with leading coefficient a and the given roots.
std::vector<double> from_roots(double a, const Roots& roots) {
  std::vector<double> p = {a};  // highest power first
  for (double r : roots) {
    p.push_back(0);
    for (std::size_t i = p.size() - 1; i > 0; --i) p[i] -= r * p[i - 1];
  }
  while (p.size() < 5) p.insert(p.begin(), 0);
  return p;
}

TEST(Gleichung, ListsInTheOrderOfItsSolvers) {
  struct Case {
    std::vector<double> k;
    Roots roots;
  };
  // clang-format off
  const Case cases[] = {
      {{1, 0, -5, 0, 4}, {1, -1, 2, -2}},  // biquadratic: z = 1, then z = 4
      {{0, 1, 0, -1, 0}, {-1, 1, 0}},      // x^3 - x: the factor x split off, 0 last
      {{0, 1, -3, 3, -1}, {1, 1}},         // (x - 1)^3, the triple root twice
      {{0, 0, 1, 0, 1}, {}},               // x^2 + 1
      {{0, 0, 0, 0, 5}, {}},               // 0x + 5
      {{0, 0, 0, 2, -3}, {1.5}},
      {{0, 0, 1, -2, 1}, {1}},              // a double root once
      {{1, 0, 0, 0, 0}, {0}},               // x^4: 0 once
      {{0, 0, 1, 0, 0}, {0}},
      {{1, 0, 0, 0, 1}, {}},                // x^4 + 1
      {{0, 0, 0, 0, 0}, {}},                // no equation at all
  };
  // clang-format on
  for (const Case& c : cases) {
    const Roots got = solve(c.k);
    ASSERT_EQ(got.size(), c.roots.size()) << ::testing::PrintToString(c.k);
    for (std::size_t i = 0; i < got.size(); ++i)
      EXPECT_NEAR(got[i], c.roots[i], 1e-9) << ::testing::PrintToString(c.k);
  }
}

TEST(Gleichung, QuarticsGiveTheirRealRoots) {
  struct Case {
    std::vector<double> k;
    std::set<double> roots;
  };
  // clang-format off
  const Case cases[] = {
      {{2, -20, 70, -100, 48}, {1, 2, 3, 4}},  // 2(x-1)(x-2)(x-3)(x-4)
      // The resolvent's first root makes w = 0 in Ferrari's factors for these two.
      {{1, 4, 6, 4, 1}, {-1}},                 // (x + 1)^4
      {{1, -4, -10, 28, -15}, {-3, 1, 5}},     // (x - 1)^2 (x + 3)(x - 5)
      {{1, -4, 6, -4, 1}, {1}},                // (x - 1)^4
      {{1, 1, -5, 1, -6}, {-3, 2}},            // (x^2 + 1)(x - 2)(x + 3)
      {{1, 0, 0, 1, 1}, {}},                   // x^4 + x + 1 > 0
      {{1, 2, 3, 2, 1}, {}},                   // (x^2 + x + 1)^2
      {{1, 2, -1, -2, 1}, {-1.6180339887, 0.6180339887}},  // (x^2 + x - 1)^2
      {{3, -6, 3, 0, 0}, {0, 1}},              // 3x^2 (x - 1)^2
  };
  // clang-format on
  for (const Case& c : cases) {
    const Roots got = solve(c.k);
    EXPECT_LE(got.size(), 4u);
    const std::set<double> d = distinct(got);
    ASSERT_EQ(d.size(), c.roots.size()) << ::testing::PrintToString(got);
    auto want = c.roots.begin();
    for (double x : d) EXPECT_NEAR(x, *want++, 1e-6) << ::testing::PrintToString(c.k);
  }
}

TEST(Gleichung, QuarticsBuiltFromTheirRoots) {
  // Simple and double roots, and two roots with a complex pair.
  // clang-format off
  const std::vector<Roots> cases = {
      {-7, -2, 0.5, 6},     {-1.25, 0.75, 2.5, 9}, {3, 3, -4, 10},  {-2, -2, 5, 5},
      {0.5, 0.5, 0.5, -6},  {-10, -9.5, 9.5, 10},  {1, 2, 2, 2},    {-3.5, 1, 1, 4},
  };
  // clang-format on
  for (const Roots& roots : cases)
    for (double a : {1.0, -2.0, 0.5}) {
      const Roots got = solve(from_roots(a, roots));
      EXPECT_EQ(distinct(got), distinct(roots)) << ::testing::PrintToString(roots) << " a = " << a
                                                << " gave " << ::testing::PrintToString(got);
    }
}

TEST(Solvers, PartsOfTheQuarticSolver) {
  runtime::NumArray l;
  mat1::quadratisch(1, -3, 2, l);
  EXPECT_EQ(l.elements(), (Roots{1, 2}));
  mat1::quadratisch(-1, 0, 4, l);  // (-b - sqrt D)/(2a) first, whatever the sign of a
  EXPECT_EQ(l.elements(), (Roots{2, -2}));
  mat1::linear(0, 0, l);
  EXPECT_EQ(l.size(), 0u);
  mat1::kubisch(-6, 11, -6, l);  // (x - 1)(x - 2)(x - 3): three real roots
  ASSERT_EQ(l.size(), 3u);
  EXPECT_EQ(distinct(l.elements()), (std::set<double>{1, 2, 3}));
  mat1::kubisch(0, 0, -8, l);  // one real root
  EXPECT_EQ(l.elements(), (Roots{2}));
  mat1::kubisch(0, -3, 2, l);  // (x - 1)^2 (x + 2)
  EXPECT_EQ(l.elements(), (Roots{-2, 1}));
  mat1::kubisch(0, -7e10, 6e15, l);  // (x - 1e5)(x - 2e5)(x + 3e5)
  EXPECT_EQ(distinct(l.elements()), (std::set<double>{-3e5, 1e5, 2e5}));
}

TEST(Solvers, NewtonStopsAfterItsBoundAndProbeRejectsTheResult) {
  // x^3 - 2x + 2 from 0 jumps between 0 and 1 for ever.
  const double x = mat1::newton(0, 1, 0, -2, 2, 0);
  EXPECT_TRUE(x == 0 || x == 1) << x;
  EXPECT_NE(mat1::probe(0, 1, 0, -2, 2, x), 0);
  // Rounded to 8 decimals; probe to 2.
  EXPECT_EQ(mat1::newton(0, 0, 1, 0, -2, 1), 1.41421356);
  EXPECT_EQ(mat1::probe(0, 0, 1, 0, -2, 1.41421356), 0);
  EXPECT_EQ(mat1::probe(0, 0, 1, 0, 0, 0.1), 0.01);
  EXPECT_EQ(mat1::probe(0, 0, 1, 0, 0, 0.07), 0);  // 0.0049
}

TEST(Solvers, ArccosInDegreesAndTheRealCubeRoot) {
  EXPECT_EQ(mat1::arccos(0), 90);
  EXPECT_NEAR(mat1::arccos(-1), 180, 1e-9);
  EXPECT_NEAR(mat1::arccos(0.5), 60, 1e-9);
  EXPECT_NEAR(mat1::arccos(-0.5), 120, 1e-9);
  EXPECT_NEAR(mat1::arccos(1), 0, 1e-9);
  try {
    mat1::arccos(1.5);
    ADD_FAILURE() << "arccos(1.5) gave a value";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), runtime::kSqrOfNegative);
  }
  EXPECT_NEAR(mat1::kubiw(-8), -2, 1e-12);
  EXPECT_NEAR(mat1::kubiw(27), 3, 1e-12);
  EXPECT_EQ(mat1::kubiw(0), 0);
}

}  // namespace
