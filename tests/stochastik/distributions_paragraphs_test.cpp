// "Kombinatorik", "Binomialverteilung" and "Hypergeom. Verteilung" driven from the menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_run.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::page_line;
using testing_support::run_program;
using testing_support::Screen;
using testing_support::trimmed;

// Plays key scripts through run_program and compares the text then on the screen. The three
// prefixes walk the same menu, each one step further down, and the tests append the numbers for
// the mask and PgDn. The counts are read as whole lines with page_line; the two distributions show
// a bar chart on the left and a value table on the right, read through right(). Each run resets
// the machine, so a later step has to repeat the keys before it.
const std::string kKombi = "<Left><Left><Left><Down><Down><Enter>";
const std::string kBino = "<Left><Left><Left><Down><Down><Down><Enter>";
const std::string kHyper = "<Left><Left><Left><Down><Down><Down><Down><Enter>";

// The right part, window 2.
std::string right(const Screen& s, int r) { return trimmed(s.text(r, 36, 43)); }

TEST(Kombi, TheFiveCounts) {
  struct Case {
    const char* keys;  // n, k
    const char* results[5];
  };
  const Case cases[] = {
      {"5<Enter>3", {"60", "125", "10", "35", "6"}},
      {"3<Enter>5", {"nicht definiert.", "243", "nicht definiert.", "21", "120"}},
      {"200<Enter>200",
       {"*** overflow ***", "*** overflow ***", "1", "5.147 625 006 771 * 10^118",
        "*** overflow ***"}},
      {"1<Enter>1", {"1", "1", "1", "1", "1"}},
      {"49<Enter>6", {"10 068 347 520", "13 841 287 201", "13 983 816", "25 827 165", "720"}},
  };
  // Index i ties together the screen row, its label and results[i]; the three arrays must keep the
  // same order. For n = 5, k = 3 row 15 shows 7 over 3 = 35.
  const int rows[] = {9, 11, 13, 15, 18};
  const char* labels[] = {
      "Geordnet ,  ohne Wh.:   n! / (n-k)! = ", "Geordnet ,  mit  Wh.:           n^k = ",
      "Ungeordnet, ohne Wh.:      n über k = ", "Ungeordnet, mit  Wh.:  n+k-1 über k = ",
      "Permutationen von k :            k! = "};
  for (const Case& c : cases) {
    const Screen s = run_program(kKombi + c.keys + "<PgDn>");
    for (int i = 0; i < 5; ++i) {
      const std::string shown = page_line(s, rows[i]);
      // Has to stop the test: substr below throws if the line is shorter than the label.
      ASSERT_TRUE(shown.starts_with(labels[i])) << shown;
      std::string result = shown.substr(std::string(labels[i]).size());
      result.erase(0, result.find_first_not_of(' '));
      EXPECT_EQ(result, c.results[i]) << c.keys << " row " << rows[i];
    }
  }
}

TEST(Kombi, AsksUntilBothArePositiveAndKeepsThem) {
  Screen s = run_program(kKombi + "5<PgDn>");
  EXPECT_EQ(page_line(s, 6), "n=     5      k=     0");
  EXPECT_EQ(page_line(s, 9), "");
  // After Esc and Enter no number is typed, so the 125 = 5^3 comes from the kept values.
  s = run_program(kKombi + "5<Enter>3<PgDn><Esc><Enter><PgDn>");
  EXPECT_EQ(page_line(s, 6), "n=     5      k=     3");
  EXPECT_TRUE(page_line(s, 11).ends_with(" 125")) << page_line(s, 11);
}

// The longest bar has 20 blocks and the others are scaled to it: k = 4 gives .205078 / .246094 *
// 20 = 16.7, drawn as 17.
TEST(Bino, TenFairCoins) {
  const std::string keys = kBino + "10<Enter>.5<PgDn>";
  Screen s = run_program(keys);
  EXPECT_EQ(trimmed(s.text(4, 6, 30)), "n = 10          p = .5");
  // k = 0 and 10 would be shorter than 0.4 characters; k = 0 is charted without a bar.
  // clang-format off
  const char* bars[] = {
      "  1  ▄",
      "  2  ▄▄▄▄",
      "  3  ▄▄▄▄▄▄▄▄▄▄",
      "  4  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",
      "  5  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",
      "  6  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄",
      "  7  ▄▄▄▄▄▄▄▄▄▄",
      "  8  ▄▄▄▄",
      "  9  ▄",
  };
  // clang-format on
  for (int i = 0; i < 9; ++i) EXPECT_EQ(trimmed(s.text(6 + i, 6, 30)), bars[i]) << i;
  EXPECT_EQ(trimmed(s.text(15, 6, 30)), "");
  EXPECT_EQ(right(s, 4), "    Wertetabelle im Bereich:");
  EXPECT_EQ(right(s, 6), "    k-min=     0   bis  k-max=     0");
  // The table of k = 0 .. 10 lists the charted k = 0 .. 9 only.
  s = run_program(keys + "<Tab>10<PgDn>");
  EXPECT_EQ(right(s, 4), "    P( X =    0 ) =  .000977");
  EXPECT_EQ(right(s, 8), "    P( X =    4 ) =  .205078");
  EXPECT_EQ(right(s, 13), "    P( X =    9 ) =  .009766");
  EXPECT_EQ(right(s, 14), "");
  // The sum covers the listed lines only: 1 - 1/1024 = .999023, with k = 10 left out although the
  // label names it.
  EXPECT_EQ(right(s, 21), "    P(   0  ≤ X ≤   10 ) =  .999023");
}

TEST(Bino, TheTablePausesAtTheBottomOfItsWindow) {
  const std::string keys = kBino + "100<Enter>.5<PgDn><Tab>100<PgDn>";
  Screen s = run_program(keys);
  EXPECT_EQ(right(s, 4), "    P( X =   36 ) =  .001560");
  // Rows 4 to 19 hold 16 values, k = 36 .. 51; after ENTER the table goes on with 52 at row 4.
  EXPECT_EQ(right(s, 19), "    P( X =   51 ) =  .078029");
  EXPECT_EQ(right(s, 21), "Weiter mit ENTER");
  s = run_program(keys + "<Enter>");
  EXPECT_EQ(right(s, 4), "    P( X =   52 ) =  .073527");
  EXPECT_EQ(right(s, 15), "    P( X =   63 ) =  .002698");
  // Adds up k = 36 .. 63 across both screenfuls, not just the second one.
  EXPECT_EQ(right(s, 21), "    P(   0  ≤ X ≤  100 ) =  .994923");
  // Only every second k is charted: 18 lines at most.
  EXPECT_EQ(trimmed(s.text(6, 6, 30)), " 38  ▄");
  // Six rows below k = 38 in steps of 2: 38 + 12 = 50, the peak.
  EXPECT_EQ(trimmed(s.text(12, 6, 30)), " 50  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄");
}

// Both bounds are excluded; the introduction still on row 4 shows that the mask was not left.
TEST(Bino, ProbabilitiesOutsideZeroToOneAreNotTaken) {
  for (const char* p : {"0", "1", "1.5"}) {
    const Screen s = run_program(kBino + "10<Enter>" + p + "<PgDn>");
    EXPECT_EQ(page_line(s, 4), "Theorie: Aus einer Urne mit einem Anteil p von roten Kugeln werden")
        << p;
  }
}

TEST(Bino, LargeSamplesStillChart) {
  // (1 - p)^n is below the doubles' range here; k has four digits.
  const std::string keys = kBino + "5000<Enter>.5<PgDn>";
  Screen s = run_program(keys);
  EXPECT_EQ(trimmed(s.text(4, 6, 30)), "n = 5000        p = .5");  // not scrolled away
  EXPECT_EQ(trimmed(s.text(6, 6, 30)), " 2413  ▄");
  // Row 13 is seven steps after row 6: 2413 + 7 * 12 = 2497, the charted k nearest to the mean
  // 2500, hence the full bar.
  EXPECT_EQ(trimmed(s.text(13, 6, 30)), " 2497  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄");
  EXPECT_EQ(trimmed(s.text(21, 6, 30)), " 2593  ▄");  // 16 lines, every 12th k
  EXPECT_EQ(trimmed(s.text(22, 6, 30)), "");
  s = run_program(keys + "2500<Tab>2500<PgDn>");
  EXPECT_EQ(right(s, 4), "    P( X = 2500 ) =  .011283");
  EXPECT_EQ(right(s, 21), "    P(2500  ≤ X ≤ 2500 ) =  .011283");
  s = run_program(kBino + "20000<Enter>.5<PgDn>10000<Tab>10000<PgDn>");
  EXPECT_EQ(right(s, 4), "    P( X = 10000 ) =  .005642");
}

// Keys go in as n, m, r. P(0) = 1/6 and P(1) = 4/6, so the bars are 5 and 20 blocks; k-max = 10
// lies beyond n, and the table ends at k = 2.
TEST(Hyper, TwoOutOfFour) {
  const Screen s = run_program(kHyper + "2<Enter>4<Enter>2<PgDn><Tab>10<PgDn>");
  EXPECT_EQ(trimmed(s.text(4, 6, 30)), "n = 2   m = 4   r = 2");
  EXPECT_EQ(trimmed(s.text(6, 6, 30)), "  0  ▄▄▄▄▄");
  EXPECT_EQ(trimmed(s.text(7, 6, 30)), "  1  ▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄▄");
  EXPECT_EQ(trimmed(s.text(8, 6, 30)), "  2  ▄▄▄▄▄");
  EXPECT_EQ(right(s, 4), "    P( X =    0 ) =  .166667");
  EXPECT_EQ(right(s, 5), "    P( X =    1 ) =  .666667");
  EXPECT_EQ(right(s, 6), "    P( X =    2 ) =  .166667");
  EXPECT_EQ(right(s, 21), "    P(   0  ≤ X ≤   10 ) = 1.000000");
}

// Covers n = m, r = m, n = 0 and r = 0; the zeros bring up the same hint.
TEST(Hyper, TheMaskWantsNAndRBelowM) {
  for (const char* keys :
       {"4<Enter>4<Enter>2", "2<Enter>4<Enter>4", "0<Enter>4<Enter>2", "2<Enter>4<Enter>0"}) {
    const Screen s = run_program(kHyper + keys + "<PgDn>");
    EXPECT_EQ(page_line(s, 21), "Beachten Sie, daß  r < m  und  n < m .") << keys;
  }
}

}  // namespace
