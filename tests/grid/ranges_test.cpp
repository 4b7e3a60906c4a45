// Nice ranges, ticks and the scale.

#include <gtest/gtest.h>

#include "grid/grid.hpp"
#include "runtime/error.hpp"

namespace {

// Feeds tables of raw axis bounds to grid's range functions and compares the rounded ends, tick
// steps and error texts. One path goes straight through nicerange and ticks; the last test goes
// through setskala, sethrange and setvrange and reads the stored ranges back with askhrange and
// askvrange. Each loop names the raw bounds or the scale code in its failure message, so a failing
// row can be found.
class Ranges : public ::testing::Test {
 protected:
  void SetUp() override { grid::initialize(); }
};

TEST_F(Ranges, NicerangeRoundsLinearRangesOutwards) {
  struct Case {
    double lo, hi, nice_lo, nice_hi;
  } cases[] = {
      {0, 37.3, 0, 40},
      {0, 12.5, 0, 15},
      {120, 190, 120, 190},  // the widening to 100 .. 200 is undone
      {120, 130, 120, 130},  // whole numbers spanning less than 15
      {0.13, 0.87, 0.1, 0.9},
      {-3.7, 12.2, -5, 15},  // q = -1 takes half a power
      {0, 0, 0, 1},
      {7, 7, 7, 8},
      {-0.5, 0.5, -0.5, 0.5},
      {1.2345, 1.2346, 1.2345, 1.2346},
      {0.123456789, 0.5, 0.1, 0.5},
  };
  for (const Case& c : cases) {
    // nicerange writes its results over its arguments, so each row is copied first and the failure
    // message can still show the raw ends.
    double lo = c.lo, hi = c.hi;
    grid::nicerange(lo, hi);
    EXPECT_DOUBLE_EQ(lo, c.nice_lo) << c.lo << " .. " << c.hi;
    EXPECT_DOUBLE_EQ(hi, c.nice_hi) << c.lo << " .. " << c.hi;
  }
}

// Equal ends are not an error in themselves: the table above widens 7 .. 7 to 7 .. 8, while 1e9 ..
// 1e9 must raise.
TEST_F(Ranges, EndsThatCoincideAfterRoundingRaise117WithTheEndsAsGiven) {
  struct Case {
    double lo, hi;
    const char* text;
  } cases[] = {
      {5, 5.00000001, "Can't handle this graph range:  5 to 5."},
      {-2.5, -2.500000001, "Can't handle this graph range:  -2.5 to -2.5"},
      {1e9, 1e9, "Can't handle this graph range:  1000000000 to 1000000000"},
  };
  for (const Case& c : cases) {
    double lo = c.lo, hi = c.hi;
    try {
      grid::nicerange(lo, hi);
      ADD_FAILURE() << "no error for " << c.lo << " .. " << c.hi;
    } catch (const runtime::Error& e) {
      EXPECT_EQ(e.number(), grid::kBadRange);
      EXPECT_EQ(e.text(), c.text);
    }
  }
}

TEST_F(Ranges, TicksOfLinearAxes) {
  struct Case {
    double lo, hi, a, b, step;
  } cases[] = {
      {-10, 10, -10, 10, 5},  // half-step rule
      {0, 40, 0, 40, 5},
      {0, 100, 0, 100, 10},
      {0, 15, 0, 15, 5},
      {-5, 15, -5, 15, 5},  // half-step rule
      {0, 1, 0, 1, 0.1},
      {120, 190, 120, 190, 10},
      {0.15, 0.3, 0.15, 0.3, 0.05},  // half steps also where lo / p is 1.4999999999999998
      {3, 3, 0, 3, 0.5},             // equal ends: from 0
      {0, 0, 0, 1, 0.1},
      {10, -10, -10, 10, 5},  // ordered
      {1, 1000, 0, 1000, 100},
  };
  for (const Case& c : cases) {
    const grid::Ticks t = grid::ticks(0, c.lo, c.hi);
    EXPECT_DOUBLE_EQ(t.a, c.a) << c.lo << " .. " << c.hi;
    EXPECT_DOUBLE_EQ(t.b, c.b) << c.lo << " .. " << c.hi;
    EXPECT_DOUBLE_EQ(t.step, c.step) << c.lo << " .. " << c.hi;
  }
}

// The lower end goes down to a whole exponent: 0.5 has logarithm -0.30 and gives -1. The upper end
// goes up, but forgives a slight overshoot: 1005 (3.002) stays at 3, while 1011 (3.005) moves on
// to 4.
TEST_F(Ranges, TicksOfLogarithmicAxesAreWholeDecades) {
  struct Case {
    double lo, hi, a, b;
  } cases[] = {{0.1, 100, -1, 2}, {1, 1000, 0, 3}, {0.5, 50, -1, 2},
               {2, 1005, 0, 3},   {2, 1011, 0, 4}, {0.001, 0.01, -3, -2}};
  for (const Case& c : cases) {
    const grid::Ticks t = grid::ticks(1, c.lo, c.hi);
    EXPECT_EQ(t.a, c.a) << c.lo << " .. " << c.hi;
    EXPECT_EQ(t.b, c.b) << c.lo << " .. " << c.hi;
    EXPECT_EQ(t.step, 1);
  }
  // The logarithm of an end <= 0 is an arithmetic error.
  try {
    grid::ticks(1, 0.1, 0);
    FAIL() << "no error";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), runtime::kLogOfNonPositive);
  }
}

TEST_F(Ranges, TheScaleDecidesWhichRangesAreMadeNice) {
  struct Case {
    double code;
    grid::Range h, v;
  } cases[] = {
      {0, {0, 40}, {-5, 15}},       {1, {0, 40}, {-3.7, 12.2}}, {2, {0, 37.3}, {-5, 15}},
      {3, {0, 37.3}, {-3.7, 12.2}}, {4, {0, 40}, {-5, 15}},
  };
  for (const Case& c : cases) {
    grid::setskala(c.code);
    // The horizontal ends are passed in descending order and must come back sorted even when the
    // code leaves them unrounded, as codes 2 and 3 do.
    grid::sethrange(37.3, 0);
    grid::setvrange(-3.7, 12.2);
    EXPECT_DOUBLE_EQ(grid::askhrange().lo, c.h.lo) << c.code;
    EXPECT_DOUBLE_EQ(grid::askhrange().hi, c.h.hi) << c.code;
    EXPECT_DOUBLE_EQ(grid::askvrange().lo, c.v.lo) << c.code;
    EXPECT_DOUBLE_EQ(grid::askvrange().hi, c.v.hi) << c.code;
  }
}

}  // namespace
