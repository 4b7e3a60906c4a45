// "Funktionsplotter I" and "Funktionsplotter II" driven from the menu: the pages, the
// composite terms, the legend and the sample count in the text record, reviewed
// reference drawings, and one drawing page as the braille a plain terminal shows.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "analysis/analysis.hpp"
#include "analysis/plotting.hpp"
#include "analysis/state.hpp"
#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "support/headless_run.hpp"
#include "support/reference_image.hpp"
#include "support/screen_text.hpp"
#ifdef RECHNIKA_HAVE_TERMINAL
#include "frontend/terminal/unicode_graphics.hpp"
#endif

namespace {

using testing_support::run_program;
using testing_support::Screen;
using testing_support::trimmed;

const std::string kFplot = "<Right><Right><Right><Down><Enter>";
const std::string kXplot = "<Right><Right><Right><Down><Down><Enter>";

// A function row of page 1: the term and the styles of f, f' and f'', each ended by
// ENTER, which walks the row and goes on to the next one.
struct Row {
  std::string term;
  int f = 0, d1 = 0, d2 = 0;
};
std::string rows(const std::vector<Row>& rs) {
  std::string k;
  for (const Row& r : rs)
    k += r.term + "<Enter>" + std::to_string(r.f) + "<Enter>" + std::to_string(r.d1) + "<Enter>" +
         std::to_string(r.d2) + "<Enter>";
  return k;
}
// The six entries of the range page, then PgDn to the drawing.
std::string range(const std::string& x1, const std::string& x2, const std::string& y1,
                  const std::string& y2, int scale, int resolution) {
  return x1 + "<Enter>" + x2 + "<Enter>" + y1 + "<Enter>" + y2 + "<Enter>" + std::to_string(scale) +
         "<Enter>" + std::to_string(resolution) + "<PgDn>";
}
std::string drawing(const std::vector<Row>& rs, const std::string& range_keys) {
  return kFplot + rows(rs) + "<PgDn>" + range_keys;
}

std::string line(const Screen& s, int r, int c = 6, int n = 30) { return trimmed(s.text(r, c, n)); }

// The pixels of window 2, where the coordinate system stands (the legend and the sample
// count are left of it), rows from the top.
std::vector<std::uint8_t> canvas_pixels() {
  const platform::Video& v = platform::pc().video;
  std::vector<std::uint8_t> out;
  for (int y = 0; y < v.height(); ++y)
    for (int x = v.width() * 7 / 16; x < v.width(); ++x) out.push_back(v.frame_pixel(x, y));
  return out;
}

int canvas_width() {
  iolib::gotocanvas();
  return platform::pc().video.window_width();
}

TEST(Fplot, TheTermsPageAndTheStyleOfF1) {
  const Screen s = run_program(kFplot);
  EXPECT_EQ(s.text(2, 6, 30), "RECHNIKA : Funktionsplotter I ");
  EXPECT_EQ(line(s, 4, 6, 70), "Geben Sie die Funktionsterme und die Linienart ein,");
  EXPECT_EQ(line(s, 6, 63, 14), "Linienart für");
  EXPECT_EQ(line(s, 7, 66, 10), "f   f'  f\"");
  EXPECT_EQ(line(s, 8, 6, 72),
            "f1(x) =                                                     1   0   0");
  EXPECT_EQ(line(s, 12, 6, 72),
            "f5(x) =                                                     0   0   0");
  EXPECT_EQ(line(s, 15, 6, 70), "f3(x) = f1 + f2,  f4(x) = f1 * f2,  oder  f5(x) = f1(f2).");
  EXPECT_EQ(line(s, 17, 6, 70),
            "┌──── Funktionen ─────┐ ┌── Rechenzeichen ──┐ ┌──── Linienarten ────┐");
  EXPECT_EQ(line(s, 20, 52, 23), "│ 3: ∙∙∙∙∙ , 4: ∙-∙-∙ │");
  EXPECT_EQ(s.attr(8, 14), testing_support::kInverse);  // the term of f1 is being edited
  EXPECT_EQ(line(s, 24, 6, 70),
            "PgDn = Seite weiter,  PgUp = Seite zurück                   ESC = Menü");
}

TEST(Fplot, PagesFollowEachOtherAndWrap) {
  // PgUp on page 1 goes to the drawing; a key on the drawing back to page 1.
  EXPECT_EQ(run_program(kFplot + "<PgUp>").text(2, 6, 28), "RECHNIKA : Funktionsplotter ");
  EXPECT_EQ(run_program(kFplot + "<PgUp><Space>").text(2, 6, 30), "RECHNIKA : Funktionsplotter I ");
  // PgUp on the range page goes back to page 1, with the terms kept.
  Screen s = run_program(kFplot + "sin(x)<PgDn><PgUp>");
  EXPECT_EQ(line(s, 8, 6, 20), "f1(x) = sin(x)");
  // F3 draws over the whole screen with the terms at the canvas's top, F4 in the frame.
  s = run_program(drawing({{"sin(x)", 1}}, "<PgDn>") + "<F3>");
  EXPECT_EQ(line(s, 1, 1, 40), " 10");
  EXPECT_EQ(line(s, 2, 5, 20), "f1(x)=sin(x)");
  s = run_program(drawing({{"sin(x)", 1}}, "<PgDn>") + "<F3><F4>");
  EXPECT_EQ(s.text(2, 6, 28), "RECHNIKA : Funktionsplotter ");
  EXPECT_EQ(line(s, 4), "f1(x)=sin(x)");
  // ESC leaves from any page, also while a curve is being drawn.
  s = run_program(drawing({{"sin(x)", 1, 1, 1}}, range("-10", "10", "-2", "2", 0, 3)) +
                  "<Ahead><Esc>");
  EXPECT_NE(s.rows[8].find("ANALYSIS"), std::string::npos);
  EXPECT_NE(s.rows[11].find("Funktionsplotter I"), std::string::npos);
}

TEST(Fplot, LegendAndSampleCountInTheTextRecord) {
  Screen s = run_program(drawing({{"sin(x)", 1, 2, 3}, {"x^2", 0, 0, 0}, {"x/2", 0, 4, 0}},
                                 range("-10", "10", "-10", "10", 0, 3)));
  EXPECT_EQ(line(s, 4), "f1(x)=sin(x)");
  EXPECT_EQ(line(s, 5), "f1 ─────  f1'- - -  f1\"∙∙∙∙∙");
  EXPECT_EQ(line(s, 6), "");
  // f2 with all styles 0 is not listed.
  EXPECT_EQ(line(s, 7), "f3(x)=x/2");
  EXPECT_EQ(line(s, 8), "f3'∙-∙-∙");
  const int hp = canvas_width();
  EXPECT_EQ(line(s, 21), "Auflösung 3 = " + std::to_string(hp) + " Punkte")
      << "one sample per pixel";
  s = run_program(drawing({{"sin(x)", 1}}, "<PgDn>"));
  EXPECT_EQ(line(s, 21),
            "Auflösung 0 = " + std::to_string(static_cast<int>(std::round(hp / 8.0))) + " Punkte");
}

TEST(Fplot, LongTermsKeepTheLegendAboveTheSampleCount) {
  const std::string t = "sin(x)+cos(2*x)*x^2/(1+abs(x))-exp(-x^2)+x/10";  // two legend lines
  const Screen s = run_program(drawing({{t, 1}, {t, 1}, {t, 1}, {t, 1}, {t, 1}}, "<PgDn>"));
  // Without the empty lines: five times two term lines and a style line.
  EXPECT_EQ(line(s, 4), "f1(x)=sin(x)+cos(2*x)*x^2/(1");
  EXPECT_EQ(line(s, 7), "f2(x)=sin(x)+cos(2*x)*x^2/(1");
  EXPECT_EQ(line(s, 18), "f5 ─────");
  EXPECT_EQ(line(s, 19), "");
  EXPECT_EQ(line(s, 20), "");
  EXPECT_EQ(line(s, 21, 6, 9), "Auflösung");
}

TEST(Fplot, StylesAboveFourAreRefused) {
  Screen s = run_program(kFplot + "x<Enter>7<PgDn>");
  EXPECT_EQ(s.text(2, 6, 30), "RECHNIKA : Funktionsplotter I ");
  EXPECT_EQ(s.attr(8, 14), testing_support::kInverse);
  s = run_program(kFplot + "x<Enter>7<PgDn><Right>2<PgDn><PgDn>");
  EXPECT_EQ(line(s, 5), "f1 - - -");
}

TEST(FplotTerms, CompositeTermsAndTheVariableInsideThem) {
  struct Case {
    const char* f1;
    const char* f2;
    const char* f3;
    const char* drawn;
  };
  const Case cases[] = {
      {"exp(x)", "x^2", "f1(f2)", "(exp((x^2)))"},
      {"sin(x)", "x+1", "f1 + f2", "(sin(x))+(x+1)"},
      {"sin(x)", "x+1", "F1*F2", "(sin(x))*(x+1)"},
      {"x/2", "x^2", " f2(f1)", "((x/2)^2)"},
      {"x", "", "f1+f2", "(x)+()"},  // rejected by the compiler: nothing drawn
      {"2*x", "1", "f2", "(1)(1)"},  // no operator: also rejected
      {"x", "x", "f", "f"},          // no function number: stays, rejected
      {"X*EXP(X)", "3", "f1(f2)", "((3)*EXP((3)))"},
      {"sin(x)", "cos(x)", "sin(x)", "sin(x)"},  // no f: the term itself
  };
  for (const Case& c : cases) {
    analysis::initialize();
    analysis::detail::state().terms = {c.f1, c.f2, c.f3, "", ""};
    EXPECT_EQ(analysis::detail::composite_term(3), c.drawn) << c.f3;
  }
}

TEST(FplotTerms, XIsReplacedButNotInsideWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"exp(x)", "exp(Y)"},           {"x^2-x", "Y^2-Y"}, {"EXP(X)*X", "EXP(Y)*Y"},
      {"sqr(abs(x))", "sqr(abs(Y))"}, {"xx", "xx"},  // not a variable
  };
  for (auto [term, replaced] : cases)
    EXPECT_EQ(analysis::detail::replace_variable(term, "Y"), replaced) << term;
}

TEST(FplotDrawing, APoleShowsTwoBranches) {
  run_program(drawing({{"1/x", 1}}, "<PgDn>"));
  testing_png::expect_screen_matches("fplot_pole_ega.png");
}

TEST(FplotDrawing, SineWithItsDerivativesInThreeStyles) {
  run_program(drawing({{"sin(x)", 1, 2, 3}}, range("-10", "10", "-2", "2", 0, 3)));
  testing_png::expect_screen_matches("fplot_sine_styles_ega.png");
}

TEST(FplotDrawing, ACompositionDrawsWhatItsTermDraws) {
  const std::string r = range("-2", "2", "0", "20", 0, 2);
  run_program(drawing({{"exp(x)"}, {"x^2"}, {"f1(f2)", 1}}, r));
  testing_png::expect_screen_matches("fplot_composite_ega.png");
  const std::vector<std::uint8_t> composed = canvas_pixels();
  run_program(drawing({{"exp(x^2)", 1}}, r));
  EXPECT_EQ(canvas_pixels(), composed);
  // A sum with an empty second term draws nothing.
  run_program(drawing({{"x", 0}, {""}, {"f1+f2", 1}}, r));
  const std::vector<std::uint8_t> empty_sum = canvas_pixels();
  run_program(drawing({{"x", 0}}, r));
  EXPECT_EQ(empty_sum, canvas_pixels());
}

TEST(FplotDrawing, ALogarithmicXAxisFromItsFirstDecade) {
  // x from -10 becomes 0.1 on the logarithmic axis; log(x) is a straight line.
  run_program(drawing({{"log(x)", 1}, {"sqr(x)/8", 2}}, range("-10", "1000", "-2", "4", 2, 2)));
  testing_png::expect_screen_matches("fplot_logarithmic_ega.png");
}

TEST(Xplot, TheMaskOfSixSystems) {
  const Screen s = run_program(kXplot);
  EXPECT_EQ(s.text(2, 6, 30), "RECHNIKA : Funktionsplotter II");
  EXPECT_EQ(line(s, 4, 6, 70), "Gezeichnet werden sechs Funktionen in sechs Koordinatensystemen.");
  EXPECT_EQ(line(s, 6, 6, 72),
            "f1(x) =                                              -10 ≤ x ≤      10");
  EXPECT_EQ(line(s, 7, 6, 72),
            "                        Auflösung (0..3) :  0        -10 ≤ y ≤      10");
  EXPECT_EQ(line(s, 22, 6, 72),
            "                        Auflösung (0..3) :  0        -10 ≤ y ≤      10");
  EXPECT_EQ(line(s, 24, 6, 70),
            "Weiter mit PgDn                                             ESC = Menü");
}

// The 36 fields of the mask in the order ENTER walks them: for system k the term, the x
// range, the resolution and the y range; an empty entry leaves a field as it is.
std::string xplot_keys(const std::vector<std::array<std::string, 6>>& systems) {
  std::string k;
  for (const auto& sys : systems)
    for (const std::string& entry : sys) k += entry + "<Enter>";
  return k;
}

TEST(Xplot, SixSystems) {
  const std::string keys = xplot_keys({{"sin(x)", "", "", "3", "-2", "2"},
                                       {"x^2", "", "", "2", "-1", "30"},
                                       {"1/x", "", "", "", "", ""},
                                       {"exp(x)", "-3", "3", "1", "0", "20"},
                                       {"sqr(x)", "0", "", "1", "0", "4"},
                                       {"x^3-x", "-2", "2", "2", "-1", "1"}});
  run_program(kXplot + keys + "<PgDn>");
  testing_png::expect_screen_matches("xplot_six_systems_ega.png");
  // The entries are kept for the next visit; an empty term leaves its system out.
  EXPECT_EQ(analysis::detail::state().xplot_texts(11, 1), "x^3-x");
  EXPECT_EQ(analysis::detail::state().xplot_values(8, 3), 20);
  run_program(kXplot + xplot_keys({{"<Del>"}, {"sin(x)"}}) + "<PgDn>");
  const platform::Video& v = platform::pc().video;
  auto lit = [&](int x0, int x1, int y0, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += v.frame_pixel(x, y) != 0;
    return n;
  };
  EXPECT_EQ(lit(0, 192, 0, 175), 0);       // system 1
  EXPECT_GT(lit(224, 416, 0, 175), 1000);  // system 2
  EXPECT_EQ(lit(448, 640, 0, 350), 0);     // systems 3 and 6
}

#ifdef RECHNIKA_HAVE_TERMINAL
std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(FplotBraille, ADrawingPageInAPlainTerminal) {
  run_program(drawing({{"sin(x)", 1, 2, 0}, {"x/4", 3}}, range("-10", "10", "-2", "2", 0, 3)));
  const platform::Video& v = platform::pc().video;
  frontend::terminal::CellGrid grid;
  frontend::terminal::compose_unicode_page(v, grid);
  std::string actual;
  for (int row = 0; row < platform::kRows; ++row) {
    for (int col = 0; col < platform::kColumns; ++col)
      platform::cp437::append_utf8(actual, grid[static_cast<std::size_t>(row * 80 + col)].ch);
    actual += '\n';
  }
  const std::string path = std::string(RECHNIKA_TEST_DATA) + "/fplot_braille.txt";
  if (std::getenv("RECHNIKA_UPDATE_REFERENCES") != nullptr)
    std::ofstream(path, std::ios::binary) << actual;
  if (actual != read_file(path)) {
    const std::string out = ::testing::TempDir() + "fplot_braille.actual.txt";
    std::ofstream(out, std::ios::binary) << actual;
    ADD_FAILURE() << "differs from tests/data/fplot_braille.txt; this run's text is in " << out;
  }
}
#endif

}  // namespace
