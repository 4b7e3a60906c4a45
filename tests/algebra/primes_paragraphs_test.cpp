// "Primzahlen" and "Primfaktorzerlegung" driven from the menu.

#include <gtest/gtest.h>

#include <string>

#include "support/headless_run.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::run_program;
using testing_support::Screen;
using testing_support::trimmed;

// Drives both paragraphs through complete program runs and compares the screens they leave behind.
// Each script selects the menu item, fills the mask and starts the calculation, with PgDn for the
// prime list and Enter for the factorization. Every run_program call is a run of its own, so a
// test that needs an earlier entry has to type it in the same script. Rows are counted as screen
// rows here, which makes 4 the first row of text.
const std::string kPrimzahlen = "<Right><Enter>";
const std::string kPrimfz = "<Right><Down><Enter>";

// The text area of the page frame: screen rows 4-22, columns 6-78.
std::string area_row(const Screen& s, int row) { return s.text(row, 6, 73); }

// Both bounds are tried off a prime, 1 and 30. The rows below must be blank, so that nothing is
// printed after 29.
TEST(Primzahlen, ListsThePrimesOfTheIntervalAsPrintedNumbers) {
  const Screen s = run_program(kPrimzahlen + "1<Tab>30<PgDn>");
  EXPECT_EQ(s.text(2, 6, 23), "RECHNIKA : Primzahlen  ");
  EXPECT_EQ(trimmed(area_row(s, 4)), " 2  3  5  7  11  13  17  19  23  29");
  for (int row = 5; row <= 22; ++row) EXPECT_EQ(trimmed(area_row(s, row)), "") << row;
}

TEST(Primzahlen, BoundsThatListNothingOrOnly2) {
  struct Case {
    const char* from;
    const char* to;
    const char* listed;
  };
  // Covers reversed bounds, an interval below the first prime, and single-number intervals, which
  // show that both ends belong to the range. 9 is the smallest odd composite, so skipping even
  // numbers is not enough to leave it out.
  const Case cases[] = {
      {"30", "1", ""}, {"2", "2", " 2"}, {"0", "1", ""},
      {"4", "4", ""},  {"3", "3", " 3"}, {"9", "9", ""},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kPrimzahlen + c.from + "<Tab>" + c.to + "<PgDn>");
    EXPECT_EQ(trimmed(area_row(s, 4)), c.listed) << c.from << " .. " << c.to;
  }
}

TEST(Primzahlen, LargePrimesStandWithAllTheirDigits) {
  // The upper bound is divisible by 3 and must not be listed, so the last item is 999999999999989.
  const Screen s = run_program(kPrimzahlen + "999999999999800<Tab>999999999999999<PgDn>");
  // Four 17-character items fill a row of 73 columns; the fifth begins the next row.
  EXPECT_EQ(trimmed(area_row(s, 4)),
            " 999999999999809  999999999999827  999999999999877  999999999999883");
  EXPECT_EQ(trimmed(area_row(s, 5)), " 999999999999947  999999999999989");
}

TEST(Primzahlen, ALongListScrollsInsideTheTextArea) {
  const Screen s = run_program(kPrimzahlen + "1<Tab>2000<PgDn>");
  EXPECT_EQ(trimmed(area_row(s, 22)),
            " 1931  1933  1949  1951  1973  1979  1987  1993  1997  1999");
  // Numbers of three digits take five columns with their blanks; 14 of them fill 70 of the 73, and
  // a fifteenth would not fit. The primes below 307 have scrolled out at the top.
  EXPECT_EQ(trimmed(area_row(s, 4)),
            " 307  311  313  317  331  337  347  349  353  359  367  373  379  383");
  // The frame lines directly above and below the text must not move with the scrolling.
  EXPECT_EQ(s.text(3, 1, 3), " ╠═");
  EXPECT_EQ(s.text(23, 1, 3), " ╠═");
  EXPECT_EQ(s.text(24, 6, 15), "Weiter mit PgDn");
}

TEST(Primzahlen, EscDuringTheListingReturnsToTheMenu) {
  // The interval spans 9 * 10^14 numbers, far too many to list in a test, so the run depends on
  // Esc being noticed between the primes.
  const Screen s =
      run_program(kPrimzahlen + "100000000000000<Tab>999999999999999<PgDn><Ahead><Esc>");
  EXPECT_EQ(s.text(11, 9, 29), "║ Primzahlen                ║");
  EXPECT_EQ(s.attr(11, 11), 112);  // still highlighted
  EXPECT_FALSE(s.ended);
}

TEST(Primzahlen, OtherKeysDuringTheListingAreConsumed) {
  // The x is read by the first poll; the list goes on to the end and the paragraph waits.
  const Screen s = run_program(kPrimzahlen + "1<Tab>30<PgDn><Ahead>x");
  EXPECT_EQ(trimmed(area_row(s, 4)), " 2  3  5  7  11  13  17  19  23  29");
  // The heading shows that the key ended neither the list nor the paragraph.
  EXPECT_EQ(s.text(2, 6, 21), "RECHNIKA : Primzahlen");
}

TEST(Primfz, WritesThePrimePowersBehindTheField) {
  struct Case {
    const char* n;
    const char* line;  // screen row 8 from column 6
  };
  // The number is right-aligned in 16 columns, an exponent appears from 2 upwards, and a point
  // closes the product. 1 has no prime factors, so the point stands alone. 9973 and 10007 are
  // primes on either side of 10000, and their squares have no smaller factor to be found first.
  const Case cases[] = {
      {"600", "             600 = 2^3 * 3 * 5^2."},
      {"13", "              13 = 13."},
      {"1", "               1 = ."},
      {"2", "               2 = 2."},
      {"99460729", "        99460729 = 9973^2."},
      {"100140049", "       100140049 = 10007^2."},
      {"562949953421312", " 562949953421312 = 2^49."},
      {"300000000000093",
       " 300000000000093 = 3 * 100000000000031."},  // a prime factor of 15 digits
      {"999999999999999", " 999999999999999 = 3^3 * 31 * 37 * 41 * 271 * 2906161."},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kPrimfz + c.n + "<Enter>");
    EXPECT_EQ(trimmed(s.text(8, 6, 73)), c.line) << c.n;
  }
}

TEST(Primfz, ShowsItsTextAndAsksAgainFor0) {
  Screen s = run_program(kPrimfz + "0<Enter>");
  EXPECT_EQ(s.text(2, 6, 30), "RECHNIKA : Primfaktorzerlegung");
  EXPECT_EQ(trimmed(area_row(s, 4)),
            "Zu einer natürlichen Zahl  n < 10^14  wird die Primfaktorzerlegung");
  EXPECT_EQ(trimmed(area_row(s, 5)), "bestimmt.");
  // The line ends at the equals sign, without factors or point, because 0 is not factorized.
  EXPECT_EQ(trimmed(s.text(8, 6, 73)), "               0 =");
  // The 91 is typed straight after the refused 0, with no key between them to reopen the field.
  s = run_program(kPrimfz + "0<Enter>91<Enter>");
  EXPECT_EQ(trimmed(s.text(8, 6, 73)), "              91 = 7 * 13.");
}

TEST(Primfz, TheNextNumberStartsOnAClearedPageWithTheLastAsDefault) {
  // The second Enter leaves the result of 600. Its factors must be gone while the number itself
  // remains in the field.
  const Screen s = run_program(kPrimfz + "600<Enter><Enter>");
  EXPECT_EQ(trimmed(s.text(8, 6, 73)), "             600 =");
}

}  // namespace
