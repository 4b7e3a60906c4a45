// Mask fields on text and graphics pages, the vector frame, the line blanker and the
// message box.

#include "input/field_display.hpp"

#include <gtest/gtest.h>

#include <string>

#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "support/screen_snapshots.hpp"
#include "support/screen_text.hpp"

namespace {

using namespace platform::cp437::literals;
using testing_support::differences;
using testing_support::kInverse;
using testing_support::kMarked;
using testing_support::kNormal;
using testing_support::snapshot;
using testing_support::Snapshot;

// Draws prompts, frames, blank lines and message boxes over prepared pages and compares the cells,
// attributes and pixels that result. The fill of Z marks what must stay untouched, so a routine
// that writes too far is seen at once. Scripts given to the start supply the keys, and the driver
// keeps a snapshot per wait, which is how a message box can be examined although it is gone when
// the call returns. A test takes its snapshot of the page before the call and compares it
// afterwards where the page has to be restored.
class FieldDisplay : public testing_support::FreshMachine {
 protected:
  // A text page whose row is filled with "Z" in attribute 7, so that what show leaves
  // alone can be told from what it draws.
  void text_page(const char* script = "") {
    start(platform::Adapter::ega, script);
    iolib::text("Felder", 0);
    iolib::attrprint(10, 1, std::string(80, 'Z'), 7);
  }
  std::string cells(int row, int col, int n) { return snapshot(video()).text(row, col, n); }
  int attr(int row, int col) { return video().text().at(row, col).attr; }
};

TEST_F(FieldDisplay, ShowDrawsLeadFieldAndTrailInTheirClasses) {
  struct Case {
    const char* prompt;
    const char* content;
    const char* cls;
    const char* drawn;  // from column 5
    int field_from, field_to, field_attr;
  };
  // In the first case the lead text of 15 characters fills columns 5 to 19, and the marker with
  // its 15 # makes a field of 16 cells, columns 20 to 35, with 17 at the right end. The marker <
  // puts the content at the left, no marker centres it, and 12345 is too long for the 4 cells of
  // >###, which fill with stars.
  const Case cases[] = {
      {"Primzahlen von >###############", "17", "m", "Primzahlen von               17Z", 20, 35,
       kMarked},
      {"ß =>########°   -->", "3.5", "i", "ß =      3.5°   -->Z", 8, 16, kInverse},
      {"│>########│", "-1", "normal", "│       -1│Z", 6, 14, kNormal},
      {"x=<#####", "ab", "i", "x=ab    Z", 7, 12, kInverse},
      {"######", "ab", "m", "  ab  Z", 5, 10, kMarked},
      {"#####", "ab", "m", " ab  Z", 5, 9, kMarked},  // the odd blank goes to the right
      {"n = >###!", "12345", "i", "n = ****!Z", 9, 12, kInverse},
      {"Ende", "1", "i", "EndeZ", 0, -1, 0},  // no image: all lead text
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.prompt);
    text_page();
    input::show(10, 5, platform::cp437::from_utf8(c.prompt), c.content, c.cls);
    const std::string drawn = c.drawn;
    // Counted after the conversion to CP437, where a character is one byte and one cell; ß or °
    // has two bytes in UTF-8 and would make the count too large.
    const int n = static_cast<int>(platform::cp437::from_utf8(drawn).size());
    EXPECT_EQ(cells(10, 5, n), drawn);
    EXPECT_EQ(cells(10, 4, 1), "Z");
    for (int col = 5; col < 5 + n - 1; ++col)
      EXPECT_EQ(attr(10, col), col >= c.field_from && col <= c.field_to ? c.field_attr : kNormal)
          << col;
  }
}

TEST_F(FieldDisplay, AnUnknownClassDrawsTheLeadAndTrailingTextsOnly) {
  text_page();
  input::show(10, 5, "a =>#####cm", "42", "q");
  // The field would take columns 8 to 13. There the fill stays with its attribute 7, while cm
  // still goes to its place behind the gap, columns 14 and 15.
  EXPECT_EQ(cells(10, 5, 12), "a =ZZZZZZcmZ");
  EXPECT_EQ(attr(10, 8), 7);
  EXPECT_EQ(attr(10, 14), kNormal);
}

// Lit pixels of a screen cell.
int lit(int row, int col) {
  const platform::Video& v = platform::pc().video;
  const platform::Geometry g = v.geometry();
  int n = 0;
  // Rows and columns count from 1 and pixels from 0, so row 6 with cell height h covers the pixel
  // rows 5h to 6h - 1.
  for (int y = (row - 1) * g.cell_h; y < row * g.cell_h; ++y)
    for (int x = (col - 1) * g.cell_w; x < col * g.cell_w; ++x) n += v.frame_pixel(x, y) != 0;
  return n;
}

// The lit pixels of a cell's bottom pixel row.
int lit_bottom(int row, int col) {
  const platform::Video& v = platform::pc().video;
  const platform::Geometry g = v.geometry();
  int n = 0;
  for (int x = (col - 1) * g.cell_w; x < col * g.cell_w; ++x)
    n += v.frame_pixel(x, row * g.cell_h - 1) != 0;
  return n;
}

TEST_F(FieldDisplay, InGraphicsTheFieldIsClearedThenInvertedUnderlinedOrPlain) {
  for (const char* cls : {"i", "m", "n", "x"}) {
    SCOPED_TRACE(cls);
    start(platform::Adapter::ega, "");
    iolib::graphik("Felder");  // window 1: text area from screen row 4, column 6
    const platform::Coords coords{-3, 3, -1, 1};
    video().set_coords(coords);
    // The box spans the whole coordinate range, so a cell that show leaves alone stays fully lit
    // and can be told from one it cleared.
    video().box(-3, -1, 3, 1, platform::BoxMode::area);  // a drawing under everything
    input::show(3, 5, "Wert: >#####  cm", "42", cls);

    // Window row 3, column 5 is screen row 6, column 10; the field covers columns 16-21.
    const platform::Geometry g = video().geometry();
    const int cell = g.cell_w * g.cell_h;
    // For x the six field columns read as blanks although their pixels stay lit, which is why text
    // and pixels are compared separately.
    EXPECT_EQ(cells(6, 10, 16),
              std::string(*cls == 'x' ? "Wert:       " : "Wert:     42") + "  cm");
    EXPECT_LT(lit(6, 10), cell);  // the lead text printed opaquely, fg on bg
    switch (*cls) {
      case 'i':
        EXPECT_EQ(lit(6, 16), cell);  // a blank of the field: light all over
        EXPECT_LT(lit(6, 21), cell);  // the 2: dark on light
        EXPECT_GT(lit(6, 21), cell / 2);
        break;
      case 'm':
        // Both counts equal to the cell width mean that the bottom pixel row is lit and nothing
        // above it.
        EXPECT_EQ(lit(6, 16), g.cell_w);
        EXPECT_EQ(lit_bottom(6, 16), g.cell_w);
        break;
      case 'n':
        EXPECT_EQ(lit(6, 16), 0);
        EXPECT_GT(lit(6, 21), 0);
        break;
      default:
        EXPECT_EQ(lit(6, 16), cell);  // the field's cells are left as they were
        EXPECT_EQ(lit(6, 21), cell);
    }
    EXPECT_EQ(lit(6, 22), 0);     // the trailing blanks
    EXPECT_EQ(lit(6, 26), cell);  // beyond the prompt
    EXPECT_EQ(iolib::askscr(), 1);
    EXPECT_EQ(video().coords().left, coords.left);
    EXPECT_EQ(video().coords().bottom, coords.bottom);
  }
}

TEST_F(FieldDisplay, VrahmenAndClrline) {
  text_page();
  for (int row = 5; row <= 12; ++row) iolib::attrprint(row, 1, std::string(80, 'Z'), 7);
  input::vrahmen(5, 30);
  // The corners stand in columns 30 and 40 of rows 5 and 9, a frame 11 cells wide and 5 high. Its
  // inside is written with blanks and not left as it was, or the Z would show through.
  EXPECT_EQ(cells(5, 29, 13), "Z┌         ┐Z");
  for (int row = 6; row <= 8; ++row) EXPECT_EQ(cells(row, 29, 13), "Z│         │Z") << row;
  EXPECT_EQ(cells(9, 29, 13), "Z└         ┘Z");
  EXPECT_EQ(cells(10, 30, 1), "Z");
  EXPECT_EQ(attr(7, 35), kNormal);

  input::clrline(11, 12);
  for (int row = 11; row <= 12; ++row) {
    // The blanks cover columns 6 to 73, which are 68 cells; the Z in columns 5 and 74 stay.
    EXPECT_EQ(cells(row, 5, 70), "Z" + std::string(68, ' ') + "Z") << row;
    EXPECT_EQ(attr(row, 6), kNormal);
    EXPECT_EQ(attr(row, 73), kNormal);
    EXPECT_EQ(attr(row, 74), 7);
  }
  EXPECT_EQ(cells(10, 6, 1), "Z");
  EXPECT_EQ(cells(8, 30, 1), "│");  // rows outside the range stay
}

TEST_F(FieldDisplay, MeldungStandsUntilAKeyAndPutsBackWhatItCovered) {
  text_page("x");
  const Snapshot before = snapshot(video());
  input::meldung(10, 20, "Falsche Eingabe");
  EXPECT_EQ(differences(snapshot(video()), before), "");
  ASSERT_EQ(driver().waits.size(), 1u);
  const Snapshot& box = driver().waits[0];
  // The 15 characters with a blank at either side make a box 17 wide, columns 20 to 36. Column 37
  // is also blank here, since text_page fills row 10 alone, so above and below the text the
  // attributes have to show where the box ends.
  EXPECT_EQ(box.text(9, 20, 18), std::string(17, ' ') + " ");
  EXPECT_EQ(box.text(10, 19, 19), "Z Falsche Eingabe Z");
  EXPECT_EQ(box.text(11, 20, 17), std::string(17, ' '));
  for (int row = 9; row <= 11; ++row) {
    EXPECT_EQ(box.at(row, 20).attr, kInverse) << row;
    EXPECT_EQ(box.at(row, 36).attr, kInverse) << row;
    EXPECT_NE(box.at(row, 37).attr, kInverse) << row;
  }
}

TEST_F(FieldDisplay, TheGlobalKeysActWhileTheMessageStands) {
  struct Case {
    const char* script;
    int box_again;  // the wait at which the box stands again, whole
  };
  const Case cases[] = {
      {"<F1>yx", 2},  // the help opens over the box and closes with y
      {"<F5>Q<F6>x", 3},
      {"<F8><F9><F10>x", 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    text_page(c.script);
    platform::pc().printer.attach(::testing::TempDir() + "field_display_keys.prn");
    const Snapshot before = snapshot(video());
    input::meldung(10, 20, "Falsche Eingabe");
    EXPECT_TRUE(driver().used_up());
    const auto& waits = driver().waits;
    // There is one wait per key: <F1>yx gives three, and the one with index 2, before the x, must
    // show the box again.
    ASSERT_EQ(waits.size(), static_cast<std::size_t>(c.box_again + 1));
    const Snapshot& again = waits[static_cast<std::size_t>(c.box_again)];
    for (int row = 9; row <= 11; ++row)
      for (int col = 20; col <= 37; ++col)
        EXPECT_EQ(again.at(row, col), waits[0].at(row, col)) << row << " " << col;
    const std::string left = differences(snapshot(video()), before);
    // The Q typed after F5 stays on the page as the one changed cell; the other scripts leave the
    // page as it was.
    EXPECT_EQ(left, std::string(c.script).starts_with("<F5>")
                        ? "first cell at row 4, column 6; 1 cells and 0 pixels differ"
                        : "");
  }
  // The help stood over the box.
  text_page("<F1>yx");
  input::meldung(10, 20, "Falsche Eingabe");
  EXPECT_EQ(driver().waits[1].text(10, 23, 34), " ║ F5  = Texteditor aufrufen    ║ ");
}

TEST_F(FieldDisplay, EscLeavesWith666AndTheBoxGone) {
  for (bool graphics : {false, true}) {
    SCOPED_TRACE(graphics ? "graphics" : "text");
    text_page("<Esc>");
    if (graphics) {
      iolib::graphik("Meldung");
      // The line puts pixels on the graphics page, which have to come back along with the
      // characters although meldung is left by an error.
      video().line(0, 0, 1, 1);
    }
    const Snapshot before = snapshot(video());
    try {
      input::meldung(10, 20, "Falsche Eingabe");
      ADD_FAILURE() << "no ESC";
    } catch (const runtime::Error& e) {
      EXPECT_EQ(e.number(), runtime::kEsc);
    }
    // Without this, a meldung that drew nothing before ESC would also pass the comparison below.
    EXPECT_NE(driver().waits.at(0), before);
    EXPECT_EQ(differences(snapshot(video()), before), "");
  }
}

TEST_F(FieldDisplay, MeldungOverADrawingPutsBackItsPixels) {
  start(platform::Adapter::hercules, "x");
  iolib::graphik("Zeichnung");
  video().line(0, 0, 1, 1);
  video().line(0, 1, 1, 0);
  const Snapshot before = snapshot(video());
  input::meldung(12, 30, "Zu viele Punkte");
  EXPECT_EQ(driver().waits.at(0).text(12, 30, 17), " Zu viele Punkte ");
  EXPECT_NE(driver().waits.at(0).frame, before.frame);
  EXPECT_EQ(differences(snapshot(video()), before), "");
}

}  // namespace
