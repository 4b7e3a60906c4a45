// Term texts and their output: polynom_s, linkomb_s, putpolynom, putterm; and sort.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "iolib/number_format.hpp"
#include "platform/machine.hpp"
#include "runtime/array.hpp"
#include "runtime/error.hpp"

namespace {

// The index in a is the power, so {0.5, -2, 0, 1} reads from the constant upwards while the text
// runs downwards. A leading minus keeps the blanks it has between terms, hence the blank at the
// start of " - 3".
TEST(Polynom, HighestPowerFirst) {
  struct Case {
    std::vector<double> a;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {{0.5, -2, 0, 1}, "x^3 - 2x + 0.5"},
      {{0, 0, 0}, "0"},
      {{}, "0"},
      {{0, 0, -1}, " - 1x^2"},  // only +1 is left out
      {{-1, 1}, "x - 1"},
      {{1}, "1"},               // a constant 1 is written
      {{-3}, " - 3"},
      {{0, 1}, "x"},
      {{1.23456, 0, 2}, "2x^2 + 1.2346"},
      {{0, 0.5}, "0.5x"},
      {{0.00004, 1}, "x + 0"},  // rounded to four decimals after the zero test
      {{1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 12.5}, "12.5x^11 + 1"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(iolib::polynom_s(c.a), c.text) << c.text;
}

TEST(Polynom, FromAnArrayFromZero) {
  runtime::NumArray a(runtime::Bounds{0, 2});
  a(0) = 1;
  // a(1) is not set, and the expected text has no x term, so this also relies on a new array
  // holding zeros.
  a(2) = -1;
  EXPECT_EQ(iolib::polynom_s(a), " - 1x^2 + 1");
  // With bounds from 1 there is no element for the constant term, and the call must throw rather
  // than shift the powers.
  runtime::NumArray from_one(runtime::Bounds{1, 2});
  EXPECT_THROW((void)iolib::polynom_s(from_one), runtime::Error);
}

// Differs from polynom_s in two ways: a factor of -1 is left out as well, giving " - x" and not "
// - 1x", and fractions have no zero before the point, as in .25z.
TEST(Linkomb, ZeroTermsLeftOutOnesNotWritten) {
  struct Case {
    double a, b, c;
    const char* text;
  };
  // clang-format off
  const Case cases[] = {
      {2, -1, 3, "2x - y + 3z"},
      {-1, 0, 1, " - x + z"},
      {0, 0, 5, "5z"},
      {0, -2, 0, " - 2y"},
      {1.5, 0, -0.25, "1.5x - .25z"},
      {0, 0, 0, "0"},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(iolib::linkomb_s(c.a, "x", c.b, "y", c.c, "z"), c.text);
  EXPECT_EQ(iolib::linkomb_s(-1, "a", 0, "b", 1, "c"), " - a + c");
}

// A window of 20 columns on the whole screen, so that a line has room for
// 20 - column characters.
class PutTerm : public ::testing::Test {
 protected:
  void SetUp() override {
    // A new machine for each test, so that cursor, margin and screen contents do not carry over
    // from the one before.
    platform::reset_pc(platform::Adapter::ega);
    video().set_margin(0, 20);
  }
  static platform::Video& video() { return platform::pc().video; }
  static std::string row(int r) {
    std::string s;
    for (int c = 1; c <= 20; ++c) s += static_cast<char>(video().text().at(r, c).ch);
    while (!s.empty() && s.back() == ' ') s.pop_back();
    return s;
  }
};

// From column 5 there is room for 15 characters. "x^5 + 2x^4 - 3x^3" needs 17, so the line ends
// before the minus in place 12. The rest starts in column 5 again; its 14 characters end in column
// 18 and leave the cursor in 19.
TEST_F(PutTerm, PolynomialBrokenBeforeTheLastSignThatFits) {
  video().set_cursor(3, 5);
  iolib::putpolynom("x^5 + 2x^4 - 3x^3 + x - 7");
  EXPECT_EQ(row(3), "    x^5 + 2x^4");
  EXPECT_EQ(row(4), "    - 3x^3 + x - 7");
  EXPECT_EQ(video().cursor_row(), 4);
  EXPECT_EQ(video().cursor_col(), 19);
}

TEST_F(PutTerm, ShortTextOnOneLine) {
  video().set_cursor(2, 1);
  iolib::putpolynom("x^2 - 1");
  EXPECT_EQ(row(2), "x^2 - 1");
  EXPECT_EQ(video().cursor_col(), 8);
}

TEST_F(PutTerm, ManyLines) {
  video().set_cursor(1, 11);  // room for 9
  // "x^4 + x^3" would fit the 9 places exactly, yet the line ends after x^4: the break goes before
  // the last sign inside the room, the plus in place 5, and the next sign is in place 11.
  iolib::putpolynom("x^4 + x^3 + x^2 + x + 1");
  EXPECT_EQ(row(1), "          x^4");
  EXPECT_EQ(row(2), "          + x^3");
  EXPECT_EQ(row(3), "          + x^2");
  EXPECT_EQ(row(4), "          + x + 1");
}

TEST_F(PutTerm, TermBrokenAtOperatorsAndBrackets) {
  video().set_cursor(3, 5);
  // The plus is in place 14 of 15, so the break goes before it and the operator opens the next
  // line.
  iolib::putterm("sin(x)*cos(x)+x^2");
  EXPECT_EQ(row(3), "    sin(x)*cos(x)");
  EXPECT_EQ(row(4), "    +x^2");
}

TEST_F(PutTerm, WithoutABreakCharacterTheLineIsCut) {
  video().set_cursor(1, 5);
  iolib::putterm("abcdefghijklmnopqrstuvwxyz");
  EXPECT_EQ(row(1), "    abcdefghijklmno");
  EXPECT_EQ(row(2), "    pqrstuvwxyz");
  // A sign only in the first place must not stall the output.
  video().set_cursor(5, 5);
  // Breaking before the leading minus would print an empty piece and leave the same text over
  // again. The line is cut after 15 characters instead, and 6 remain.
  iolib::putpolynom("-aaaaaaaaaaaaaaaaaaaa");
  EXPECT_EQ(row(5), "    -aaaaaaaaaaaaaa");
  EXPECT_EQ(row(6), "    aaaaaa");
}

TEST_F(PutTerm, TheLastRowScrolls) {
  video().set_cursor(25, 5);
  iolib::putpolynom("x^5 + 2x^4 - 3x^3 + x - 7");
  EXPECT_EQ(row(24), "    x^5 + 2x^4");
  EXPECT_EQ(row(25), "    - 3x^3 + x - 7");
}

TEST_F(PutTerm, CursorPastTheMarginStartsOnTheNextRow) {
  video().set_cursor(2, 1);
  // Twenty characters fill row 2 up to the margin. The text then starts in column 1 of row 3 with
  // room for 19, and the plus in exactly place 19 still counts as a break.
  for (int i = 0; i < 20; ++i) video().put_char('=');
  iolib::putpolynom("x^5 + 2x^4 - 3x^3 + x - 7");
  EXPECT_EQ(row(3), "x^5 + 2x^4 - 3x^3");
  EXPECT_EQ(row(4), "+ x - 7");
}

TEST(PutTermInAWindow, ColumnsCountInTheWindow) {
  platform::reset_pc(platform::Adapter::ega);
  platform::Video& video = platform::pc().video;
  video.open_window(3, platform::Region{0.5, 0.75, 0.5, 1.0});
  ASSERT_TRUE(video.select_window(3));
  ASSERT_EQ(video.line_width(), 20);
  video.set_cursor(1, 1);
  const int top = video.cursor_screen_row();
  const int left = video.cursor_screen_col();
  // If the window began in screen column 1, window and screen columns would be equal and the
  // checks below could not tell them apart.
  ASSERT_GT(left, 1);

  video.set_cursor(2, 5);
  iolib::putpolynom("x^5 + 2x^4 - 3x^3 + x - 7");
  // Reads the record of the whole screen, so positions are the window's top left corner plus the
  // offset inside the window.
  const auto screen_text = [&](int row, int col, int n) {
    std::string s;
    for (int c = col; c < col + n; ++c) s += static_cast<char>(video.text().at(row, c).ch);
    return s;
  };
  EXPECT_EQ(screen_text(top + 1, left + 4, 11), "x^5 + 2x^4 ");
  EXPECT_EQ(screen_text(top + 2, left + 4, 14), "- 3x^3 + x - 7");
  EXPECT_EQ(screen_text(top + 2, left, 4), "    ");
}

TEST(Sort, AscendingInPlace) {
  runtime::NumArray a(runtime::Bounds{1, 6});
  const double values[] = {3, -1, 2.5, 0, -1, 10};
  for (int i = 1; i <= 6; ++i) a(i) = values[i - 1];
  iolib::sort(a);
  const std::vector<double> sorted = {-1, -1, 0, 2.5, 3, 10};
  EXPECT_EQ(a.elements(), sorted);

  // Elements 1 .. n only: an element 0 stays where it is.
  runtime::NumArray b(runtime::Bounds{0, 3});
  // The largest value, so sorting element 0 along with the others would move it to the end.
  b(0) = 9;
  b(1) = 3;
  b(2) = 1;
  b(3) = 2;
  iolib::sort(b);
  EXPECT_EQ(b.elements(), (std::vector<double>{9, 1, 2, 3}));

  // A plain vector is sorted from its index 0, unlike the array above.
  std::vector<double> v = {2, 1};
  iolib::sort(v);
  EXPECT_EQ(v, (std::vector<double>{1, 2}));
}

}  // namespace
