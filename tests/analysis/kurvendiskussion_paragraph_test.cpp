// "Kurvendiskussion" driven from the menu: the mask and its refusals, the three lists of
// the search with "usw." and the "keine" lines, the saved page and when it serves again,
// ESC during the search, and the graph page with its table of values.

#include <gtest/gtest.h>

#include <string>

#include "support/headless_run.hpp"
#include "support/reference_image.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::page_line;
using testing_support::run_program;
using testing_support::Screen;
using testing_support::trimmed;

const std::string kKudis = "<Right><Right><Right><Down><Down><Down><Down><Enter>";

// Entry row r of the list at column c (8, 32, 56), 19 characters wide.
std::string entry(const Screen& s, int r, int c) { return trimmed(s.text(r, c, 19)); }

TEST(Kudis, AsksForTheTermAndTheInterval) {
  const Screen s = run_program(kKudis);
  EXPECT_EQ(s.text(2, 6, 27), "RECHNIKA : Kurvendiskussion");
  EXPECT_EQ(page_line(s, 4), "Eine beliebige Funktion wird in einem vorgegebenen Bereich auf");
  EXPECT_EQ(page_line(s, 5), "Nullstellen, Extrema und Wendepunkte untersucht.");
  EXPECT_EQ(page_line(s, 9), "f(x) =");
  EXPECT_EQ(page_line(s, 11), "Untersuchung im Bereich von        -10");
  EXPECT_EQ(page_line(s, 12), "                        bis         10");
  EXPECT_EQ(page_line(s, 17), "┌──── Funktionen ─────┐ ┌── Rechenzeichen ──┐");
  EXPECT_EQ(s.attr(9, 13), testing_support::kInverse);  // the term field is being edited
}

TEST(Kudis, TheMaskStaysUntilTheTermIsGivenAndFromIsBelowTo) {
  // No term: PgDn keeps the mask.
  Screen s = run_program(kKudis + "<PgDn>");
  EXPECT_EQ(page_line(s, 4), "Eine beliebige Funktion wird in einem vorgegebenen Bereich auf");
  // From not below to.
  s = run_program(kKudis + "x<Enter>5<Enter>5<PgDn>");
  EXPECT_EQ(page_line(s, 4), "Eine beliebige Funktion wird in einem vorgegebenen Bereich auf");
  s = run_program(kKudis + "x<Enter>5<Enter>4<PgDn>");
  EXPECT_EQ(page_line(s, 4), "Eine beliebige Funktion wird in einem vorgegebenen Bereich auf");
  s = run_program(kKudis + "x<Enter>5<Enter>6<PgDn>");
  EXPECT_EQ(page_line(s, 4), "f(x)=x ;    x ε [5;6]");
}

TEST(Kudis, ThreeBoxesWithTheirEntriesAndTheClosingRemark) {
  const Screen s = run_program(kKudis + "x^2-1<PgDn>");
  EXPECT_EQ(s.text(2, 6, 27), "RECHNIKA : Kurvendiskussion");
  EXPECT_EQ(page_line(s, 4), "f(x)=x^2-1 ;    x ε [-10;10]");
  EXPECT_EQ(page_line(s, 6),
            "┌─── Nullstellen ────┐  ┌───── Extrema ──────┐  ┌─── Wendepunkte ────┐");
  EXPECT_EQ(page_line(s, 7),
            "│ N(-1/0;-2)         │  │ T(0/-1;0)          │  │ keine Wendepunkte  │");
  EXPECT_EQ(page_line(s, 8),
            "│ N(1/0;2)           │  │                    │  │                    │");
  EXPECT_EQ(page_line(s, 18),
            "│                    │  │                    │  │                    │");
  EXPECT_EQ(page_line(s, 19),
            "└────────────────────┘  └────────────────────┘  └────────────────────┘");
  EXPECT_EQ(page_line(s, 21),
            "Prüfen Sie, ob die Punkte im Definitionsbereich der Funktion liegen.");
  EXPECT_EQ(page_line(s, 24),
            "PgDn = Seite weiter,  PgUp = Seite zurück                   ESC = Menü");
}

TEST(Kudis, TwelveEntriesEachThenUsw) {
  const Screen s = run_program(kKudis + "sin(x)<Enter>-50<Enter>50<PgDn>");
  EXPECT_EQ(entry(s, 7, 8), "N(-50.3/0;1)");
  EXPECT_EQ(entry(s, 7, 32), "H(-48.7/1;0)");
  EXPECT_EQ(entry(s, 7, 56), "W(-50.3/0;1)");
  EXPECT_EQ(entry(s, 18, 8), "N(-15.7/0;-1)");
  EXPECT_EQ(entry(s, 18, 32), "T(-14.1/-1;0)");
  EXPECT_EQ(entry(s, 18, 56), "W(-15.7/0;-1)");
  EXPECT_EQ(page_line(s, 19),
            "└─usw.───────────────┘  └─usw.───────────────┘  └─usw.───────────────┘");
}

TEST(Kudis, EmptyListsSayKeine) {
  const Screen s = run_program(kKudis + "sqr(x-100)<PgDn>");
  EXPECT_EQ(entry(s, 7, 8), "keine Nullstellen");
  EXPECT_EQ(entry(s, 7, 32), "keine Extrema");
  EXPECT_EQ(entry(s, 7, 56), "keine Wendepunkte");
  EXPECT_EQ(entry(s, 8, 8), "");
}

TEST(Kudis, TheSavedPageServesANarrowerIntervalOfTheSameTerm) {
  // Narrowed to [0; 5]: the page of [-10; 10] with both zeros comes back.
  const std::string first = kKudis + "x^2-1<PgDn><PgUp>";
  Screen s = run_program(first + "<Down>0<Enter>5<PgDn>");
  EXPECT_EQ(page_line(s, 4), "f(x)=x^2-1 ;    x ε [-10;10]");
  EXPECT_EQ(entry(s, 7, 8), "N(-1/0;-2)");
  EXPECT_EQ(page_line(s, 21),
            "Prüfen Sie, ob die Punkte im Definitionsbereich der Funktion liegen.");
  // Wider than the stored one: searched again.
  s = run_program(first + "<Down>-20<Enter>20<PgDn>");
  EXPECT_EQ(page_line(s, 4), "f(x)=x^2-1 ;    x ε [-20;20]");
  // Another term: searched again.
  s = run_program(first + "<C-Y>x^2-4<PgDn>");
  EXPECT_EQ(page_line(s, 4), "f(x)=x^2-4 ;    x ε [-10;10]");
  EXPECT_EQ(entry(s, 7, 8), "N(-2/0;-4)");
  // Back to page 2 through the pages: the saved page, unchanged.
  s = run_program(kKudis + "x^2-1<PgDn><PgDn><PgDn><PgDn><PgDn>");
  EXPECT_EQ(page_line(s, 4), "f(x)=x^2-1 ;    x ε [-10;10]");
  EXPECT_EQ(entry(s, 8, 8), "N(1/0;2)");
}

TEST(Kudis, EscDuringTheSearchLeavesAndSavesNothing) {
  const std::string search = kKudis + "sin(x)<Enter>-50<Enter>50<PgDn><Ahead><Esc>";
  Screen s = run_program(search);
  EXPECT_EQ(s.text(11, 33, 8), "Polynome");  // the menu's ANALYSIS box
  // Opened again: the search runs whole, nothing half-done was kept.
  s = run_program(search + "<Enter><PgDn>");
  EXPECT_EQ(entry(s, 18, 32), "T(-14.1/-1;0)");
  EXPECT_EQ(page_line(s, 21),
            "Prüfen Sie, ob die Punkte im Definitionsbereich der Funktion liegen.");
}

TEST(Kudis, TheGraphPageHasATableOfValuesOverTheDrawingRange) {
  // Record A -10 .. 10: steps of 2; 1/x is not defined at 0.
  const Screen s = run_program(kKudis + "1/x<PgDn><PgDn><PgDn>");
  EXPECT_EQ(s.text(4, 6, 8), "f(x)=1/x");
  EXPECT_EQ(trimmed(s.text(6, 6, 28)), "     x     │     f(x)");
  EXPECT_EQ(trimmed(s.text(7, 6, 28)), "───────────┼──────────────");
  EXPECT_EQ(trimmed(s.text(8, 6, 28)), "   -10.00  │     -.10000");
  EXPECT_EQ(trimmed(s.text(13, 6, 28)), "      .00  │   nicht def.");
  EXPECT_EQ(trimmed(s.text(18, 6, 28)), "    10.00  │      .10000");
  EXPECT_EQ(trimmed(s.text(19, 6, 28)), "");
}

TEST(Kudis, ALongTermStaysBesideTheGraphAndInsideTheFrame) {
  const std::string term = "sin(x)*cos(x)+x^2/10-exp(x/10)*abs(x)+sqr(x*x)";
  // The graph page: broken at the edge of the left part, the table below it.
  Screen s = run_program(kKudis + term + "<PgDn><PgDn><PgDn>");
  EXPECT_EQ(trimmed(s.text(4, 6, 30)), "f(x)=sin(x)*cos(x)+x^2/10");
  EXPECT_EQ(trimmed(s.text(5, 6, 30)), "     -exp(x/10)*abs(x)+sqr(x");
  EXPECT_EQ(trimmed(s.text(8, 6, 28)), "     x     │     f(x)");
  // The search page: the head line cut before the frame.
  s = run_program(kKudis + term + "<Enter>-9999.99<Enter>9999.99<PgDn>");
  EXPECT_EQ(s.text(4, 70, 10), "999.99;99║");
}

TEST(Kudis, TableStepIsTheFirstOfTheListThatMakesAtMostTwelveSteps) {
  struct Case {
    const char* range;  // x from, x to on the range page
    int rows;
    const char* second;
    const char* last;
  };
  const Case cases[] = {
      {"0<Enter>0.1", 11, "      .01", "      .10"},    // .01
      {"0<Enter>1", 6, "      .20", "     1.00"},       // .2: .01 makes 100 steps
      {"-3<Enter>3", 13, "    -2.50", "     3.00"},     // .5: exactly 12 steps
      {"0<Enter>30000", 13, "  1000.00", " 12000.00"},  // 1000, and 13 rows at most
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kKudis + "x<PgDn><PgDn>" + c.range + "<PgDn>");
    EXPECT_EQ(s.text(9, 6, 9), c.second) << c.range;
    EXPECT_EQ(s.text(7 + c.rows, 6, 9), c.last) << c.range;
    EXPECT_EQ(trimmed(s.text(8 + c.rows, 6, 28)), "") << c.range;
  }
}

TEST(KudisDrawing, CubicWithItsTable) {
  run_program(
      kKudis +
      "x^3-x<Enter>-3<Enter>3<PgDn><PgDn>-3<Enter>3<Enter>-3<Enter>3<Enter>0<Enter>2<PgDn>");
  testing_png::expect_screen_matches("kudis_cubic_ega.png");
}

TEST(KudisDrawing, FullScreenWithTheTermInTheTopRow) {
  const Screen s = run_program(kKudis + "x^3-x<PgDn><PgDn><PgDn><F3>");
  // The canvas's first row, where the page frame's title would stand.
  EXPECT_EQ(s.text(2, 5, 10), "f(x)=x^3-x");
  EXPECT_EQ(s.rows[1].find("RECHNIKA"), std::string::npos);
}

}  // namespace
