// The program's number texts: xstr_s, xzahl_s, circa, punkt_s, dez_s and bruch_s.

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "iolib/number_format.hpp"
#include "runtime/error.hpp"
#include "support/error_of.hpp"

namespace {

constexpr double kPi = 3.14159265358979;

std::string blanks(std::size_t n) { return std::string(n, ' '); }

using testing_support::error_of;

// A whole number keeps its digits up to 15 places. From 16 on, 15 stars take the place of the
// digits, with the sign still in front. 1234567.5 is not whole, so it gets the six-digit power
// form although it is far smaller.
TEST(Xstr, WholeNumbersInFullOtherNumbersWithALeadingZero) {
  struct Case {
    double x;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {0, "0"},
      {0.25, "0.25"},
      {-0.25, "-0.25"},
      {0.5, "0.5"},
      {-2, "-2"},
      {kPi, "3.14159"},
      {-kPi, "-3.14159"},
      {1234567890123, "1234567890123"},    // beyond the 12 digits of the standard text
      {123456789012345, "123456789012345"},
      {-123456789012345, "-123456789012345"},
      {1e15, "***************"},           // 16 digits
      {-1e20, "-***************"},
      {0.00001234, "1.234e-5"},
      {1234567.5, "1.23457e+6"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(iolib::xstr_s(c.x), c.text) << c.x;
}

// Up to 15 digits the text is 19 characters wide, 15 digits and four gaps, with a minus in the
// first column and not beside the number. 1234567 takes 9 characters with its gaps, so 10 blanks
// come before it. From 1e15 on, the power form with 12 decimals is 27 or 28 characters wide.
TEST(Xzahl, GroupsOfThreeAndThePowerOfTenBeyond) {
  struct Case {
    double x;
    // Owns its characters because the expected texts are put together from blanks(); a pointer
    // into such a temporary would dangle once the table is built.
    std::string text;
  };
  const Case cases[] = {
      {1234567, blanks(10) + "1 234 567"},
      {0, blanks(18) + "0"},
      {999, blanks(16) + "999"},
      {1000, blanks(14) + "1 000"},
      {-1234567, "-" + blanks(9) + "1 234 567"},
      {999999999999999, "999 999 999 999 999"},
      {1e20, "  1.000 000 000 000 * 10^20"},
      {1e15, "  1.000 000 000 000 * 10^15"},
      {1.5e300, "  1.500 000 000 000 * 10^300"},
      {123456789012345678.0, "  1.234 567 890 123 * 10^17"},
  };
  for (const Case& c : cases) EXPECT_EQ(iolib::xzahl_s(c.x), c.text) << c.x;
}

// The decimals are n less the digits before the point, and not fewer than none; a zero before the
// point counts as a digit. 12.345 with n = 3 has two digits there and keeps one decimal, 12.3,
// while 0.012345 keeps two, 0.01. 2.675 is stored slightly below its decimal value, so rounding
// the exact binary value would give 2.67 and not 2.68.
TEST(Circa, AboutNDigitsNeverLeftOfThePoint) {
  struct Case {
    double x;
    int n;
    double rounded;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {1234.567, 3, 1235, "1235"},
      {12.345, 3, 12.3, "12.3"},
      {0.012345, 3, 0.01, ".01"},
      {-12.345, 3, -12.3, "-12.3"},
      {2.675, 3, 2.68, "2.68"},    // the decimal reading of the double
      {999.96, 3, 1000, "1000"},
      {0.5, 1, 1, "1"},            // half away from zero
      {-0.5, 1, -1, "-1"},
      {0, 3, 0, "0"},
      {1.0 / 3, 5, 0.3333, ".3333"},
      {123456.789, 8, 123456.79, "123457."},  // the standard text keeps six digits
  };
  // clang-format on
  for (const Case& c : cases) {
    // The comparison is exact, so the result has to be the very double that the decimal literal
    // stands for; a rounding that ends one bit beside 12.3 fails here.
    EXPECT_EQ(iolib::circa(c.x, c.n), c.rounded) << c.x << ", " << c.n;
    EXPECT_EQ(iolib::circa_s(c.x, c.n), c.text) << c.x << ", " << c.n;
  }
}

TEST(Punkt, CoordinatesToThreeDigits) {
  EXPECT_EQ(iolib::punkt_s(1.0 / 3, 2), "(0.33/2)");
  EXPECT_EQ(iolib::punkt_s(-1234.567, 0.0012345), "(-1235/0)");
  EXPECT_EQ(iolib::punkt3_s(1, -0.5, 12.345), "(1/-0.5/12.3)");
}

// The 30 columns are 15 for sign and digits, the point, and 14 decimals. A minus stands in column
// 1, away from the digits. 22/7 ends after 13 decimals because its 3 already uses one of 14
// digits; 1/3000000 loses digits at the right edge instead.
TEST(Dez, ThePointInColumnSixteen) {
  struct Case {
    const char* fraction;
    std::string text;
  };
  const Case cases[] = {
      {"1/3", blanks(14) + "0.33333333333333"},
      {"2/3", blanks(14) + "0.66666666666667"},
      {"1/4", blanks(14) + "0.25"},
      {"10/4", blanks(14) + "2.5"},
      {"-1/4", "-" + blanks(13) + "0.25"},
      {"5/1", blanks(14) + "5."},
      {"0/7", blanks(14) + "0."},
      {"   3 / 4   ", blanks(14) + "0.75"},
      {"22/7", blanks(14) + "3.1428571428571"},
      {"123456789012345/1", "123456789012345."},
      {"-12345678901234/1", "-12345678901234."},
      {"1/3000000", blanks(14) + "0.00000033333333"},
  };
  for (const Case& c : cases) {
    const std::string text = iolib::dez_s(c.fraction);
    // The expected text is filled with blanks to 30. The subtraction is unsigned, so a table text
    // longer than 30 characters would wrap to a huge count. 1/3 uses the full width and gets no
    // blanks.
    EXPECT_EQ(text, c.text + blanks(30 - c.text.size())) << c.fraction;
    EXPECT_EQ(text.size(), 30U);
  }
  // Very small values: still 30 characters, cut after the 14th decimal.
  EXPECT_EQ(iolib::dez_s("1/1e20"), blanks(14) + "0." + std::string(14, '0'));
}

TEST(Dez, Errors) {
  struct Case {
    const char* fraction;
    int error;
  };
  // clang-format off
  const Case cases[] = {
      {"*/3", runtime::kOverflow},
      {"3/***", runtime::kOverflow},
      {"1e15/1", runtime::kOverflow},               // 16 digits before the point
      {"-123456789012345/1", runtime::kOverflow},   // the "-" needs column 1
      {"1/0", runtime::kDivisionByZero},
      {"abc/3", runtime::kImproperNumberText},
      {"3/", runtime::kImproperNumberText},
  };
  // clang-format on
  for (const Case& c : cases) {
    try {
      (void)iolib::dez_s(c.fraction);
      // Reached when the call returns normally; without it a missing error would pass unnoticed.
      ADD_FAILURE() << c.fraction << " gave no error";
    } catch (const runtime::Error& e) {
      EXPECT_EQ(e.number(), c.error) << c.fraction;
      // An overflow must carry an empty text; for the other errors just the number is checked.
      if (c.error == runtime::kOverflow) {
        EXPECT_EQ(e.text(), "") << c.fraction;
      }
    }
  }
}

TEST(Bruch, NumeratorRightDenominatorLeft) {
  // Each half is 16 columns, the > or < itself and 15 signs, with " / " between them, so every
  // result has 35 characters.
  const std::string image = ">" + std::string(15, '#') + " / <" + std::string(15, '#');
  struct Case {
    double p, q;
    std::string text;
  };
  const Case cases[] = {
      {3, 4, blanks(15) + "3 / 4" + blanks(15)},
      {-3, 4, blanks(14) + "-3 / 4" + blanks(15)},
      {2.5, -2.5, blanks(15) + "3 / -3" + blanks(14)},  // rounded half away from zero
      {123456789012345, 1, " 123456789012345 / 1" + blanks(15)},
      {-123456789012345, 1, "-123456789012345 / 1" + blanks(15)},
  };
  for (const Case& c : cases)
    EXPECT_EQ(iolib::bruch_s(image, c.p, c.q), c.text) << c.p << "/" << c.q;
}

TEST(Bruch, TooLongForItsHalfIsAnOverflow) {
  const std::string image = ">" + std::string(15, '#') + " / <" + std::string(15, '#');
  // 1e15 has 16 digits and would just fill the 16 columns, but it is still an overflow: the first
  // column is kept for the sign, as the 15-digit cases above show. HUGE_VAL, infinity on IEEE
  // machines, has to take the same way out.
  for (const double p : {1e15, -1e15, 1e300, HUGE_VAL}) {
    try {
      (void)iolib::bruch_s(image, p, 1);
      ADD_FAILURE() << p << " gave no error";
    } catch (const runtime::Error& e) {
      EXPECT_EQ(e.number(), runtime::kOverflow) << p;
      EXPECT_EQ(e.text(), "");
    }
  }
  // Both values would fit here; the error comes from the image, which has no > or < field.
  EXPECT_EQ(error_of([] { (void)iolib::bruch_s("####", 1, 2); }), runtime::kNoUsingItem);
}

}  // namespace
