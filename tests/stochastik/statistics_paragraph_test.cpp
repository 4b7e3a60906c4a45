// "Statistik" driven from the menu: the measures, the class width and the histogram.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "iolib/iolib.hpp"
#include "support/headless_run.hpp"
#include "support/reference_image.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::page_line;
using testing_support::run_program;
using testing_support::Screen;
using testing_support::trimmed;

const std::string kStat = "<Left><Left><Left><Enter>";

// The values typed into fields 1, 2, ... and the grid left.
std::string typed(const std::vector<const char*>& values) {
  std::string keys;
  for (const char* v : values) keys += std::string(v) + "<Enter>";
  return keys + "<PgDn>";
}

TEST(Stat, TheGridAndItsNote) {
  const Screen s = run_program(kStat);
  EXPECT_EQ(s.text(2, 6, 20), "RECHNIKA : Statistik");
  EXPECT_EQ(page_line(s, 4), "Bestimmt werden Mittelwert, Median, Standardabweichung und Varianz");
  EXPECT_EQ(page_line(s, 7),
            " 1:        0   2:        0   3:        0   4:        0   5:        0");
  EXPECT_EQ(page_line(s, 20),
            "66:        0  67:        0  68:        0  69:        0  70:        0");
  EXPECT_EQ(page_line(s, 22), "Der letzte Wert muß von Null verschieden sein.");
  EXPECT_EQ(s.attr(22, 6), iolib::attribute("h"));
}

TEST(Stat, Measures) {
  struct Case {
    std::vector<const char*> values;
    std::vector<const char*> block;  // rows 4, 7, 9, 12, 14, 17, 19 from column 6
  };
  // clang-format off
  const Case cases[] = {
      {{"1", "2", "3", "4"},
       {" 4 Werte", "Maximum = 4", "Minimum = 1", "Mittel  = 2.5", "Median  = 2.5",
        "Varianz = 1.25", "Stdabw. = 1.12"}},
      // A 0 before the last value counts; a trailing one does not.
      {{"5", "0", "7"},
       {" 3 Werte", "Maximum = 7", "Minimum = 0", "Mittel  = 4", "Median  = 5", "Varianz = 8.67",
        "Stdabw. = 2.94"}},
      {{"5", "7", "0"},
       {" 2 Werte", "Maximum = 7", "Minimum = 5", "Mittel  = 6", "Median  = 6", "Varianz = 1",
        "Stdabw. = 1"}},
      {{"0", "0", "0", "0", "-2.5"},
       {" 5 Werte", "Maximum = 0", "Minimum =-2.5", "Mittel  =-.5", "Median  = 0", "Varianz = 1",
        "Stdabw. = 1"}},
      {{"42"},
       {" 1 Werte", "Maximum = 42", "Minimum = 42", "Mittel  = 42", "Median  = 42", "Varianz = 0",
        "Stdabw. = 0"}},
      // Equal values whose variance rounding made negative (and its root an error).
      {{"0.1", "0.1", "0.1"},
       {" 3 Werte", "Maximum = .1", "Minimum = .1", "Mittel  = .1", "Median  = .1", "Varianz = 0",
        "Stdabw. = 0"}},
  };
  // clang-format on
  const int rows[] = {4, 7, 9, 12, 14, 17, 19};
  for (const Case& c : cases) {
    const Screen s = run_program(kStat + typed(c.values));
    for (std::size_t k = 0; k < c.block.size(); ++k)
      EXPECT_EQ(trimmed(s.text(rows[k], 6, 30)), c.block[k]) << c.values[0] << " row " << rows[k];
    EXPECT_EQ(s.text(4, 40, 34), "Histogramm mit Klassenbreite:    0");
  }
}

TEST(Stat, AnEmptyGridIsNotAccepted) {
  const Screen s = run_program(kStat + "<PgDn>");
  EXPECT_EQ(page_line(s, 7),
            " 1:        0   2:        0   3:        0   4:        0   5:        0");
  EXPECT_NE(s.attr(7, 9), s.attr(7, 23));  // the first field is being edited again
}

TEST(Stat, TheMeasuresStandBesideTheHistogram) {
  const Screen s = run_program(kStat + typed({"1", "2", "2.5", "3", "4"}) + "1<Enter>");
  EXPECT_EQ(trimmed(s.text(4, 6, 20)), " 5 Werte");
  EXPECT_EQ(trimmed(s.text(17, 6, 20)), "Varianz = 1");
  // The values stay in the grid for the next pass.
  const Screen next = run_program(kStat + typed({"1", "2", "2.5", "3", "4"}) + "1<Enter><Enter>");
  EXPECT_EQ(page_line(next, 7),
            " 1:        1   2:        2   3:      2.5   4:        3   5:        4");
}

TEST(StatDrawing, HistogramOfClassesFromTheAxisStart) {
  // Classes of width 1 from 1: [1,2) 1 value, [2,3) two (2 on the border, and 2.5),
  // [3,4) one, [4,5) one; bars two pixels narrower than their classes.
  run_program(kStat + typed({"1", "2", "2.5", "3", "4"}) + "1<Enter>");
  testing_png::expect_screen_matches("stat_histogram_ega.png");
  // One value: a single bar of 100 %; a width of 0 becomes 1.
  run_program(kStat + typed({"7"}) + "<Enter>");
  testing_png::expect_screen_matches("stat_single_value_ega.png");
}

TEST(StatDrawing, HistogramOnHercules) {
  run_program(kStat + typed({"12", "15", "11", "19", "14", "15", "13", "17"}) + "2<Enter>",
              platform::Adapter::hercules);
  testing_png::expect_screen_matches("stat_histogram_hercules.png");
}

}  // namespace
