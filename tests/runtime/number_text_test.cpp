// The standard number text, the printed form of a number, and the decimal rounding under
// them.

#include "runtime/number_text.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace runtime {
namespace {

// The form is chosen after rounding to 6 digits. 99.99999 becomes "100.", and 999999.7 becomes
// 1000000, one digit too many before the point, so it turns into "1.e+6". The point stays when the
// value was not whole: 3.0000001 gives "3." where 3 gives "3".
TEST(NumberText, Table) {
  // clang-format off
  const struct {
    double x;
    const char* text;
  } cases[] = {
      // zero and whole numbers of up to 12 digits in full
      {0, "0"},
      {-0.0, "0"},
      {5, "5"},
      {-5, "-5"},
      {1000000, "1000000"},
      {1234567, "1234567"},
      {999999999999, "999999999999"},
      {-123456789012, "-123456789012"},
      // longer whole numbers: 6 significant digits
      {1000000000000, "1.e+12"},
      {123456789012345, "1.23457e+14"},
      {1e15, "1.e+15"},
      {1e20, "1.e+20"},
      {-1e20, "-1.e+20"},
      // 0 <= e <= 6
      {3.14159265358979, "3.14159"},
      {2.5, "2.5"},
      {0.314159, ".314159"},
      {0.5, ".5"},
      {-0.25, "-.25"},
      {3.0000001, "3."},
      {99.99999, "100."},
      {0.9999996, "1."},
      {123456.7, "123457."},
      {12345.67, "12345.7"},
      {1.0 / 3, ".333333"},
      {2.0 / 3, ".666667"},
      {999999.4, "999999."},
      {999999.7, "1.e+6"},   // rounds up to 7 digits before the point
      {1234567.5, "1.23457e+6"},
      // e < 0: while the digits fit into 6 places after the point
      {0.0025, ".0025"},
      {0.00001, ".00001"},
      {0.000001, ".000001"},
      {0.012345, ".012345"},
      {0.0123456, "1.23456e-2"},  // 6 digits would need 7 places
      {0.000001234, "1.234e-6"},
      {0.0000001, "1.e-7"},
      {0.00012345, "1.2345e-4"},
      {0.0001234, "1.234e-4"},
      {0.000123, ".000123"},
      {-0.000001234, "-1.234e-6"},
      {1e-300, "1.e-300"},
      {4.9e-324, "5.e-324"},  // the shortest decimal of the least double
      {1.7976931348623157e308, "1.79769e+308"},
      // rounding of the decimal a reader sees, half away from zero
      {1.234565, "1.23457"},
      {-1.234565, "-1.23457"},
      {2.000005, "2.00001"},
      {2.0000005, "2."},
      {0.1 + 0.2, ".3"},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(number_text(c.x), c.text) << c.x;
  }
}

// Infinity and NaN have no decimal digits to round or place, so they must come out as words before
// that work begins.
TEST(NumberText, NonFiniteValuesDoNotCrash) {
  EXPECT_EQ(number_text(std::numeric_limits<double>::infinity()), "inf");
  EXPECT_EQ(number_text(-std::numeric_limits<double>::infinity()), "-inf");
  EXPECT_EQ(number_text(std::nan("")), "nan");
}

// A number that is not negative gets a blank where the minus would stand, and a blank follows in
// both cases. -0.0 counts as zero and shows no minus.
TEST(NumberText, PrintedNumber) {
  EXPECT_EQ(printed_number(5), " 5 ");
  EXPECT_EQ(printed_number(-5), "-5 ");
  EXPECT_EQ(printed_number(0), " 0 ");
  EXPECT_EQ(printed_number(-0.0), " 0 ");
  EXPECT_EQ(printed_number(-0.5), "-.5 ");
  EXPECT_EQ(printed_number(1e20), " 1.e+20 ");
}

// The point stands before the first digit, and the exponent moves it: "2675" with exponent 1 is
// 0.2675 * 10 = 2.675. The sign comes last here, so that most calls can omit it, but first in
// Decimal.
Decimal dec(const char* digits, int exponent, bool negative = false) {
  return Decimal{negative, digits, exponent};
}

// Trailing zeros go into the exponent, so 120 is "12" with exponent 3. Both zeros give the default
// Decimal, which means that the sign of -0.0 is lost here.
TEST(Decimal, ShortestDecimal) {
  EXPECT_EQ(to_decimal(0), Decimal{});
  EXPECT_EQ(to_decimal(-0.0), Decimal{});
  EXPECT_EQ(to_decimal(2.675), dec("2675", 1));
  EXPECT_EQ(to_decimal(-0.0025), dec("25", -2, true));
  EXPECT_EQ(to_decimal(1e20), dec("1", 21));
  EXPECT_EQ(to_decimal(120), dec("12", 3));
  EXPECT_EQ(to_decimal(0.1), dec("1", 0));
}

// Rounding works on the shortest decimal digits, not on the binary value. The double nearest to
// 2.675 lies slightly below it and would round to 2.67, but the digits 2675 give 2.68. Negative
// places round to the left of the point: with -2, 1250 becomes 1300 and 49 becomes 0. A carry may
// add a digit, as from 9.995 to 10.
TEST(Decimal, RoundPlacesHalfAwayFromZero) {
  // clang-format off
  const struct {
    double x;
    int places;
    double expected;
  } cases[] = {
      {2.675, 2, 2.68},      {0.125, 2, 0.13},     {-0.125, 2, -0.13},  {1.005, 2, 1.01},
      {0.5, 0, 1},           {-0.5, 0, -1},        {0.49, 0, 0},        {0.05, 1, 0.1},
      {0.005, 1, 0},         {9.995, 2, 10},       {999.5, 0, 1000},    {1234.567, -2, 1200},
      {1250, -2, 1300},      {49, -2, 0},          {12.345, 1, 12.3},   {0.012345, 2, 0.01},
      {1234.567, 0, 1235},   {0, 3, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(to_double(round_places(to_decimal(c.x), c.places)), c.expected)
        << c.x << " to " << c.places << " places";
  }
}

TEST(Decimal, RoundToOnTheShortestDecimal) {
  // clang-format off
  const struct {
    double x;
    int places;
    double expected;
  } cases[] = {
      {0.15 / 0.1, 5, 1.5},  // 1.4999999999999998: the binary noise is absorbed
      {2.675, 2, 2.68},      {-2.5, 0, -3},        {1234.5678, -2, 1200},
      {1e300, 2, 1e300},     {5e-324, 2, 0},
  };
  // clang-format on
  for (const auto& c : cases)
    EXPECT_EQ(round_to(c.x, c.places), c.expected) << c.x << " to " << c.places;
  // Values that are not finite come back as they are; a zero that rounding leaves has no sign.
  EXPECT_EQ(round_to(INFINITY, 3), INFINITY);
  EXPECT_EQ(round_to(-INFINITY, 3), -INFINITY);
  EXPECT_TRUE(std::isnan(round_to(NAN, 3)));
  for (const double x : {-0.004, -0.0, -1e-300}) EXPECT_FALSE(std::signbit(round_to(x, 2))) << x;
}

// A carry through all the nines leaves a single 1 and raises the exponent: 999.999 to 3 digits is
// 1000. With 0 digits kept, the first digit alone decides: 0.0005 rounds up to 0.001, one place
// higher, and 0.0004 becomes zero.
TEST(Decimal, RoundSignificant) {
  EXPECT_EQ(round_significant(dec("999999", 3), 3), dec("1", 4));
  EXPECT_EQ(round_significant(dec("123449", 1), 4), dec("1234", 1));
  EXPECT_EQ(round_significant(dec("1235", 1), 3), dec("124", 1));
  EXPECT_EQ(round_significant(dec("5", -3, true), 0), dec("1", -2, true));
  EXPECT_EQ(round_significant(dec("4", -3), 0), Decimal{});
}

// A value outside the range of a double raises nothing. It becomes infinity with its sign, or 0
// when it is too small.
TEST(Decimal, ToDoubleSaturates) {
  EXPECT_EQ(to_double(dec("1", 400)), std::numeric_limits<double>::infinity());
  EXPECT_EQ(to_double(dec("1", 400, true)), -std::numeric_limits<double>::infinity());
  EXPECT_EQ(to_double(dec("1", -400)), 0);
}

}  // namespace
}  // namespace runtime
