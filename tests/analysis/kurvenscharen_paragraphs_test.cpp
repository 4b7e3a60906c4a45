// "Kurvenscharen" and "Parameterkurven" driven from the menu: the masks, the stored
// values the drawing pages rewrite (step 0, a term without k, equal parameter ends),
// and reference drawings of a family and of a circle.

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

// Drives two menu items through key scripts and reads what is left on the screen. A script starts
// with one of the two menu paths below, fills the mask and goes on with PgDn: the first PgDn opens
// the range page, the second the drawing, and a third brings the mask back with the stored values.
// Legends and masks are compared as text, drawings with reference images.
const std::string kSchar = "<Right><Right><Right><Down><Down><Down><Enter>";
const std::string kPara = "<Right><Right><Right><End><Enter>";

// Reads 30 cells from column 6, where the legend stands. Leading blanks survive, so the expected
// strings also fix how the numbers line up.
std::string left(const Screen& s, int r) { return trimmed(s.text(r, 6, 30)); }

TEST(Schar, AsksForTheTermAndTheRunOfK) {
  const Screen s = run_program(kSchar);
  EXPECT_EQ(s.text(2, 6, 24), "RECHNIKA : Kurvenscharen");
  EXPECT_EQ(page_line(s, 4), "Gezeichnet wird eine Kurvenschar mit Scharparameter k.");
  EXPECT_EQ(page_line(s, 6), "f(x,k) =");
  EXPECT_EQ(page_line(s, 8), "Bereich für den Parameter k  von         0");
  EXPECT_EQ(page_line(s, 9), "                             bis         0");
  EXPECT_EQ(page_line(s, 10), "                    Schrittweite         0");
  EXPECT_EQ(page_line(s, 24),
            "Weiter mit PgDn                                             ESC = Menü");
}

// The range page is passed without entries here, so the legend reports resolution 0, the value
// that page starts with.
TEST(Schar, TheLegendAndThePoints) {
  const Screen s = run_program(kSchar + "k*x^2<Enter>-2<Enter>2<Enter>1<PgDn><PgDn>");
  EXPECT_EQ(left(s, 4), "Schaubild der Kurvenschar");
  EXPECT_EQ(left(s, 6), "f(x)=k*x^2");
  EXPECT_EQ(left(s, 8), "Parameter k von -2");
  EXPECT_EQ(left(s, 9), "            bis  2");
  EXPECT_EQ(left(s, 10), "   Schrittweite  1");
  EXPECT_EQ(left(s, 21), "Auflösung 0 = 38 Punkte");
}

// The third PgDn in each script leaves the drawing and reopens the mask, the only place here where
// a rewritten value can be read.
TEST(Schar, TheDrawingPageRewritesWhatCannotBeDrawn) {
  // Step 0 becomes 1; it shows in the mask next time.
  Screen s = run_program(kSchar + "k*x^2<Enter>-2<Enter>2<Enter>0<PgDn><PgDn><PgDn>");
  EXPECT_EQ(page_line(s, 10), "                    Schrittweite         1");
  // Only the step is replaced; the typed start of -2 stays.
  EXPECT_EQ(page_line(s, 8), "Bereich für den Parameter k  von        -2");
  // A term without k: one curve, and k from 0 to 0.
  s = run_program(kSchar + "x^2<Enter>-2<Enter>2<Enter>1<PgDn><PgDn><PgDn>");
  EXPECT_EQ(page_line(s, 8), "Bereich für den Parameter k  von         0");
  EXPECT_EQ(page_line(s, 9), "                             bis         0");
  // Backwards: the stored step stays 1.
  s = run_program(kSchar + "k*x^2<Enter>2<Enter>-2<Enter>1<PgDn><PgDn><PgDn>");
  // The ends are not swapped and the step gets no sign: 2, -2 and 1 are kept as typed.
  EXPECT_EQ(page_line(s, 8), "Bereich für den Parameter k  von         2");
  EXPECT_EQ(page_line(s, 10), "                    Schrittweite         1");
}

TEST(ScharDrawing, FiveParabolasEitherWayRound) {
  // Leaves the mask, then sets -2 to 2 on both axes, scale code 0 and resolution 1. With step 1
  // the parameter takes -2, -1, 0, 1 and 2, hence five curves.
  const std::string range = "<PgDn>-2<Enter>2<Enter>-2<Enter>2<Enter>0<Enter>1<PgDn>";
  run_program(kSchar + "k*x^2<Enter>-2<Enter>2<Enter>1" + range);
  // The helper is given only a file name and looks at the screen the last run left, so it has to
  // come before the next run_program.
  testing_png::expect_screen_matches("schar_parabolas_ega.png");
  // From 2 down to -2: the same five curves, the legend saying so.
  const Screen s = run_program(kSchar + "k*x^2<Enter>2<Enter>-2<Enter>1" + range);
  EXPECT_EQ(left(s, 8), "Parameter k von  2");
  EXPECT_EQ(left(s, 9), "            bis -2");
}

TEST(Para, AsksForBothTermsAndTheParameterInterval) {
  const Screen s = run_program(kPara);
  EXPECT_EQ(s.text(2, 6, 26), "RECHNIKA : Parameterkurven");
  EXPECT_EQ(page_line(s, 4),
            "Gezeichnet wird eine Kurve, die in Parameterdarstellung gegeben ist.");
  EXPECT_EQ(page_line(s, 7), "x(k) =");
  EXPECT_EQ(page_line(s, 8), "y(k) =");
  // The interval starts as -pi to pi, one full turn, so the circle tests below can leave both ends
  // untouched.
  EXPECT_EQ(page_line(s, 10), "Funktionsparameter k  von  -3.14159");
  EXPECT_EQ(page_line(s, 11), "                      bis   3.14159");
}

// Equal ends and reversed ends both count as empty, unlike the range of k in a Kurvenschar, which
// may run backwards. The explanation still being on the screen shows that PgDn did not leave the
// mask.
TEST(Para, TheMaskStaysWhileTheIntervalIsEmpty) {
  for (const char* ends : {"1<Enter>1", "2<Enter>1"}) {
    const Screen s = run_program(kPara + "k<Enter>k<Enter>" + ends + "<PgDn>");
    EXPECT_EQ(page_line(s, 4),
              "Gezeichnet wird eine Kurve, die in Parameterdarstellung gegeben ist.")
        << ends;
  }
}

TEST(Para, LegendAndPointsPerResolution) {
  // Resolution 2: 400 steps.
  const Screen s =
      run_program(kPara + "cos(k)<Enter>sin(k)<PgDn><Down><Down><Down><Down><Down>2<PgDn>");
  // Five Downs on the range page lead from its first field to the sixth, the resolution, where the
  // 2 is typed.
  EXPECT_EQ(left(s, 4), "Kurve mit Parameterdarstellung");
  EXPECT_EQ(left(s, 6), "x(k)=cos(k)");
  EXPECT_EQ(left(s, 8), "y(k)=sin(k)");
  EXPECT_EQ(left(s, 10), "Parameter  k  von -3.14159");
  EXPECT_EQ(left(s, 11), "              bis  3.14159");
  EXPECT_EQ(left(s, 21), "Auflösung 2 = 400 Punkte");
}

TEST(ParaDrawing, ACircle) {
  run_program(kPara + "cos(k)<Enter>sin(k)<PgDn><PgDn>");
  testing_png::expect_screen_matches("para_circle_ega.png");
}

// The term for y is defined on the whole interval; a point is dropped as soon as one of the two
// terms has no value.
TEST(ParaDrawing, UndefinedParametersAreLeftOut) {
  // sqr(k) on [-1; 1]: only the half with k >= 0, from (0/0) to (1/1).
  run_program(kPara + "sqr(k)<Enter>k<Enter>-1<Enter>1<PgDn><PgDn>");
  testing_png::expect_screen_matches("para_root_ega.png");
}

}  // namespace
