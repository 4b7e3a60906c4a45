// The sums of "Integralrechnung" without their page: the cases of the orientation and
// of the absolute area, the outline, and random polynomials against their exact
// antiderivatives.

#include "analysis/area_sums.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "trees/trees.hpp"

namespace {

using analysis::detail::AreaSums;
using analysis::detail::integrate;
using analysis::detail::kMidpoints;

TEST(AreaSums, OrientedAndAbsoluteLines) {
  struct Case {
    const char* f1;
    const char* g;
    double a, b;
    const char* oriented;
    const char* absolute;
  };
  const Case cases[] = {
      {"x", "0", 0, 2, "orientiert = 2", "absolut    = 2"},
      {"x", "0", -1, 1, "orientiert = 0", "absolut    = 1"},
      // The midpoint rule's error, about -5.6e-5, vanishes in the rounding.
      {"x^2", "0", 0, 3, "orientiert = 9", "absolut    = 9"},
      // Backwards: both carry the sign of the orientation.
      {"x", "0", 2, 0, "orientiert = -2", "absolut    = -2"},
      {"1", "x^2", -1, 1, "orientiert = 1.33", "absolut    = 1.33"},
      {"x^2", "1", -1, 1, "orientiert = -1.33", "absolut    = 1.33"},
  };
  for (const Case& c : cases) {
    trees::initialize();
    const AreaSums s = integrate(c.f1, c.g, c.a, c.b);
    EXPECT_EQ(analysis::detail::oriented_line(s), c.oriented) << c.f1 << " " << c.g << " " << c.a;
    EXPECT_EQ(analysis::detail::absolute_line(s), c.absolute) << c.f1 << " " << c.g << " " << c.a;
  }
}

TEST(AreaSums, OutlineRunsAlongTheUpperCurveAndBackAlongTheLower) {
  trees::initialize();
  const AreaSums s = integrate("1", "x^2", -1, 1);
  EXPECT_DOUBLE_EQ(s.dx, 0.01);
  EXPECT_DOUBLE_EQ(s.outline(1, 1), -0.995);
  EXPECT_DOUBLE_EQ(s.outline(1, 2), 1);
  EXPECT_DOUBLE_EQ(s.outline(400, 1), -0.995);
  EXPECT_NEAR(s.outline(400, 2), 0.995 * 0.995, 1e-10);
  EXPECT_NEAR(s.outline(200, 1), 0.995, 1e-12);
  EXPECT_NEAR(s.outline(201, 1), 0.995, 1e-12);
  for (int i = 1; i <= kMidpoints; ++i)
    EXPECT_GE(s.outline(i, 2), s.outline(2 * kMidpoints + 1 - i, 2));
}

TEST(AreaSums, AnUndefinedSampleKeepsThePreviousValue) {
  // 1/x at the midpoint 0 of [-100.5, 99.5] (dx = 1, exact) has no value: the sample
  // before, 1/(-1), stands in for it, in both curves of the one term.
  trees::initialize();
  const AreaSums s = integrate("1/x", "0", -100.5, 99.5);
  EXPECT_EQ(s.outline(101, 1), 0);
  EXPECT_EQ(s.outline(101, 2), 0);
  EXPECT_EQ(s.outline(300, 2), -1);
  // sqr(x) has no value on the left half: 0 there until the first defined sample.
  trees::initialize();
  const AreaSums root = integrate("sqr(x)", "0", -1, 1);
  EXPECT_EQ(root.outline(1, 2), 0);
  EXPECT_EQ(root.outline(100, 2), 0);
  EXPECT_GT(root.outline(101, 2), 0);
  EXPECT_EQ(analysis::detail::oriented_line(root), "orientiert = 0.67");
  // A term that never compiles samples zeros.
  trees::initialize();
  const AreaSums none = integrate("f1+", "0", 0, 1);
  EXPECT_EQ(none.s, 0);
  EXPECT_EQ(none.t, 0);
}

TEST(AreaSums, PollRunsAfterEverySample) {
  static int polls;
  polls = 0;
  trees::initialize();
  integrate("x", "0", 0, 1, [] { ++polls; });
  EXPECT_EQ(polls, kMidpoints);
}

// Random polynomials f1 and f2 of degree up to 4 against the exact integral of f1 - f2
// and of |f1 - f2| (split at the roots of the difference, found by bisection in long
// double). The midpoint rule is off by at most (b - a) dx^2 / 24 max |p''| on a smooth
// integrand, and by about dx^2 |p'| more at each kink of |p|.
TEST(AreaSums, RandomPolynomialsAgainstExactAntiderivatives) {
  std::mt19937 rng(1605);
  std::uniform_int_distribution<int> coefficient(-9, 9), end(-40, 40), degree(0, 4);
  for (int trial = 0; trial < 80; ++trial) {
    std::vector<double> p1(5, 0), p2(5, 0);
    for (int k = 0, n = degree(rng); k <= n; ++k)
      p1[static_cast<std::size_t>(k)] = coefficient(rng) / 3.0;
    for (int k = 0, n = degree(rng); k <= n; ++k)
      p2[static_cast<std::size_t>(k)] = coefficient(rng) / 3.0;
    double a = end(rng) / 10.0, b = end(rng) / 10.0;
    if (a == b) b = a + 1;
    auto term = [](const std::vector<double>& c) {
      std::string t;
      char buf[64];
      for (std::size_t k = 0; k < c.size(); ++k) {
        std::snprintf(buf, sizeof buf, "%s(%.17g)*x^%zu", t.empty() ? "" : "+", c[k], k);
        t += buf;
      }
      return t;
    };
    std::vector<long double> d(5);
    for (std::size_t k = 0; k < 5; ++k) d[k] = static_cast<long double>(p1[k]) - p2[k];
    auto p = [&](long double x) { return (((d[4] * x + d[3]) * x + d[2]) * x + d[1]) * x + d[0]; };
    auto prime = [&](long double x) {
      return ((4 * d[4] * x + 3 * d[3]) * x + 2 * d[2]) * x + d[1];
    };
    auto second = [&](long double x) { return (12 * d[4] * x + 6 * d[3]) * x + 2 * d[2]; };
    auto antiderivative = [&](long double x) {
      return ((((d[4] / 5 * x + d[3] / 4) * x + d[2] / 3) * x + d[1] / 2) * x + d[0]) * x;
    };
    const long double lo = std::min(a, b), hi = std::max(a, b);
    // Cuts at the sign changes of p, on a grid fine enough for a quartic's roots here.
    std::vector<long double> cuts{lo};
    const int grid = 4000;
    for (int i = 0; i < grid; ++i) {
      long double u = lo + (hi - lo) * i / grid, v = lo + (hi - lo) * (i + 1) / grid;
      if ((p(u) < 0) == (p(v) < 0)) continue;
      for (int n = 0; n < 100; ++n) {
        const long double m = (u + v) / 2;
        ((p(m) < 0) == (p(u) < 0) ? u : v) = m;
      }
      cuts.push_back(u);
    }
    cuts.push_back(hi);
    long double exact_abs = 0, max_second = 0, max_prime = 0;
    for (std::size_t i = 0; i + 1 < cuts.size(); ++i)
      exact_abs += std::fabs(antiderivative(cuts[i + 1]) - antiderivative(cuts[i]));
    for (int i = 0; i <= grid; ++i) {
      const long double x = lo + (hi - lo) * i / grid;
      max_second = std::max(max_second, std::fabs(second(x)));
      max_prime = std::max(max_prime, std::fabs(prime(x)));
    }
    const double orientation = b < a ? -1 : 1;
    const double exact = static_cast<double>(antiderivative(b) - antiderivative(a));
    const double dx = (b - a) / kMidpoints;
    const double smooth = static_cast<double>((hi - lo) * dx * dx / 24 * max_second);
    const double kinks =
        static_cast<double>(cuts.size() - 2) * dx * dx * static_cast<double>(max_prime);
    trees::initialize();
    const AreaSums s = integrate(term(p1), term(p2), a, b);
    const std::string where =
        term(p1) + " - (" + term(p2) + ") on " + std::to_string(a) + ".." + std::to_string(b);
    EXPECT_NEAR(s.s * s.dx, exact, smooth + 1e-7 * (1 + std::fabs(exact))) << where;
    EXPECT_NEAR(s.t * s.dx, orientation * static_cast<double>(exact_abs),
                smooth + kinks + 1e-7 * (1 + static_cast<double>(exact_abs)))
        << where;
  }
}

}  // namespace
