// The ready-made masks for value pairs, points and column vectors.

#include <gtest/gtest.h>

#include <string>

#include "input/mask.hpp"
#include "iolib/iolib.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "support/screen_snapshots.hpp"
#include "support/screen_text.hpp"

namespace {

namespace key = platform::key;
using testing_support::kInverse;
using testing_support::kNormal;
using testing_support::Snapshot;

// Plays a key script into one of the ready-made masks and checks two things: the screen at the
// first key wait and the array the call filled. page() has to run before the mask call, because it
// starts the machine with the script and draws the page the mask stands on. first() has a snapshot
// to return only once the mask has waited for a key. It shows the mask with its start values,
// before the first key takes effect.
class ReadyMask : public testing_support::FreshMachine {
 protected:
  void page(std::string_view script) {
    start(platform::Adapter::ega, script);
    iolib::text("Maske", 0);
  }
  const Snapshot& first() { return driver().waits.at(0); }
};

TEST_F(ReadyMask, GetwerteLaysOut45PairsInThreeColumns) {
  // 1 goes to (1,1), <Enter> moves to (1,2) for the 2 and on to (2,1) for the 3. <End> jumps to
  // the last field, (45,2), for the 4, and <PgUp> leaves the mask.
  page("1<Enter>2<Enter>3<End>4<PgUp>");
  runtime::NumArray value({1, 45}, {1, 2});
  // A start value in a field the script never enters: it must be shown, and still be there after
  // the call.
  value(16, 2) = -0.5;
  EXPECT_EQ(input::getwerte(value), key::pgup);
  EXPECT_EQ(first().text(7, 6, 22), " 1:        0/        0");
  // Each column holds 15 pairs in rows 7 to 21, and the columns start 24 positions apart at 6, 30
  // and 54. Pair 16 is therefore back in row 7.
  EXPECT_EQ(first().text(21, 6, 4), "15: ");
  EXPECT_EQ(first().text(7, 30, 22), "16:        0/     -0.5");
  EXPECT_EQ(first().text(21, 54, 22), "45:        0/        0");
  // Column 9 is the first position of the field for (1,1), after the three characters of " 1:".
  EXPECT_EQ(first().at(7, 9).attr, kInverse);
  EXPECT_EQ(value(1, 1), 1);
  EXPECT_EQ(value(1, 2), 2);
  EXPECT_EQ(value(2, 1), 3);
  EXPECT_EQ(value(45, 2), 4);
  EXPECT_EQ(value(16, 2), -0.5);
}

TEST_F(ReadyMask, GetwerteRefusesAnArrayOfAnotherShape) {
  page("<PgDn>");
  runtime::NumArray value({1, 44}, {1, 2});
  EXPECT_THROW(input::getwerte(value), runtime::Error);
}

TEST_F(ReadyMask, GetptsPutsPoints8OnInASecondColumnFromTheFirstRow) {
  // 1 and 2 fill point 1. <Up> wraps to the second coordinate of point 10, which is already the
  // last field, so <End> stays there. <S-Tab> then steps back to its first coordinate for the 4.
  page("1<Tab>2<Up>3<End><S-Tab>4<PgDn>");
  runtime::NumArray points({1, 10}, {1, 2});
  input::getpts(5, 10, points);
  // clang-format off
  const struct {
    // Points stand on every second row: G, the seventh, is at 5 + 6 * 2 = 17. H starts again in
    // row 5, 36 columns further right.
    int row, col;
    const char* text;
  } places[] = {
      {5, 10, "A (        0/        0)"},
      {7, 10, "B (        0/        0)"},
      {17, 10, "G (        0/        0)"},
      {5, 46, "H (        0/        0)"},
      {9, 46, "J (        0/        0)"},
  };
  // clang-format on
  for (const auto& p : places) EXPECT_EQ(first().text(p.row, p.col, 23), p.text) << p.text;
  // Row 11 is where an eleventh point would stand; the array ends at ten.
  EXPECT_EQ(first().text(11, 46, 3), "   ");
  EXPECT_EQ(points(1, 1), 1);
  EXPECT_EQ(points(1, 2), 2);
  EXPECT_EQ(points(10, 2), 3);  // up from point 1 is point 10
  EXPECT_EQ(points(10, 1), 4);
  EXPECT_EQ(testing_support::snapshot(video()).text(9, 46, 23), "J (        4/        3)");
  // Column 60 lies in the second field of J, which must lose its highlighting when the mask is
  // left.
  EXPECT_EQ(video().text().at(9, 60).attr, kNormal);
}

TEST_F(ReadyMask, GetptsWithThreeCoordinatesPutsTheThirdOneColumnLeft) {
  page("<Tab><Tab>7<PgDn>");
  runtime::NumArray points({1, 3}, {1, 3});
  points(2, 1) = 1.5;
  input::getpts(4, 20, points);
  // "A (" at 20, "/" at 32, then a column left alone, "/" at 43 and ")" at 53.
  EXPECT_EQ(first().text(4, 20, 34), "A (        0/        0 /        0)");
  EXPECT_EQ(first().text(6, 20, 12), "B (      1.5");
  EXPECT_EQ(points(1, 3), 7);
}

TEST_F(ReadyMask, GetptsRefusesMoreThan18PointsOrOtherDimensions) {
  // Each pass breaks one rule: 19 points with a valid two columns, then 3 points with four
  // columns.
  for (const runtime::Bounds columns : {runtime::Bounds{1, 2}, runtime::Bounds{1, 4}}) {
    page("<PgDn>");
    runtime::NumArray points({1, columns.upper == 2 ? 19 : 3}, columns);
    EXPECT_THROW(input::getpts(4, 10, points), runtime::Error);
  }
}

TEST_F(ReadyMask, GetvekShowsVectorsInFramesWithTheirLabels) {
  // <Down> goes to the next component of the same vector, <Tab> from there to the same component
  // of the next one: after (3,1) comes (3,2).
  page("1<Down>2<Down>3<Tab>-4<PgDn>");
  runtime::NumArray value({1, 3}, {1, 2});
  // The screen column of each frame's left edge, one entry per vector.
  runtime::NumArray columns({1, 2});
  columns(1) = 20;
  columns(2) = 50;
  // Upper labels stand beside the first component and lower ones beside the second. They end
  // directly before the frame: "a =" fills columns 17 to 19 for the frame at 20.
  runtime::StrArray upper({1, 2});
  runtime::StrArray lower({1, 2});
  upper(1) = "a =";
  upper(2) = "Vektor b";
  lower(2) = "=";
  value(2, 2) = 2.5;
  input::getvek(value, columns, upper, lower);
  EXPECT_EQ(first().text(7, 20, 11), "┌         ┐");
  EXPECT_EQ(first().text(8, 16, 15), " a =│        0│");
  EXPECT_EQ(first().text(8, 41, 20), " Vektor b│        0│");
  EXPECT_EQ(first().text(9, 48, 13), " =│      2.5│");
  EXPECT_EQ(first().text(10, 50, 11), "│        0│");
  EXPECT_EQ(first().text(11, 20, 11), "└         ┘");
  EXPECT_EQ(first().at(8, 21).attr, kInverse);
  EXPECT_EQ(value(1, 1), 1);
  EXPECT_EQ(value(2, 1), 2);
  EXPECT_EQ(value(3, 1), 3);
  EXPECT_EQ(value(3, 2), -4);
  EXPECT_EQ(value(2, 2), 2.5);
}

TEST_F(ReadyMask, GetvekRefusesLabelsThatDoNotMatchTheVectors) {
  page("<PgDn>");
  runtime::NumArray value({1, 3}, {1, 2});
  runtime::NumArray columns({1, 2});
  runtime::StrArray labels({1, 2});
  // One label for two vectors, while the upper labels have the right count.
  runtime::StrArray short_labels({1, 1});
  EXPECT_THROW(input::getvek(value, columns, labels, short_labels), runtime::Error);
}

}  // namespace
