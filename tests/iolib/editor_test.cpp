// The screen editor over the menu, over a text page and over a drawing.

#include <gtest/gtest.h>

#include <string>

#include "iolib/iolib.hpp"
#include "platform/machine.hpp"
#include "support/headless_run.hpp"
#include "support/screen_snapshots.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::differences;
using testing_support::kInverse;
using testing_support::kNormal;
using testing_support::run_program;
using testing_support::Screen;
using testing_support::snapshot;
using testing_support::Snapshot;

TEST(Editor, F5InTheMenuShowsTheBannerInTheTitleLine) {
  const Screen menu = run_program("");
  const Screen s = run_program("<F5>");
  EXPECT_EQ(s.text(2, 53, 24), " F6 = Editor verlassen  ");
  for (int col = 53; col <= 76; ++col) EXPECT_EQ(s.attr(2, col), kInverse) << col;
  EXPECT_EQ(s.text(2, 77, 4), menu.text(2, 77, 4));
  EXPECT_EQ(s.attr(2, 77), menu.attr(2, 77));
}

TEST(Editor, TypedTextStaysAndTheBannerPlaceComesBack) {
  const Screen menu = run_program("<Right>");
  const Screen s = run_program("<Right><F5>Hallo Welt<F6>");
  EXPECT_EQ(s.text(4, 6, 10), "Hallo Welt");
  for (int col = 6; col <= 15; ++col) EXPECT_EQ(s.attr(4, col), kNormal) << col;
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col)
      if (row != 4 || col < 6 || col > 15) {
        EXPECT_EQ(s.text(row, col, 1), menu.text(row, col, 1)) << row << " " << col;
        EXPECT_EQ(s.attr(row, col), menu.attr(row, col)) << row << " " << col;
      }
  // The menu goes on after F6.
  const Screen next = run_program("<Right><F5>x<F6><Down>");
  EXPECT_EQ(next.attr(12, 10), kInverse);
}

class EditorKeys : public testing_support::FreshMachine {
 protected:
  // Runs the editor on a text page until the script is used up; the last wait shows
  // where the cursor stands.
  Snapshot run_editor(platform::Adapter adapter, std::string_view script) {
    start(adapter, script);
    iolib::text("Editor", 0);
    EXPECT_THROW(iolib::editor(), platform::InputEnded);
    return driver().waits.back();
  }
};

TEST_F(EditorKeys, CursorMovesInsideTheWritingArea) {
  struct Case {
    const char* keys;
    int row, col;  // where `text` stands
    const char* text;
    int cursor_row, cursor_col;
  };
  const Case cases[] = {
      {"<BS>X", 4, 6, "X ", 4, 7},  // Backspace at column 6 does nothing
      {"ab<BS><BS><BS>X", 4, 6, "X ", 4, 7},
      {"abc<Left><Left><Del>", 4, 6, "a c", 4, 7},
      {"<End>AB", 4, 76, "A", 5, 7},  // the last column goes on at column 6 of the next row
      {"<End>A", 5, 6, " ", 5, 6},
      {"<PgDn><End>AB", 24, 6, "B", 24, 7},  // the last row's last column stays on that row
      {"<PgDn><End>A", 24, 76, "A", 24, 6},
      {"<Up><Left>X", 4, 6, "X", 4, 7},
      {"<PgDn><Down><Right><End><Right>X", 24, 76, "X", 24, 6},
      {"<Right><Right>X<Home>Y", 4, 6, "Y X", 4, 7},
      {"<Down><Down>X<PgUp>Y", 4, 7, "Y", 4, 8},
      {"<Enter><Enter>Z", 6, 6, "Z", 6, 7},
      {"<PgDn><Enter>Z", 24, 6, "Z", 24, 7},
      // ESC and the function keys are keys like any other here; 254 and 255 are not typed.
      {"<Esc><F1><F5><Tab><C-X>■²", 4, 6, "² ", 4, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    const Snapshot s = run_editor(platform::Adapter::ega, c.keys);
    EXPECT_EQ(s.text(c.row, c.col, static_cast<int>(platform::cp437::from_utf8(c.text).size())),
              c.text);
    EXPECT_TRUE(s.cursor_shown);
    EXPECT_EQ(s.cursor_row, c.cursor_row);
    EXPECT_EQ(s.cursor_col, c.cursor_col);
    EXPECT_EQ(s.text(7, 23, 3), "   ");  // no help box
  }
}

// A drawing under the writing area: a filled band over rows 9-11, columns 10-50, and a
// diagonal across the page.
void draw_background() {
  iolib::graphik("Zeichnung");
  platform::Video& v = platform::pc().video;
  iolib::setscr(0);
  const platform::Geometry g = v.geometry();
  v.set_coords({0, static_cast<double>(v.width() - 1), static_cast<double>(v.height() - 1), 0});
  v.box(9 * g.cell_w, 8 * g.cell_h, 50 * g.cell_w - 1, 11 * g.cell_h - 1, platform::BoxMode::area);
  v.line(0, 0, v.width() - 1, v.height() - 1);
  iolib::setscr(1);
}

TEST_F(EditorKeys, InGraphicsErasedCharactersGiveTheDrawingBack) {
  const std::string to_row_10 = "<Down><Down><Down><Down><Down><Down>";
  std::string to_column_40;
  for (int i = 0; i < 34; ++i) to_column_40 += "<Right>";
  for (platform::Adapter a :
       {platform::Adapter::ega, platform::Adapter::cga, platform::Adapter::hercules}) {
    SCOPED_TRACE(std::string(platform::adapter_name(a)));
    // Left half: type two and take them back; right half: type one and delete it.
    start(a,
          to_row_10 + "<Right><Right><Right><Right>ab<BS><BS>" + to_column_40 + "c<Left><Del><F6>");
    draw_background();
    const platform::Coords coords{-5, 5, -2, 2};
    video().set_coords(coords);
    const Snapshot before = snapshot(video());
    iolib::editor();

    EXPECT_EQ(differences(snapshot(video()), before), "");
    const auto& waits = driver().waits;
    const Snapshot& typed = waits[static_cast<std::size_t>(6 + 4 + 2)];  // after "ab"
    EXPECT_EQ(typed.text(10, 10, 2), "ab");
    EXPECT_EQ(typed.text(2, 53, 24), " F6 = Editor verlassen  ");  // the banner's record
    EXPECT_NE(differences(typed, before), "");
    EXPECT_FALSE(video().cursor_shown());
    EXPECT_EQ(iolib::askscr(), 1);
    EXPECT_EQ(video().coords().left, coords.left);
    EXPECT_EQ(video().coords().top, coords.top);
  }
}

TEST_F(EditorKeys, TheWritingAreaEndsFourColumnsAndOneRowBeforeTheWindowsEdge) {
  // Hercules graphics has 24 rows in window 0, the text modes 25.
  struct Case {
    platform::Adapter adapter;
    bool graphics;
    int last_row;
  };
  for (const Case& c :
       {Case{platform::Adapter::hercules, true, 23}, Case{platform::Adapter::hercules, false, 24},
        Case{platform::Adapter::cga, true, 24}}) {
    start(c.adapter, "<PgDn><End>X<F6>");
    if (c.graphics)
      iolib::graphik("Rand");
    else
      iolib::text("Rand", 0);
    iolib::editor();
    EXPECT_EQ(snapshot(video()).text(c.last_row, 76, 1), "X") << c.last_row;
  }
}

}  // namespace
