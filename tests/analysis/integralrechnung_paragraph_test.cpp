// "Integralrechnung" driven from the menu: the mask and its refusals, the results of the
// cases of orientation, the hatched area, the sums kept while terms and interval stay,
// and the full-screen drawing.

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

// Each test types terms and interval ends into the integral's mask, pages on with PgDn and checks
// the screen text or the picture that the run leaves behind. PgDn leads from the mask to the range
// page, then to the drawing with its results, and from there back to the mask. The tests that
// return to the mask rely on this cycle to tell a changed drawing range from a changed interval.
const std::string kInteg = "<Right><Right><Right><Down><Down><Down><Down><Down><Enter>";

// Window 4, the left part of the drawing page.
std::string left(const Screen& s, int r) { return trimmed(s.text(r, 6, 26)); }

TEST(Integ, AsksForTwoTermsAndTheInterval) {
  const Screen s = run_program(kInteg);
  EXPECT_EQ(s.text(2, 6, 27), "RECHNIKA : Integralrechnung");
  EXPECT_EQ(page_line(s, 4), "Berechnet wird das Integral über f1-f2 in den Grenzen von a bis b");
  EXPECT_EQ(page_line(s, 6), "f1(x) =");
  EXPECT_EQ(page_line(s, 8), "f2(x) =");
  EXPECT_EQ(page_line(s, 11), "Integrationsintervall [a;b]  von         0");
  EXPECT_EQ(page_line(s, 13), "                             bis         0");
  EXPECT_EQ(page_line(s, 24),
            "PgDn = Seite weiter,  PgUp = Seite zurück                   ESC = Menü");
}

TEST(Integ, TheMaskStaysUntilF1IsGivenAndTheEndsDiffer) {
  // In turn: nothing entered, equal ends left at 0, equal ends typed as 3, and valid ends without
  // f1. The last case shows that the interval alone isn't enough.
  for (const char* keys :
       {"<PgDn>", "x<PgDn>", "x<Enter><Enter>3<Enter>3<PgDn>", "<Enter><Enter>0<Enter>1<PgDn>"}) {
    const Screen s = run_program(kInteg + keys);
    EXPECT_EQ(page_line(s, 4), "Berechnet wird das Integral über f1-f2 in den Grenzen von a bis b")
        << keys;
  }
  // An empty f2 is accepted, so only f1 is required.
  const Screen s = run_program(kInteg + "x<Enter><Enter>3<Enter>4<PgDn>");
  EXPECT_EQ(page_line(s, 4), "Bestimmen Sie den Zeichenbereich, die Art der Skalierung und die");
}

TEST(Integ, OrientedAndAbsoluteResults) {
  struct Case {
    const char* keys;  // f1, f2, a, b
    const char* interval;
    const char* oriented;
    const char* absolute;
  };
  // For x over [-1;1] the halves -0.5 and 0.5 cancel to 0 when oriented but add up to 1 as
  // absolute area. Swapped ends, 2 to 0, make both results negative, so the absolute one keeps the
  // sign of the direction. For 1-x^2 the value is 2 - 2/3, shown as 1.33.
  const Case cases[] = {
      {"x<Enter><Enter>0<Enter>2", "Intervall [ 0 ; 2 ]", "orientiert = 2", "absolut    = 2"},
      {"x<Enter><Enter>-1<Enter>1", "Intervall [-1 ; 1 ]", "orientiert = 0", "absolut    = 1"},
      {"x^2<Enter><Enter>0<Enter>3", "Intervall [ 0 ; 3 ]", "orientiert = 9", "absolut    = 9"},
      {"x<Enter><Enter>2<Enter>0", "Intervall [ 2 ; 0 ]", "orientiert = -2", "absolut    = -2"},
      {"1<Enter>x^2<Enter>-1<Enter>1", "Intervall [-1 ; 1 ]", "orientiert = 1.33",
       "absolut    = 1.33"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kInteg + c.keys + "<PgDn><PgDn>");
    EXPECT_EQ(left(s, 4), "Fläche zwischen f1 und f2") << c.keys;
    EXPECT_EQ(left(s, 9), c.interval) << c.keys;
    EXPECT_EQ(left(s, 12), "Flächeninhalt:") << c.keys;
    EXPECT_EQ(left(s, 14), c.oriented) << c.keys;
    EXPECT_EQ(left(s, 15), c.absolute) << c.keys;
  }
  const Screen s = run_program(kInteg + "1<Enter>x^2<Enter>-1<Enter>1<PgDn><PgDn>");
  EXPECT_EQ(left(s, 5), "f1(x)=1");
  EXPECT_EQ(left(s, 7), "f2(x)=x^2");
}

TEST(Integ, ANewDrawingRangeKeepsTheResult) {
  // The area is computed once; the range page changes only the picture.
  const Screen s =
      run_program(kInteg + "x<Enter><Enter>0<Enter>2<PgDn><PgDn><PgDn><PgDn>-1<Enter>3<PgDn>");
  // Integrating x over the new drawing range -1 to 3 would give 4, so 2 proves that the interval
  // [0;2] still counts.
  EXPECT_EQ(left(s, 14), "orientiert = 2");
  // New ends give a new result.
  const Screen t = run_program(
      kInteg + "x<Enter><Enter>0<Enter>2<PgDn><PgDn><PgDn><Down><Down><Down>4<PgDn><PgDn>");
  // Three times Down passes f2 and a to reach b; with b = 4 the area is 16/2 = 8.
  EXPECT_EQ(left(t, 14), "orientiert = 8");
}

TEST(IntegDrawing, HatchedAreaBetweenParabolaAndLine) {
  // The drawing runs from -2 to 2, wider than the interval [-1;1], so the picture also covers the
  // curves outside the integrated part.
  run_program(
      kInteg +
      "1<Enter>x^2<Enter>-1<Enter>1<PgDn>-2<Enter>2<Enter>-1<Enter>2<Enter>0<Enter>1<PgDn>");
  testing_png::expect_screen_matches("integ_parabola_ega.png");
}

TEST(IntegDrawing, FullScreenWithTheResultsAsLabels) {
  // The keys match the previous test up to the final F3, which switches the finished drawing to
  // the full screen.
  run_program(
      kInteg +
      "1<Enter>x^2<Enter>-1<Enter>1<PgDn>-2<Enter>2<Enter>-1<Enter>2<Enter>0<Enter>1<PgDn><F3>");
  testing_png::expect_screen_matches("integ_parabola_full_ega.png");
}

}  // namespace
