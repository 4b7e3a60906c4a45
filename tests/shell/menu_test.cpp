// The title screen and the folder menu, driven by key scripts on the headless PC.

#include <gtest/gtest.h>

#include "support/headless_run.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::kInverse;
using testing_support::kNormal;
using testing_support::run_program;
using testing_support::Screen;

constexpr int kHighlight = 30;  // class "h"

// Printed from column 2, so the dividers stand in columns 2, 9, 19, 31, 42, 55, 69 and 78. The
// column numbers in the tests below come from these.
const char* const kBar =
    "║ INFO ║ ALGEBRA ║ GEOMETRIE ║ ANALYSIS ║ STOCHASTIK ║ LIN.ALGEBRA ║  ENDE  ║";
// Each character takes three bytes in UTF-8, so cutting the byte length of another 15-character
// box string removes exactly 15 cells.
const char* const kBarBottom =
    "╚══════╩═════════╩═══════════╩══════════╩════════════╩═════════════╩════════╝";

// The item highlighted in the open box: the row in class "i" below row 10.
int highlighted_item(const Screen& s, int box_left) {
  // Stays 0 when no row is inverse, so a missing highlight fails against an expected item number.
  int found = 0;
  for (int row = 11; row <= 22; ++row)
    if (s.attr(row, box_left + 1) == kInverse) {
      EXPECT_EQ(found, 0) << "two items highlighted";
      // Items count from 1 in row 11, so an inverse row 13 is item 3.
      found = row - 10;
    }
  return found;
}

TEST(Menu, TitleScreenShowsTheBarAndTheInfoFolder) {
  const Screen s = run_program("");
  EXPECT_FALSE(s.ended);
  EXPECT_EQ(s.text(9, 2, 77), kBar);
  // The INFO box's top edge replaces the start of the bar's bottom line.
  EXPECT_EQ(s.text(10, 1, 80),
            std::string(" ╠══════╩══════╦") +
                (std::string(kBarBottom).substr(std::string("╚══════╩══════╦").size())) + "  ");
  EXPECT_EQ(s.text(11, 2, 15), "║ Allgemeines ║");
  EXPECT_EQ(s.text(13, 2, 15), "║ Handbuch    ║");
  EXPECT_EQ(s.text(14, 2, 15), "╚═════════════╝");
  EXPECT_EQ(s.text(24, 4, 5), "Vers.");
  EXPECT_EQ(s.text(24, 10, 3), "6.3");
  EXPECT_EQ(s.text(15, 2, 3), "▒▒▒");
  EXPECT_EQ(s.attr(15, 2), 4);  // class "r"
  EXPECT_EQ(s.text(22, 78, 1), "▒");
  for (int col = 3; col <= 8; ++col) EXPECT_EQ(s.attr(9, col), kHighlight) << col;
  EXPECT_EQ(s.attr(9, 9), kNormal);
  EXPECT_EQ(highlighted_item(s, 2), 1);
  for (int col = 3; col <= 15; ++col) EXPECT_EQ(s.attr(11, col), kInverse) << col;
  EXPECT_EQ(s.attr(12, 3), kNormal);
}

// The ENDE divider is in column 69, but a box 20 wide would run from there to column 88. It is
// moved left to 59, so that its right edge meets the bar's end at 78.
TEST(Menu, EndeBoxStandsFromColumn59AndClosesAtColumn78) {
  const Screen s = run_program("<Left>");  // Left on INFO opens ENDE
  EXPECT_EQ(s.text(10, 59, 20), "╦═════════╩════════╣");
  EXPECT_EQ(s.text(11, 59, 20), "║ Programm beenden ║");
  EXPECT_EQ(s.text(12, 59, 20), "╚══════════════════╝");
  EXPECT_EQ(s.text(9, 70, 8), "  ENDE  ");
  EXPECT_EQ(s.attr(9, 70), kHighlight);
  EXPECT_EQ(highlighted_item(s, 59), 1);
  // The INFO box is gone: the title image was put back first.
  EXPECT_EQ(s.text(11, 2, 15), "▒▒▒▒▒▒▒▒▒▒▒▒▒▒▒");
}

// The box is 24 wide and 55 + 23 = 78, so it just fits and is not moved. Its seven items fill rows
// 11 to 17.
TEST(Menu, LinAlgebraBoxStartsAtItsBarColumn) {
  const Screen s = run_program("<Left><Left>");
  EXPECT_EQ(s.text(10, 55, 24), "╬═════════════╩════════╣");
  EXPECT_EQ(s.text(11, 55, 24), "║ Lin. Gleichungssyst. ║");
  EXPECT_EQ(s.text(17, 55, 24), "║ Matrizenmultiplikat. ║");
  EXPECT_EQ(s.text(18, 55, 24), "╚══════════════════════╝");
}

// Item 6, in parentheses in row 16, can never hold the highlight: End stops on 5, and Up from item
// 1 wraps back to 5.
TEST(Menu, StochastikSkipsItsDisabledItem) {
  struct Case {
    const char* keys;
    int item;
  };
  const Case cases[] = {
      {"<Down><Down><Down><Down>", 5},
      {"<Down><Down><Down><Down><Down>", 1},  // wraps past the disabled item 6
      {"<End>", 5},
      {"<Up>", 5},
      {"<End><Home>", 1},
      {"22221", 5},  // the keypad digits with Num Lock on
      {"8", 5},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(std::string("<Right><Right><Right><Right>") + c.keys);
    EXPECT_EQ(s.text(16, 42, 25), "║(Normalverteilung     )║") << c.keys;
    EXPECT_EQ(highlighted_item(s, 42), c.item) << c.keys;
  }
}

TEST(Menu, FoldersWrapAroundAndOpenOnTheirFirstItem) {
  struct Case {
    const char* keys;
    int bar_column;
  };
  // clang-format off
  const Case cases[] = {
      {"<Left>", 69},
      {"<Left><Right>", 2},
      {"<Right>", 9},
      {"<Down><Down><Right>", 9},
      {"66", 19},
      {"4", 69},
      {"<Right><Right><Right>", 31},
  };
  // clang-format on
  for (const Case& c : cases) {
    const Screen s = run_program(c.keys);
    EXPECT_EQ(s.attr(9, c.bar_column + 1), kHighlight) << c.keys;
    EXPECT_EQ(s.attr(9, c.bar_column == 2 ? 10 : 3), kNormal) << c.keys;
    const int left = std::min(c.bar_column, 59);
    EXPECT_EQ(highlighted_item(s, left), 1) << c.keys;
  }
}

TEST(Menu, AChosenParagraphReturnsToTheSameFolderAndItem) {
  for (const char* choose : {"<Enter>", "<PgDn>", "<PgUp>", "3", "9"}) {
    // The paragraph is left with ESC from its mask.
    const Screen s = run_program(std::string("<Right><Down><Down>") + choose + "<Esc>");
    EXPECT_FALSE(s.ended) << choose;
    EXPECT_EQ(s.attr(9, 10), kHighlight) << choose;  // ALGEBRA still open
    EXPECT_EQ(highlighted_item(s, 9), 3) << choose;
    EXPECT_EQ(s.text(13, 9, 29), "║ ggT und kgV               ║") << choose;
  }
}

// The position reached before the ignored keys, ALGEBRA item 2, must survive them.
TEST(Menu, EscAndUnknownKeysAreIgnored) {
  const Screen s = run_program("<Right><Down><Esc>x<F2><Tab>");
  EXPECT_EQ(s.attr(9, 10), kHighlight);
  EXPECT_EQ(highlighted_item(s, 9), 2);
}

TEST(Menu, GlobalFunctionKeysCountAsNoKey) {
  const Screen s = run_program("<Right><F1><F5><F8><F9><F10><Down>", platform::Adapter::ega,
                               ::testing::TempDir() + "menu_global_keys.prn");
  EXPECT_EQ(highlighted_item(s, 9), 2);
}

// ended is true because main_program returned by itself instead of running out of keys.
TEST(Menu, EndeClearsTheScreenAndEndsTheProgram) {
  const Screen s = run_program("<Left><Enter>");
  EXPECT_TRUE(s.ended);
  for (int row = 1; row <= 25; ++row) EXPECT_EQ(s.text(row, 1, 80), std::string(80, ' ')) << row;
}

// Ctrl-C is the terminal user's way out: on the menu, from any folder, it ends the
// program as ENDE does; in a paragraph it is ESC, back to the folder it was chosen from.
TEST(Menu, CtrlCOnTheMenuEndsAsEndeDoes) {
  for (const char* keys : {"<C-C>", "<Right><Down><C-C>", "<Left><Left><C-C>"}) {
    const Screen s = run_program(keys);
    EXPECT_TRUE(s.ended) << keys;
    for (int row = 1; row <= 25; ++row)
      EXPECT_EQ(s.text(row, 1, 80), std::string(80, ' ')) << keys << " row " << row;
  }
}

TEST(Menu, CtrlCInAParagraphReturnsToTheMenu) {
  for (const char* keys :
       {"<Right><Enter><C-C>", "<Right><Enter>12<C-C>", "<Right><Down><Enter>7<C-C>"}) {
    const Screen s = run_program(keys);
    EXPECT_FALSE(s.ended) << keys;
    EXPECT_EQ(s.attr(9, 10), kHighlight) << keys;  // ALGEBRA open again
    EXPECT_EQ(s.text(11, 9, 29), "║ Primzahlen                ║") << keys;
  }
}

TEST(Menu, MonochromeAdaptersUseTheirOwnClasses) {
  struct Case {
    platform::Adapter adapter;
    int normal, highlight;
  };
  for (const Case& c :
       {Case{platform::Adapter::hercules, 7, 15}, Case{platform::Adapter::egamono, 15, 9},
        Case{platform::Adapter::cga, 14, 30}}) {
    const Screen s = run_program("", c.adapter);
    EXPECT_EQ(s.attr(9, 2), c.normal);
    EXPECT_EQ(s.attr(9, 3), c.highlight);
    EXPECT_EQ(s.attr(11, 3), kInverse);
    EXPECT_EQ(s.text(9, 2, 77), kBar);
  }
}

}  // namespace
