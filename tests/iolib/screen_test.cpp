// The graphics mode, attribute classes, windows and page frames.

#include <gtest/gtest.h>

#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "support/fresh_machine.hpp"

namespace {

using namespace platform::cp437::literals;
using testing_support::cells_text;
// Checks how the module sets up and uses the emulated screen: the mode and attributes chosen for
// an adapter, the windows, and the frame drawn around a page. Most tests pick an adapter through
// start, call iolib, and then read the outcome from the machine's video or, as text, through
// cells_text. The screen and the selected window are global state, so later steps in a test build
// on what earlier ones left there.
const auto start = testing_support::start_iolib;

TEST(Init, ChoosesTheGraphicsModeAndClassesByAdapter) {
  struct Case {
    platform::Adapter adapter;
    const char* mode;
    int n, m, h;
  };
  const Case cases[] = {
      {platform::Adapter::ega, "EGAHIRES", 14, 30, 30},
      {platform::Adapter::egamono, "EGAMONO", 15, 9, 9},
      {platform::Adapter::cga, "HIRES", 14, 30, 30},  // never MEDRES
      {platform::Adapter::hercules, "HERCULES", 7, 1, 15},
  };
  for (const Case& c : cases) {
    start(c.adapter);
    EXPECT_EQ(iolib::graphics_mode(), c.mode);
    EXPECT_EQ(iolib::attribute("n"), c.n);
    EXPECT_EQ(iolib::attribute("normal"), c.n);
    EXPECT_EQ(iolib::attribute("m"), c.m);
    EXPECT_EQ(iolib::attribute("h"), c.h);
    EXPECT_EQ(iolib::attribute("i"), 112);
    EXPECT_EQ(iolib::attribute("r"), 4);
    // An unknown class gives -1 instead of a default attribute.
    EXPECT_EQ(iolib::attribute("x"), -1);
    EXPECT_EQ(iolib::askscr(), 0);
  }
}

TEST(Init, ModuleInitialiserWritesItsProgressLine) {
  platform::reset_pc(platform::Adapter::ega);
  // The initialiser is called directly here, so the screen is read just as it leaves it, with the
  // cursor already on the next row.
  iolib::initialize();
  EXPECT_EQ(cells_text(1, 1, 10), "RECHNIKA .");
  EXPECT_EQ(platform::pc().video.cursor_row(), 2);
}

TEST(Disp, WritesInTheClassAttributeAndIgnoresUnknownClasses) {
  start(platform::Adapter::ega);
  platform::pc().video.set_mode("MONO");
  iolib::disp(5, 10, "abc", "m");
  EXPECT_EQ(platform::pc().video.text().at(5, 10), (platform::Cell{'a', 30}));
  // "q" is no class, so nothing is written and the cell stays blank.
  iolib::disp(6, 10, "abc", "q");
  EXPECT_EQ(platform::pc().video.text().at(6, 10).ch, ' ');
}

TEST(Setscr, SelectsWindowsAndRemembersTheNumber) {
  start(platform::Adapter::ega);
  for (int w : {1, 2, 3, 4, 5, 6}) {
    iolib::setscr(w);
    EXPECT_EQ(iolib::askscr(), w);
    EXPECT_EQ(platform::pc().video.current_window(), w);
    // These are the halves of the EGA normal attribute: 14 is 0x0E, giving foreground 14 and
    // background 0.
    EXPECT_EQ(platform::pc().video.fg(), 14);
    EXPECT_EQ(platform::pc().video.bg(), 0);
  }
  // Numbers outside 1 to 6 select window 0, the whole screen, and raise nothing.
  for (int w : {0, 7, -1, 99}) {
    iolib::setscr(w);
    EXPECT_EQ(platform::pc().video.current_window(), 0);
  }
}

// The 19 rows are screen rows 4 to 22, between the frame's separators. Windows 4 and 2 share the
// width of window 1: 30 + 43 = 73 columns. Window 0 on Hercules has 24 rows, because 348 pixel
// lines hold only 24 full cells of 14.
TEST(Charsize, ReportsTheWindowsOfThePageFrame) {
  struct Case {
    platform::Adapter adapter;
    int window, cw, ch, rows, columns;
  };
  // clang-format off
  const Case cases[] = {
      {platform::Adapter::ega, 1, 8, 14, 19, 73},      {platform::Adapter::ega, 4, 8, 14, 19, 30},
      {platform::Adapter::ega, 2, 8, 14, 19, 43},      {platform::Adapter::cga, 1, 8, 8, 19, 73},
      {platform::Adapter::hercules, 1, 9, 14, 19, 73},
      {platform::Adapter::hercules, 0, 9, 14, 24, 80},
  };
  // clang-format on
  for (const Case& c : cases) {
    start(c.adapter);
    iolib::graphmode();
    iolib::setscr(c.window);
    const iolib::CharSize s = iolib::charsize();
    EXPECT_EQ(s.cell_width, c.cw) << c.window;
    EXPECT_EQ(s.cell_height, c.ch) << c.window;
    EXPECT_EQ(s.rows, c.rows) << c.window;
    EXPECT_EQ(s.columns, c.columns) << c.window;
  }
}

TEST(Gotocanvas, SelectsWindowFive) {
  start(platform::Adapter::ega);
  iolib::opencanvas(0.1, 0.9, 0.2, 0.8);
  EXPECT_EQ(iolib::askscr(), 5);
  // Leaving the canvas first makes sure that gotocanvas itself selects window 5, since opencanvas
  // had already done so.
  iolib::setscr(0);
  iolib::gotocanvas();
  EXPECT_EQ(iolib::askscr(), 5);
  // The window is closed in the video layer, behind the module's back; gotocanvas must still
  // notice that it is gone.
  platform::pc().video.close_window(5);
  try {
    iolib::gotocanvas();
    FAIL();
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), iolib::kNoCanvas);
    EXPECT_EQ(e.text(), "No canvas window yet.");
  }
}

TEST(TextFrame, DrawsTheFrameTitleAndPagingLine) {
  start(platform::Adapter::ega);
  iolib::text("Primzahlen", 1);
  const platform::Video& v = platform::pc().video;
  EXPECT_EQ(v.mode(), "MONO");
  // cells_text returns one CP437 byte per cell, so expected strings with box characters or umlauts
  // need the _cp437 literal; in UTF-8 they would be longer and never match.
  EXPECT_EQ(cells_text(1, 1, 3), " ╔═"_cp437);
  EXPECT_EQ(cells_text(1, 79, 2), "╗ "_cp437);
  EXPECT_EQ(cells_text(2, 1, 26), " ║   RECHNIKA : Primzahlen"_cp437);
  EXPECT_EQ(cells_text(2, 67, 13), "F1 = Help   ║"_cp437);
  EXPECT_EQ(cells_text(3, 1, 2), " ╠"_cp437);
  for (int row = 4; row <= 22; ++row) EXPECT_EQ(cells_text(row, 2, 1), "║"_cp437) << row;
  EXPECT_EQ(cells_text(23, 1, 2), " ╠"_cp437);
  EXPECT_EQ(cells_text(24, 6, 15), "Weiter mit PgDn");
  EXPECT_EQ(cells_text(24, 66, 10), "ESC = Menü"_cp437);
  EXPECT_EQ(cells_text(25, 1, 2), " ╚"_cp437);
  // An empty cell of the body already carries the normal attribute, 14 on EGA.
  EXPECT_EQ(v.text().at(10, 40).attr, 14);
  EXPECT_EQ(iolib::askscr(), 1);
  // The cursor waits in the first cell of window 1, which is row 4, column 6 of the screen.
  EXPECT_EQ(v.cursor_screen_row(), 4);
  EXPECT_EQ(v.cursor_screen_col(), 6);
}

TEST(TextFrame, PagingModeTwoAndNone) {
  start(platform::Adapter::ega);
  iolib::text("T", 2);
  EXPECT_EQ(cells_text(24, 6, 41), "PgDn = Seite weiter,  PgUp = Seite zurück"_cp437);
  // Mode 0 is drawn over the mode 2 page, so the old footer has to disappear: row 23 shows only
  // the frame's side where the separator was, and the ESC hint is blank.
  iolib::text("T", 0);
  EXPECT_EQ(cells_text(23, 1, 3), " ║ "_cp437);
  EXPECT_EQ(cells_text(24, 66, 3), "   ");
}

}  // namespace
