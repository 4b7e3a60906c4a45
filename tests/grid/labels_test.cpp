// Tick labels and their thinning.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "grid/grid.hpp"
#include "runtime/error.hpp"

namespace {

using Labels = std::vector<std::string>;

// The label helper asks makemarks for an axis whose two ends are both v. That gives a single tick,
// and at(0) throws instead of reading past the end should no label come back.
class Labelling : public ::testing::Test {
 protected:
  void SetUp() override { grid::initialize(); }
  // The label of one value: a single tick from v to v.
  static std::string label(double v, double len) { return grid::makemarks(0, v, v, 1, len).at(0); }
};

// The len column is the width a label may take. 123456789 fills nine characters exactly and stays
// plain, while 1234567891 needs ten, so its mantissa is rounded until 1.23457e9 fits in nine. A
// number whose whole part cannot fit gives an empty label, as 15 does in one character, but a
// width of 0 counts as 1.
TEST_F(Labelling, ThePlainFormUnlessTheScientificKeepsMoreOrIsShorter) {
  struct Case {
    double value;
    double len;
    const char* label;
  } cases[] = {
      {0.5, 9, ".5"},
      {100, 9, "100"},
      {1000, 9, "1e3"},  // same digits, shorter
      {1500, 9, "1500"},
      {0.0001, 9, "1e-4"},
      {0.001, 9, ".001"},
      {1.234567891e9, 9, "1.23457e9"},
      {0, 9, "0"},
      {-5, 9, "-5"},
      {-1500, 9, "-1500"},
      {-0.0001, 9, "-1e-4"},
      {0.1 + 0.2, 9, ".3"},  // the noise of the sum is below the 15 digits
      {123456789, 9, "123456789"},
      {1234567891, 9, "1.23457e9"},
      {9.9999999999e9, 9, "1e10"},  // the mantissa rounds up to 10
      {2.5e-7, 9, "2.5e-7"},
      {1e20, 9, "1e20"},
      {3.14159265, 4, "3.14"},
      {15, 1, ""},  // not even one digit fits
      {-5, 1, ""},
      {7, 0, "7"},  // at least one character
  };
  for (const Case& c : cases) EXPECT_EQ(label(c.value, c.len), c.label) << c.value << ", " << c.len;
}

TEST_F(Labelling, OneLabelPerTickAndPowersOfTenOnLogarithmicAxes) {
  EXPECT_EQ(grid::makemarks(0, -10, 10, 5, 9), (Labels{"-10", "-5", "0", "5", "10"}));
  // In doubles 0.3 - 0.1 lies just under 0.2, so dividing by the step 0.05 falls just short of 4.
  // A tick count that merely truncated would lose the label .3.
  EXPECT_EQ(grid::makemarks(0, 0.1, 0.3, 0.05, 9), (Labels{".1", ".15", ".2", ".25", ".3"}));
  // On a logarithmic axis the ends and the step are exponents: -1 to 2 by 1 labels 10^-1 to 10^2.
  EXPECT_EQ(grid::makemarks(1, -1, 2, 1, 9), (Labels{".1", "1", "10", "100"}));
  EXPECT_EQ(grid::makemarks(1, -10, 10, 10, 9), (Labels{"1e-10", "1", "1e10"}));
}

TEST_F(Labelling, ARangeBeyondTheDoublesIsAnOverflow) {
  try {
    // Both ends and the step are finite, but the width 2e308 exceeds the largest double, about
    // 1.8e308.
    grid::makemarks(0, -1e308, 1e308, 2e307, 8);
    FAIL() << "no error";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), 1000);
  }
}

// The labels kept are those at even multiples of the step, whatever their place in the list. The
// rows thin only where at least three would remain: 5 to 30 keeps 10, 20 and 30, but 5 to 25 would
// keep only 10 and 20 and so stays whole.
TEST_F(Labelling, ThinmarksLeavesOutEverySecondLabelOfALinearAxis) {
  struct Case {
    const char* what;
    double log, a, b, step;
    Labels thinned;
  } cases[] = {
      {"nine labels", 0, 0, 40, 5, {"0", "", "10", "", "20", "", "30", "", "40"}},
      {"five labels, the first even", 0, -10, 10, 5, {"-10", "", "0", "", "10"}},
      {"five labels, the first odd", 0, 5, 25, 5, {"5", "10", "15", "20", "25"}},
      {"six labels, the first odd", 0, 5, 30, 5, {"", "10", "", "20", "", "30"}},
      {"four labels", 0, 0, 15, 5, {"0", "5", "10", "15"}},
      {"step 0.1", 0, 0, 1, 0.1, {"0", "", ".2", "", ".4", "", ".6", "", ".8", "", "1"}},
      {"step 1e3", 0, 0, 8000, 1000, {"0", "", "2e3", "", "4e3", "", "6e3", "", "8e3"}},
      {"a logarithmic axis", 1, -2, 4, 1, {".01", ".1", "1", "10", "100", "1e3", "1e4"}},
  };
  for (const Case& c : cases) {
    Labels labels = grid::makemarks(c.log, c.a, c.b, c.step, 9);
    grid::thinmarks(labels, c.log, c.a, c.b, c.step);
    EXPECT_EQ(labels, c.thinned) << c.what;
  }
  // Labels that do not fit stay empty.
  Labels labels = {"", "5", "", "15", "20", "25"};
  // The ticks 0, 10 and 20 are the even ones, so thinning goes ahead although two of their labels
  // are already empty; tick positions count, not texts.
  grid::thinmarks(labels, 0, 0, 25, 5);
  EXPECT_EQ(labels, (Labels{"", "", "", "", "20", ""}));
}

}  // namespace
