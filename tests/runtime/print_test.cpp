// PRINT on the current window: texts, number items that move whole to the next row,
// print zones, line ends and the deferred wrap.

#include "runtime/print.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "platform/machine.hpp"

namespace runtime {
namespace {

class PrintTest : public ::testing::Test {
 protected:
  // The print functions take no machine as an argument and work on the one platform::pc() returns,
  // which the tests share. Without this reset, text, margins and windows of one test would show up
  // in the next.
  void SetUp() override { platform::reset_pc(platform::Adapter::ega); }

  static platform::Video& video() { return platform::pc().video; }
  // Columns 1 .. n of a screen row as text.
  static std::string row(int r, int n = 80) {
    std::string s;
    for (int c = 1; c <= n; ++c) s.push_back(static_cast<char>(video().text().at(r, c).ch));
    return s;
  }
  // The position counts from the corner of the current window, while row() reads rows of the whole
  // screen. The two agree until a test opens a window of its own.
  static void expect_cursor(int r, int c) {
    EXPECT_EQ(video().cursor_row(), r);
    EXPECT_EQ(video().cursor_col(), c);
  }
};

TEST_F(PrintTest, TextsAndNumbersInARow) {
  // A char and a std::uint8_t print as one character, the other integers as number items with
  // their own blanks. The double blank after -5 is its closing blank and the sign place of 2.5.
  Print() << "Summe:" << 5 << -5 << 2.5 << 'x' << 1e20 << std::uint8_t{0xE1} << 7L;
  EXPECT_EQ(row(1, 30), "Summe: 5 -5  2.5 x 1.e+20 \xE1 7 ");
  expect_cursor(1, 31);
}

TEST_F(PrintTest, PlainFunctionsPrintOnTheCurrentMachine) {
  print_text("a");
  print_number(-0.5);
  print_line_end();
  print_text("b");
  print_zone();
  print_text("c");
  EXPECT_EQ(row(1, 6), "a-.5  ");
  EXPECT_EQ(row(2, 17), "b               c");
}

TEST_F(PrintTest, ControlBytesAreGlyphs) {
  // Line feed and carriage return are stored in cells like letters and do not move the cursor to
  // another row. Five characters therefore leave it in column 6.
  print_text("a\nb\rc");
  EXPECT_EQ(row(1, 5), "a\nb\rc");
  expect_cursor(1, 6);
}

// Zones begin at columns 1, 17, 33, 49 and 65. The step goes to the next start even from a cursor
// already on one: 16 characters put it on 17, and it moves to 33. If that start lies past the
// margin, the next row begins instead. After 60 characters the next start is 65, which a margin of
// 65 allows and one of 64 does not.
TEST_F(PrintTest, Zones) {
  // clang-format off
  const struct {
    int margin;
    int used;  // characters already in the row
    int row, col;
  } cases[] = {
      {80, 0, 1, 17},  {80, 1, 1, 17},  {80, 15, 1, 17}, {80, 16, 1, 33},
      {80, 40, 1, 49}, {80, 63, 1, 65}, {80, 64, 2, 1},  {80, 70, 2, 1},
      {80, 80, 2, 1},  // after the last column: one row down, not two
      {70, 60, 1, 65}, {64, 60, 2, 1},  {65, 60, 1, 65}, {16, 3, 2, 1},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE("margin " + std::to_string(c.margin) + ", " + std::to_string(c.used) + " used");
    // SetUp runs once for the whole test, so each case needs its own reset.
    platform::reset_pc(platform::Adapter::ega);
    video().set_margin(0, c.margin);
    print_text(std::string(static_cast<std::size_t>(c.used), 'x'));
    print_zone();
    expect_cursor(c.row, c.col);
  }
}

TEST_F(PrintTest, ZoneBlanksOverwrite) {
  print_text(std::string(30, '#'));
  video().set_cursor(1, 3);
  // The "a" lands on column 3. The step to the next zone writes blanks over columns 4 to 16, so
  // the old # signs are gone there but remain after the "b" in column 17.
  Print() << "a" << zone << "b";
  EXPECT_EQ(row(1, 20), "##a             b###");
}

// The closing blank counts when the fit is tested: " 5 " after 7 characters ends on column 10 and
// stays, after 8 it would end on 11 and moves. An item of 14 characters fits no row of 10. It
// still moves to a new row first if the current one is in use, and is then broken at the margin.
TEST_F(PrintTest, NumberItemMovesWholeToTheNextRow) {
  // clang-format off
  const struct {
    int used;
    double x;
    const char* row1;
    const char* row2;
  } cases[] = {
      {7, 5, "xxxxxxx 5 ", "          "},       // exactly fills the row
      {8, 5, "xxxxxxxx  ", " 5        "},       // one short: moves whole
      {8, -5, "xxxxxxxx  ", "-5        "},       // "-5 " is an item of 3 as well
      {0, 123456789012, " 123456789", "012       "},  // longer than a row: broken
      {3, 123456789012, "xxx       ", " 123456789"},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.used) + " used, " + std::to_string(c.x));
    platform::reset_pc(platform::Adapter::ega);
    video().set_margin(0, 10);
    print_text(std::string(static_cast<std::size_t>(c.used), 'x'));
    print_number(c.x);
    EXPECT_EQ(row(1, 10), c.row1);
    EXPECT_EQ(row(2, 10), c.row2);
  }
}

TEST_F(PrintTest, FullRowAndLineEndGiveOneBreak) {
  video().set_margin(0, 10);
  // Filling the last column does not move the cursor down yet; the break waits for the next
  // output. The line end takes the place of that waiting break, so no empty row appears.
  Print() << "0123456789" << endl << "next";
  EXPECT_EQ(row(1, 10), "0123456789");
  EXPECT_EQ(row(2, 10), "next      ");
  expect_cursor(2, 5);
}

TEST_F(PrintTest, LongTextWrapsInsideTheWindow) {
  video().open_window(2, platform::Region{0.4375, 0.975, 0.1, 0.88});  // columns 36-78
  // Assertions, because the expected rows below make sense only in this window with a width of 43.
  ASSERT_TRUE(video().select_window(2));
  ASSERT_EQ(video().line_width(), 43);
  print_text(std::string(50, 'z'));
  EXPECT_EQ(row(4), std::string(35, ' ') + std::string(43, 'z') + "  ");
  EXPECT_EQ(row(5), std::string(35, ' ') + std::string(7, 'z') + std::string(38, ' '));
  // Of the 50 characters 43 fill the first row and 7 go to the second, so the cursor stands in
  // column 8 of window row 2, which is screen row 5.
  expect_cursor(2, 8);
}

}  // namespace
}  // namespace runtime
