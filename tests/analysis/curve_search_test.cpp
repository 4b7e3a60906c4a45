// The search of "Kurvendiskussion" without its page: the step, the lists and their
// rules on the cases each rule is made for, and the points of random cubics against
// their exact zeros, extrema and inflection points.

#include "analysis/curve_search.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "runtime/error.hpp"
#include "trees/trees.hpp"

namespace {

using analysis::detail::discuss;
using analysis::detail::kExtrema;
using analysis::detail::kInflections;
using analysis::detail::kZeros;
using analysis::detail::PointList;
using analysis::detail::SearchObserver;
using analysis::detail::SearchResult;

void compile(const std::string& term) {
  trees::initialize();
  int nv = 0, ok = 0;
  trees::formula(term, nv, ok);
  ASSERT_EQ(ok, 1) << term;
}

std::vector<std::string> entries(const PointList& list) {
  return {list.entries.begin(), list.entries.begin() + list.count};
}

SearchResult search(const std::string& term, double from, double to) {
  compile(term);
  SearchObserver quiet;
  return discuss(from, to, quiet);
}

TEST(CurveSearch, StepIsAPowerOfTwoTheIntervalHoldsSixtyTimes) {
  struct Case {
    double from, to, h;
  };
  const Case cases[] = {{-10, 10, 0.25}, {-1, 1, 1.0 / 32}, {-50, 50, 1},  {-3, 3, 1.0 / 16},
                        {0, 120, 2},     {0, 1e6, 2},       {0, 119.9, 1}, {0, 60, 1}};
  for (const Case& c : cases)
    EXPECT_EQ(analysis::detail::search_step(c.from, c.to), c.h) << c.from << " " << c.to;
}

TEST(CurveSearch, UndefinedPointsRaiseErrorOne) {
  compile("1/x");
  EXPECT_EQ(analysis::detail::f(0.5), 2);
  try {
    analysis::detail::getymk(0);
    FAIL();
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), analysis::detail::kNotDefined);
    EXPECT_EQ(e.text(), "");
  }
  // Defined at x but not at x - h0: the differences are missing too.
  compile("sqr(x)");
  analysis::detail::Ymk r{7, 7, 7};
  EXPECT_FALSE(analysis::detail::try_getymk(0, r));
  EXPECT_EQ(r.y, 7);
}

TEST(CurveSearch, ListsOfTheCasesEachRuleIsMadeFor) {
  struct Case {
    const char* term;
    double from, to;
    std::vector<std::string> zeros, extrema, inflections;
  };
  const Case cases[] = {
      {"x^2-1", -10, 10, {"N(-1/0;-2)", "N(1/0;2)"}, {"T(0/-1;0)"}, {}},
      // No sign change of y: the zero comes from the extremum touching the axis.
      {"x^2", -10, 10, {"N(0/0;0)"}, {"T(0/0;0)"}, {}},
      // The pole is a step; the bracket after it starts at the pole and fails.
      {"1/x", -10, 10, {}, {}, {}},
      // Across the pole the jump rule gives up (the difference reaches 200).
      {"1/(x-0.1)", -10, 10, {}, {}, {}},
      // h = 1/32: 312.5 across the first bracket is a jump; 31.25 is not.
      {"10000*x", -1, 1, {}, {}, {}},
      {"1000*x", -1, 1, {"N(0/0;1000)"}, {}, {}},
      {"x^3-x",
       -3,
       3,
       {"N(-1/0;2)", "N(0/0;-1)", "N(1/0;2)"},
       {"H(-0.58/0.38;0)", "T(0.58/-0.38;0)"},
       {"W(0/0;-1)"}},
      // The zero lies between the inflection point and the next point of the walk.
      {"x^3-0.001", -10, 10, {"N(0.1/0;0.03)"}, {}, {"W(0/0;0)"}},
      // Straight lines: their rounded values do not make inflection points.
      {"0.3*x", -10, 10, {"N(0/0;0.3)"}, {}, {}},
      {"x/3+0.1", -10, 10, {"N(-0.3/0;0.33)"}, {}, {}},
      // No point of the interval is in the domain.
      {"sqr(x-100)", -10, 10, {}, {}, {}},
  };
  for (const Case& c : cases) {
    const SearchResult r = search(c.term, c.from, c.to);
    EXPECT_EQ(entries(r.lists[kZeros]), c.zeros) << c.term;
    EXPECT_EQ(entries(r.lists[kExtrema]), c.extrema) << c.term;
    EXPECT_EQ(entries(r.lists[kInflections]), c.inflections) << c.term;
  }
}

// Counts the steps and the entries as the page sees them.
class Recorder : public SearchObserver {
 public:
  void progress(double x) override { points.push_back(x); }
  void poll() override { ++polls; }
  void listed(const PointList& list) override {
    seen.push_back(list.entries[static_cast<std::size_t>(list.count - 1)]);
  }
  std::vector<double> points;
  int polls = 0;
  std::vector<std::string> seen;
};

TEST(CurveSearch, SineFillsAllThreeListsFromTheLeftAndStops) {
  compile("sin(x)");
  Recorder rec;
  const SearchResult r = discuss(-50, 50, rec);
  EXPECT_EQ(r.h, 1);
  for (const PointList& list : r.lists) EXPECT_EQ(list.count, 12);
  // One step before the interval: the zero at -16 pi = -50.27 is found.
  EXPECT_EQ(r.lists[kZeros].entries[0], "N(-50.3/0;1)");
  EXPECT_EQ(r.lists[kZeros].entries[1], "N(-47.1/0;-1)");
  EXPECT_EQ(r.lists[kExtrema].entries[0], "H(-48.7/1;0)");
  EXPECT_EQ(r.lists[kInflections].entries[0], "W(-50.3/0;1)");
  EXPECT_EQ(rec.points.front(), -51);
  // The twelfth extremum is the last entry of all; the walk ends at the step that found
  // it. Every zero of the sine is an inflection point as well.
  EXPECT_EQ(r.lists[kExtrema].entries[11], "T(-14.1/-1;0)");
  EXPECT_EQ(r.lists[kInflections].entries[11], "W(-15.7/0;-1)");
  EXPECT_EQ(rec.points.back(), -14);
  for (int i = 0; i < 12; ++i)
    EXPECT_EQ(r.lists[kInflections].entries[static_cast<std::size_t>(i)].substr(1),
              r.lists[kZeros].entries[static_cast<std::size_t>(i)].substr(1));
  EXPECT_EQ(rec.polls, static_cast<int>(rec.points.size()));
  EXPECT_EQ(rec.seen.size(), 36u);
}

TEST(CurveSearch, TheWalkCoversTheIntervalFromOneStepBefore) {
  compile("x");
  Recorder rec;
  discuss(0, 2, rec);
  const double h = 1.0 / 32;
  ASSERT_EQ(rec.points.size(), 66u);
  EXPECT_EQ(rec.points.front(), -h);
  EXPECT_EQ(rec.points.back(), 2);
  // A start outside the domain moves to the first defined point.
  compile("sqr(x-1)");
  Recorder late;
  discuss(0, 2, late);
  EXPECT_EQ(late.points.front(), 1 + h);  // sqr needs x - 1/2048 >= 1 too
}

TEST(CurveSearch, AnErrorOfThePollEndsTheSearch) {
  class Esc : public SearchObserver {
   public:
    void poll() override {
      if (++n == 5) runtime::raise(runtime::kEsc, "ESC pressed");
    }
    int n = 0;
  };
  compile("sin(x)");
  Esc esc;
  EXPECT_THROW(discuss(-50, 50, esc), runtime::Error);
  EXPECT_EQ(esc.n, 5);
}

TEST(CurveSearch, FarOutTheWalkStopsWhereAStepNoLongerMovesX) {
  // At 2^54 the doubles are 4 apart, so x + 2 == x.
  const double x = std::ldexp(1.0, 54);
  compile("x");
  Recorder rec;
  discuss(x, x + 1000, rec);
  EXPECT_LE(rec.points.size(), 1000u);
}

// x of "N(x/y;m)".
double x_of(const std::string& entry) { return std::stod(entry.substr(2, entry.find('/') - 2)); }
double y_of(const std::string& entry) {
  const auto slash = entry.find('/');
  return std::stod(entry.substr(slash + 1, entry.find(';') - slash - 1));
}

// circa(v, 3)'s unit: what the listing can be off by from rounding alone.
double unit(double v) {
  const double a = std::fabs(v);
  return a < 10 ? 0.01 : a < 100 ? 0.1 : 1;
}

TEST(CurveSearch, RandomCubicsAgainstTheirExactPoints) {
  std::mt19937 rng(16);
  std::uniform_real_distribution<double> root(-4, 4), lead(0.2, 2);
  for (int trial = 0; trial < 60; ++trial) {
    std::vector<double> r(3);
    do {
      for (double& v : r) v = std::round(root(rng) * 100) / 100;
      std::sort(r.begin(), r.end());
    } while (r[1] - r[0] < 0.6 || r[2] - r[1] < 0.6);
    const double c = std::round(lead(rng) * 10) / 10 * (trial % 2 ? -1 : 1);
    // p = c (x - r0)(x - r1)(x - r2) = c (x^3 - e1 x^2 + e2 x - e3)
    const double e1 = r[0] + r[1] + r[2], e2 = r[0] * r[1] + r[0] * r[2] + r[1] * r[2],
                 e3 = r[0] * r[1] * r[2];
    auto p = [&](double x) { return c * (((x - e1) * x + e2) * x - e3); };
    char term[160];
    std::snprintf(term, sizeof term, "%.17g*(x-(%.17g))*(x-(%.17g))*(x-(%.17g))", c, r[0], r[1],
                  r[2]);
    const SearchResult s = search(term, -5, 5);
    const std::string where = term;
    // Zeros: the three roots, each with its slope's sign.
    const std::vector<std::string> zeros = entries(s.lists[kZeros]);
    ASSERT_EQ(zeros.size(), 3u) << where;
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(x_of(zeros[i]), r[i], unit(r[i]) / 2 + 1e-3) << where;
    // Extrema: the roots of p' = c (3x^2 - 2 e1 x + e2), a maximum first when c > 0.
    const double d = std::sqrt(e1 * e1 - 3 * e2);
    const double xs[2] = {(e1 - d) / 3, (e1 + d) / 3};
    const std::vector<std::string> ext = entries(s.lists[kExtrema]);
    ASSERT_EQ(ext.size(), 2u) << where;
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(ext[i][0], (c > 0) == (i == 0) ? 'H' : 'T') << where;
      EXPECT_NEAR(x_of(ext[i]), xs[i], unit(xs[i]) / 2 + 1e-3) << where;
      EXPECT_NEAR(y_of(ext[i]), p(xs[i]), unit(p(xs[i])) / 2 + 1e-3) << where;
    }
    // The inflection point at e1 / 3.
    const std::vector<std::string> w = entries(s.lists[kInflections]);
    ASSERT_EQ(w.size(), 1u) << where;
    EXPECT_NEAR(x_of(w[0]), e1 / 3, unit(e1 / 3) / 2 + 1e-3) << where;
    // The search narrows x to about 1e-4 (less where the bend is too gentle for the
    // rounded values to tell the sign of k); y is off by the slope times that.
    const double slope = c * (e2 - e1 * e1 / 3);
    EXPECT_NEAR(y_of(w[0]), p(e1 / 3), unit(p(e1 / 3)) / 2 + std::fabs(slope) * 1e-3 + 1e-3)
        << where;
  }
}

}  // namespace
