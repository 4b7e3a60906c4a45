// "Polynome" driven from the menu: the mask of the coefficients, the results, the zero
// divisor and the coefficients kept between visits.

#include <gtest/gtest.h>

#include <string>

#include "support/headless_run.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::page_line;
using testing_support::run_program;
using testing_support::Screen;
using testing_support::trimmed;

// Enters two polynomials into the mask and checks the page of results that PgDn opens. ENTER walks
// the fields in pairs, a(0), b(0), a(1), b(1) and so on, so a script lists the coefficients
// interleaved, and fields it does not reach keep their 0. A divisor of zero leads back to the mask
// instead of the results, and the entries outlast both the results page and a trip to the menu.
const std::string kPolynome = "<Right><Right><Right><Enter>";

TEST(Polynome, ShowsTheExplanationAndTwentyFields) {
  const Screen s = run_program(kPolynome);
  EXPECT_EQ(s.text(2, 6, 19), "RECHNIKA : Polynome");
  EXPECT_EQ(page_line(s, 4), "Bestimmt werden das Produkt und der Quotient von zwei Polynomen:");
  EXPECT_EQ(page_line(s, 6), "p1(x) = a(0) + a(1)*x + a(2)*x^2 + a(3)*x^3 + ... + a(9)*x^9");
  EXPECT_EQ(page_line(s, 7), "p2(x) = b(0) + b(1)*x + b(2)*x^2 + b(3)*x^3 + ... + b(9)*x^9");
  EXPECT_EQ(page_line(s, 9), "1. Polynom:                      2. Polynom:");
  // Row 10 + i holds a(i) and b(i), so rows 10 and 19 are the first and last of the ten pairs.
  EXPECT_EQ(trimmed(s.text(10, 18, 60)), "a(0) =        0                  b(0) =        0");
  EXPECT_EQ(trimmed(s.text(19, 18, 60)), "a(9) =        0                  b(9) =        0");
  EXPECT_EQ(s.attr(10, 25), 112);  // a(0) is being edited
  EXPECT_EQ(s.attr(10, 58), 30);   // the others are marked
  EXPECT_EQ(page_line(s, 24),
            "Weiter mit PgDn                                             ESC = Menü");
}

TEST(Polynome, ProductQuotientAndRemainder) {
  struct Case {
    const char* keys;  // a(0), b(0), a(1), b(1), ... in the order ENTER walks the fields
    const char* p;
    const char* q;
    const char* product;
    const char* quotient;
    const char* remainder;
  };
  // In the first case the keys give a = -1, 0, 1 and b = -1, 1, that is x^2 - 1 and x - 1. A
  // factor of 1 is dropped after a plus or at the front but written after a minus, as in "- 1x^2".
  // The third case has a divisor of higher degree: the quotient is 0 and the dividend is the
  // remainder. The fourth divides by a constant, and in the last the dividend is the zero
  // polynomial, shown as "0".
  const Case cases[] = {
      {"-1<Enter>-1<Enter>0<Enter>1<Enter>1<PgDn>", "x^2 - 1", "x - 1", "x^3 - 1x^2 - 1x + 1",
       "x + 1", "0"},
      {"1<Enter>-1<Enter>0<Enter>1<Enter>1<PgDn>", "x^2 + 1", "x - 1", "x^3 - 1x^2 + x - 1",
       "x + 1", "2"},
      {"0<Enter>0<Enter>1<Enter>0<Enter>0<Enter>1<PgDn>", "x", "x^2", "x^3", "0", "x"},
      {"4<Enter>2<Enter>0<Enter>0<Enter>6<PgDn>", "6x^2 + 4", "2", "12x^2 + 8", "3x^2 + 2", "0"},
      {"0<Enter>1<PgDn>", "0", "1", "0", "0", "0"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kPolynome + c.keys);
    EXPECT_EQ(page_line(s, 4), std::string("1. Polynom : ") + c.p) << c.keys;
    EXPECT_EQ(page_line(s, 5), std::string("2. Polynom : ") + c.q) << c.keys;
    // An empty row separates the two inputs from the three results.
    EXPECT_EQ(page_line(s, 6), "") << c.keys;
    EXPECT_EQ(page_line(s, 7), std::string("  Produkt  : ") + c.product) << c.keys;
    EXPECT_EQ(page_line(s, 8), std::string("  Quotient : ") + c.quotient) << c.keys;
    EXPECT_EQ(page_line(s, 9), std::string("  Rest     : ") + c.remainder) << c.keys;
  }
}

TEST(Polynome, LongTermsBreakBeforeASign) {
  // a(9) = 1 ... a(0) = 1 and b = 3x^9 + 2: the product is too long for one line.
  std::string keys;
  // Each pass types a(k) = 1 and then b(k), which is 2 for k = 0, 3 for k = 9 and 0 between.
  for (int k = 0; k <= 9; ++k)
    keys += std::string("1<Enter>") + (k == 0 ? "2" : k == 9 ? "3" : "0") + "<Enter>";
  const Screen s = run_program(kPolynome + keys + "<PgDn>");
  EXPECT_EQ(page_line(s, 4), "1. Polynom : x^9 + x^8 + x^7 + x^6 + x^5 + x^4 + x^3 + x^2 + x + 1");
  EXPECT_EQ(page_line(s, 7), "  Produkt  : 3x^18 + 3x^17 + 3x^16 + 3x^15 + 3x^14 + 3x^13 + 3x^12");
  // Continuation rows are indented by 13 blanks, the width of the label, so the terms stay in one
  // column. The coefficient of x^9 is 5 because two products meet there: 1 * 2 from a(9)*b(0) and
  // 1 * 3 from a(0)*b(9).
  EXPECT_EQ(page_line(s, 8),
            "             + 3x^11 + 3x^10 + 5x^9 + 2x^8 + 2x^7 + 2x^6 + 2x^5 + 2x^4");
  EXPECT_EQ(page_line(s, 9), "             + 2x^3 + 2x^2 + 2x + 2");
  // The product takes three rows here, which moves the quotient from row 8 to row 10. It is 1/3 to
  // four decimals; the remainder loses x^9 and its constant becomes 1 - 2/3, also 0.3333.
  EXPECT_EQ(page_line(s, 10), "  Quotient : 0.3333");
  EXPECT_EQ(page_line(s, 11), "  Rest     : x^8 + x^7 + x^6 + x^5 + x^4 + x^3 + x^2 + x + 0.3333");
}

// All ten b fields are 0, b(0) typed and the others untouched. The refusal keeps the entries, so
// a(0) = 1 and a(1) = 2 are still there to correct.
TEST(Polynome, AZeroDivisorBringsTheMaskBack) {
  const Screen s = run_program(kPolynome + "1<Enter>0<Enter>2<PgDn>");
  EXPECT_EQ(page_line(s, 4), "Bestimmt werden das Produkt und der Quotient von zwei Polynomen:");
  EXPECT_EQ(trimmed(s.text(10, 18, 60)), "a(0) =        1                  b(0) =        0");
  EXPECT_EQ(trimmed(s.text(11, 18, 60)), "a(1) =        2                  b(1) =        0");
  EXPECT_EQ(s.attr(10, 25), 112);  // the mask runs again from its first field
}

TEST(Polynome, AKeyAfterTheResultsShowsTheMaskWithTheEntries) {
  const std::string solve = kPolynome + "-1<Enter>-1<Enter>0<Enter>1<Enter>1<PgDn>";
  Screen s = run_program(solve + "<Space>");
  EXPECT_EQ(trimmed(s.text(12, 18, 60)), "a(2) =        1                  b(2) =        0");
  // Leaving with ESC and coming back keeps them too.
  s = run_program(solve + "<Esc><Enter>");
  EXPECT_EQ(trimmed(s.text(10, 18, 60)), "a(0) =       -1                  b(0) =       -1");
  EXPECT_EQ(trimmed(s.text(11, 18, 60)), "a(1) =        0                  b(1) =        1");
}

}  // namespace
