// "Regression" driven from the menu: its three pages, the fits and their measures.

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

const std::string kRegres = "<Left><Left><Left><Down><Enter>";

// Window 4, the left part of a graphics page.
std::string left(const Screen& s, int r) { return trimmed(s.text(r, 6, 28)); }

TEST(Regres, FitsAndMeasures) {
  struct Case {
    const char* pairs;    // keys of page 1
    const char* setting;  // keys of page 2: type, dx, dy
    const char* title;
    const char* equation;
    const char* r2;
    const char* r;
    const char* s;
  };
  const Case cases[] = {
      {"1<Enter>2<Enter>2<Enter>4<Enter>3<Enter>6", "1", "Lineare Regression :", "y = 2x", "1", "1",
       "0"},
      // Two pairs: a line through both, the measures without computation.
      {"1<Enter>1<Enter>3<Enter>5", "1", "Lineare Regression :", "y = 2x - 1", "1", "1", "0"},
      // A falling line: the correlation is shown as the root of R^2.
      {"1<Enter>2<Enter>2<Enter>1", "1", "Lineare Regression :", "y = - 1x + 3", "1", "1", "0"},
      {"0<Enter>1<Enter>1<Enter>3<Enter>2<Enter>2<Enter>3<Enter>5", "1",
       "Lineare Regression :", "y = 1.1x + 1.1", ".691429", ".831522", "1.1619"},
      // Degree 5 asked, degree 2 possible: the parabola through the three points.
      {"1<Enter>1<Enter>2<Enter>3<Enter>3<Enter>2", "5",
       "Polynom-Regression :", "y = - 1.5x^2 + 6.5x - 4", "1", "1", "0"},
      {"1<Enter>3<Enter>2<Enter>12<Enter>4<Enter>48", "10",
       "Geometrische Regression :", "y = 3  ∙x^ 2", "1", "1", "0"},
      {"0<Enter>2<Enter>1<Enter>6<Enter>2<Enter>18", "11",
       "Exponentielle Regression :", "y = 2 ∙ 3 ^x", "1", "1", "0"},
      {"1<Enter>1<Enter>4<Enter>2<Enter>16<Enter>3", "12",
       "Logarithmische Regression :", "y = 1 + .7213 ∙ln(x)", "1", "1", "0"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kRegres + c.pairs + "<PgDn>" + c.setting + "<PgDn>");
    EXPECT_EQ(left(s, 4), c.title) << c.pairs;
    EXPECT_EQ(left(s, 6), c.equation) << c.pairs;
    EXPECT_EQ(left(s, 17), std::string("Bestimmtheitsmaß  : ") + c.r2) << c.pairs;
    EXPECT_EQ(left(s, 19), std::string("Korrelationskoeff.: ") + c.r) << c.pairs;
    EXPECT_EQ(left(s, 21), std::string("Standardabweichung: ") + c.s) << c.pairs;
  }
}

TEST(Regres, DataTheFitCannotTake) {
  struct Case {
    const char* pairs;
    const char* setting;
  };
  // clang-format off
  const Case cases[] = {
      {"-1<Enter>2<Enter>2<Enter>4<Enter>3<Enter>6", "10"},  // x <= 0 for a logarithm
      {"1<Enter>-2<Enter>2<Enter>4", "11"},                   // y <= 0
      {"0<Enter>1<Enter>1<Enter>2", "12"},
      {"2<Enter>1<Enter>2<Enter>3<Enter>2<Enter>5", "1"},     // all x equal
      {"2<Enter>1<Enter>2<Enter>3<Enter>2<Enter>5<Enter>2<Enter>6", "3"},  // no unique solution
  };
  // clang-format on
  for (const Case& c : cases) {
    const Screen s = run_program(kRegres + c.pairs + "<PgDn>" + c.setting + "<PgDn>");
    EXPECT_EQ(left(s, 4), "Unzulässige Daten") << c.pairs;
    EXPECT_EQ(left(s, 17), "") << c.pairs;
  }
}

TEST(Regres, AShiftBringsTheDataIntoRange) {
  // (-1/2), (2/4), (3/6) shifted by dx = 2: (1/2), (4/4), (5/6).
  const Screen s =
      run_program(kRegres + "-1<Enter>2<Enter>2<Enter>4<Enter>3<Enter>6<PgDn>10<Enter>2<PgDn>");
  EXPECT_EQ(left(s, 4), "Geometrische Regression :");
  EXPECT_EQ(left(s, 6), "y = 1.9605  ∙x^ .6181");
  EXPECT_EQ(left(s, 17), "Bestimmtheitsmaß  : .941052");
}

TEST(Regres, ThePagesAndWhatTheyKeep) {
  // Page 1 needs two pairs.
  Screen s = run_program(kRegres + "1<Enter>2<PgDn>");
  EXPECT_EQ(page_line(s, 4),
            "Für welche Wertepaare  (x/y)  soll die Anpassung durchgeführt werden?");
  EXPECT_EQ(page_line(s, 7),
            " 1:        1/        2  16:        0/        0  31:        0/        0");
  // A pair (0/0) before the last one is data.
  s = run_program(kRegres + "<Enter><Enter>1<Enter>2<Enter>2<Enter>4<PgDn>");
  EXPECT_EQ(page_line(s, 4),
            "Sie können zwischen  folgenden Funktionstypen  für die Anpassung der");
  EXPECT_EQ(page_line(s, 21),
            "Regressionstyp:   0           Verschiebung:  dx=       0   dy=       0");
  // Page 2 needs a type 1 .. 12.
  s = run_program(kRegres + "1<Enter>2<Enter>2<Enter>4<PgDn>13<PgDn>");
  EXPECT_EQ(page_line(s, 21),
            "Regressionstyp:  13           Verschiebung:  dx=       0   dy=       0");
  EXPECT_EQ(page_line(s, 4),
            "Sie können zwischen  folgenden Funktionstypen  für die Anpassung der");
  // PgUp goes back to the pairs, which stay; no type is needed for that.
  s = run_program(kRegres + "1<Enter>2<Enter>2<Enter>4<PgDn><PgUp>");
  EXPECT_EQ(page_line(s, 7),
            " 1:        1/        2  16:        0/        0  31:        0/        0");
  EXPECT_EQ(page_line(s, 8),
            " 2:        2/        4  17:        0/        0  32:        0/        0");
  // Any key on the drawing starts again at the pairs; the type and shift stay too.
  s = run_program(kRegres + "1<Enter>2<Enter>2<Enter>4<PgDn>1<Tab>.5<PgDn>x<PgDn>");
  EXPECT_EQ(page_line(s, 21),
            "Regressionstyp:   1           Verschiebung:  dx=     0.5   dy=       0");
  s = run_program(kRegres + "1<Enter>2<Enter>2<Enter>4<PgDn>1<PgDn><Esc><Enter>");
  EXPECT_EQ(page_line(s, 8),
            " 2:        2/        4  17:        0/        0  32:        0/        0");
}

TEST(RegresDrawing, PointsAndCurves) {
  run_program(kRegres + "1<Enter>1<Enter>2<Enter>3<Enter>3<Enter>2<Enter>4<Enter>5<PgDn>5<PgDn>");
  testing_png::expect_screen_matches("regression_polynomial_ega.png");
  // A logarithm drawn only where x > 0; the points stay drawn when the fit fails.
  run_program(
      kRegres + "0.5<Enter>-1<Enter>2<Enter>1<Enter>5<Enter>2.5<Enter>8<Enter>3<PgDn>12<PgDn>",
      platform::Adapter::cga);
  testing_png::expect_screen_matches("regression_logarithmic_cga.png");
  run_program(kRegres + "-1<Enter>2<Enter>2<Enter>4<Enter>3<Enter>6<PgDn>10<PgDn>");
  testing_png::expect_screen_matches("regression_refused_ega.png");
}

}  // namespace
