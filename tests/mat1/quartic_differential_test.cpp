// The real roots of random quartics against an independent root finder: bisection in
// long double between the critical points, which come from the derivative the same way.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "mat1/mat1.hpp"

namespace {

using Wide = long double;
using Poly = std::vector<Wide>;  // lowest power first

Wide value(const Poly& p, Wide x) {
  Wide v = 0;
  for (std::size_t i = p.size(); i-- > 0;) v = v * x + p[i];
  return v;
}

// A bound on the rounding error of value(p, x) in double arithmetic: the scale every
// honest solver in doubles works against.
Wide scale(const Poly& p, Wide x) {
  Wide s = 0;
  for (std::size_t i = p.size(); i-- > 0;) s = s * std::fabs(x) + std::fabs(p[i]);
  return s;
}

Poly derivative(const Poly& p) {
  Poly d;
  for (std::size_t i = 1; i < p.size(); ++i) d.push_back(p[i] * static_cast<Wide>(i));
  return d;
}

// The root of p between l and r where p changes sign and is monotone.
Wide bisect(const Poly& p, Wide l, Wide r) {
  const bool rising = value(p, r) > 0;
  // To 1e-14, far below what the comparison asks for.
  while (r - l > 1e-14L * std::max<Wide>(1, std::fabs(l))) {
    const Wide m = (l + r) / 2;
    if (m == l || m == r) break;
    (value(p, m) > 0) == rising ? r = m : l = m;
  }
  return (l + r) / 2;
}

// What a quartic's real roots look like to a careful solver in doubles.
struct RealRoots {
  std::vector<Wide> simple;     // sign changes that rounding cannot hide: must be found
  std::vector<Wide> uncertain;  // sign changes and touching points within rounding of 0
};

// The points where p changes sign, between its critical points (which come recursively
// from p'), and its critical points where |p| is within rounding of 0.
RealRoots real_roots(Poly p) {
  while (p.size() > 1 && p.back() == 0) p.pop_back();
  RealRoots out;
  if (p.size() <= 1) return out;
  if (p[0] == 0) {  // x = 0 exactly, however often: once
    while (p.size() > 1 && p[0] == 0) p.erase(p.begin());
    out = real_roots(p);
    out.simple.push_back(0);
    return out;
  }
  if (p.size() == 2) {
    out.simple.push_back(-p[0] / p[1]);
    return out;
  }
  Wide bound = 1;  // Cauchy's bound on |root|
  for (std::size_t i = 0; i + 1 < p.size(); ++i)
    bound = std::max(bound, 1 + std::fabs(p[i] / p.back()));
  RealRoots critical = real_roots(derivative(p));
  std::vector<Wide> points = critical.simple;
  points.insert(points.end(), critical.uncertain.begin(), critical.uncertain.end());
  std::sort(points.begin(), points.end());
  points.insert(points.begin(), -bound);
  points.push_back(bound);
  // Within rounding of 0: the value is no larger than what double evaluation can err by.
  auto negligible = [&](Wide x) { return std::fabs(value(p, x)) <= 64 * 1.1e-16L * scale(p, x); };
  for (std::size_t k = 0; k + 1 < points.size(); ++k) {
    const Wide l = points[k], r = points[k + 1];
    const Wide vl = value(p, l), vr = value(p, r);
    if ((vl > 0) == (vr > 0) || vl == 0 || vr == 0) continue;
    const Wide x = bisect(p, l, r);
    const bool clear = (k == 0 || !negligible(l)) && (k + 2 == points.size() || !negligible(r));
    (clear ? out.simple : out.uncertain).push_back(x);
  }
  for (std::size_t k = 1; k + 1 < points.size(); ++k)
    if (negligible(points[k])) out.uncertain.push_back(points[k]);
  return out;
}

std::string show(const std::vector<double>& k) { return ::testing::PrintToString(k); }

// Checks the solver's roots of the quartic with coefficients k (highest first): every
// clear root listed, once; nothing listed that is no root.
void check(const std::vector<double>& k, int& failures) {
  runtime::NumArray solutions;
  mat1::gleichung(k, solutions);
  const std::vector<double> got = solutions.elements();
  Poly p;
  for (std::size_t i = k.size(); i-- > 0;) p.push_back(k[i]);
  const RealRoots want = real_roots(p);
  // Found: to a few units of the fourth decimal shown; a touching point (a double root,
  // where Newton stops on a flat slope) to two decimals.
  auto near = [](Wide a, Wide b) {
    return std::fabs(a - b) <= 1e-5L * std::max<Wide>(1, std::fabs(b));
  };
  auto near_touch = [](Wide a, Wide b) {
    return std::fabs(a - b) <= 1e-2L * std::max<Wide>(1, std::fabs(b));
  };
  bool ok = true;
  for (Wide r : want.simple) {
    const auto hits = std::count_if(got.begin(), got.end(), [&](double x) { return near(x, r); });
    const bool crowded = std::any_of(want.uncertain.begin(), want.uncertain.end(),
                                     [&](Wide u) { return near_touch(u, r); });
    if (hits == 0 || (hits > 1 && !crowded)) {
      ADD_FAILURE() << show(k) << ": the root " << static_cast<double>(r) << " is listed " << hits
                    << " times in " << show(got);
      ok = false;
    }
  }
  for (double x : got) {
    if (std::none_of(want.simple.begin(), want.simple.end(), [&](Wide r) { return near(x, r); }) &&
        std::none_of(want.uncertain.begin(), want.uncertain.end(),
                     [&](Wide u) { return near_touch(x, u); })) {
      ADD_FAILURE() << show(k) << ": " << x << " is no root";
      ok = false;
    }
  }
  if (!ok) ++failures;
}

TEST(QuarticDifferential, TheCasesThatLostRoots) {
  int failures = 0;
  check({1, 104, -2, 8, -8}, failures);    // .3705 and -104.02
  check({1, 170, 83, -86, -2}, failures);  // -169.5074 among them
  EXPECT_EQ(failures, 0);
}

TEST(QuarticDifferential, RandomQuarticsAcrossCoefficientSizes) {
  std::mt19937_64 rng(4);
  struct Family {
    const char* name;
    // The largest whole numbers drawn for the leading coefficient and the others.
    long long lead, rest;
    double per_unit;  // each divided by this
  };
  // clang-format off
  const Family families[] = {
      {"lead 1..9, others 999", 9, 999, 1},
      {"all 1..9", 9, 9, 1},
      {"others a million", 9, 1000000, 1},
      {"others hundredths", 9, 9999, 100},
      {"all millionths", 1000, 1000, 1e6},
  };
  // clang-format on
  for (const Family& f : families) {
    int failures = 0;
    for (int round = 0; round < 2000; ++round) {
      auto draw = [&](long long top, bool nonzero) {
        std::uniform_int_distribution<long long> d(-top, top);
        long long v = 0;
        do v = d(rng);
        while (nonzero && v == 0);
        return static_cast<double>(v) / f.per_unit;
      };
      std::vector<double> k = {draw(f.lead, true)};
      for (int i = 1; i < 5; ++i) k.push_back(draw(f.rest, false));
      check(k, failures);
      if (failures > 10) break;  // enough to see the fault
    }
    EXPECT_EQ(failures, 0) << f.name;
  }
  // Built from whole roots in -20 .. 20 (double and triple ones among them, and a factor
  // x^2 + 1 in place of two of them at times).
  int failures = 0;
  std::uniform_int_distribution<int> root(-20, 20), lead(1, 9), coin(0, 3);
  for (int round = 0; round < 2000 && failures <= 10; ++round) {
    std::vector<double> k = {static_cast<double>(lead(rng)), 0, 0, 0, 0};  // highest power first
    std::size_t degree = 0;
    auto times = [&](std::vector<double> factor) {  // factor highest first, degree 1 or 2
      const std::vector<double> old(k.begin(), k.begin() + static_cast<long>(degree) + 1);
      std::fill(k.begin(), k.end(), 0);
      for (std::size_t i = 0; i < old.size(); ++i)
        for (std::size_t j = 0; j < factor.size(); ++j) k[i + j] += old[i] * factor[j];
      degree += factor.size() - 1;
    };
    if (coin(rng) == 0) times({1, 0, 1});
    while (degree < 4) times({1, static_cast<double>(-root(rng))});
    check(k, failures);
  }
  EXPECT_EQ(failures, 0) << "whole roots";
}

}  // namespace
