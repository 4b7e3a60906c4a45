// Saving and restoring text-screen rectangles.

#include <gtest/gtest.h>

#include "iolib/iolib.hpp"
#include "platform/machine.hpp"

namespace {

// Paints a known pattern on the emulated 80 x 25 text screen, then runs iolib's block calls over
// it and compares the resulting bytes or cells. Rectangles are asked for as columns before rows,
// while the screen itself is addressed row first. The tests that save and redraw take a copy of
// the cells before clearing, since the pattern is gone afterwards.
class TextBlocks : public ::testing::Test {
 protected:
  void SetUp() override {
    // The reset comes before the painting, so that each test starts from the same machine whatever
    // the previous one left. Row 1, column 1 gets (7 + 1) % 26 = 8, an 'I' with attribute 1. No
    // cell is a blank or has attribute 0.
    platform::reset_pc(platform::Adapter::ega);
    // Every cell distinct: character from the position, attribute from the row.
    for (int r = 1; r <= 25; ++r)
      for (int c = 1; c <= 80; ++c)
        screen().put(
            r, c,
            {static_cast<std::uint8_t>('A' + (r * 7 + c) % 26), static_cast<std::uint8_t>(r)});
  }
  static platform::TextScreen& screen() { return platform::pc().video.text(); }
};

int block_size(int col1, int col2, int row1, int row2) {
  int mode = 0;
  std::string unused;
  // Mode 0 asks for the size, which comes back through the same variable; the save tests below
  // pass -1 instead.
  iolib::textmove(mode, col1, col2, row1, row2, unused);
  return mode;
}

TEST_F(TextBlocks, SizeAndClampingOfTheRectangle) {
  struct Case {
    int col1, col2, row1, row2, size;
  };
  // clang-format off
  const Case cases[] = {
      {1, 80, 1, 25, 80 * 25 * 2 + 8},
      {10, 20, 5, 7, 11 * 3 * 2 + 8},
      {20, 10, 7, 5, 11 * 3 * 2 + 8},  // corners in any order
      {0, 100, 0, 30, 80 * 25 * 2 + 8},  // rows 0 and 30 act as 1 and 25
      {5, 5, 3, 3, 10},
      {-4, -9, 40, 26, 2 + 8},           // both clamp to the same cell
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(block_size(c.col1, c.col2, c.row1, c.row2), c.size);
}

TEST_F(TextBlocks, SaveWritesHeaderAndCellsAndKeepsBytesFourToSeven) {
  std::string block(8 + 2 * 3 * 2, 'x');
  int mode = -1;
  iolib::textmove(mode, 11, 12, 4, 6, block);
  // Row count, then column count, each as two bytes with the high one first. The explicit length 4
  // keeps the literal from ending at its first zero byte.
  EXPECT_EQ(block.substr(0, 4), std::string("\0\3\0\2", 4));
  EXPECT_EQ(block.substr(4, 4), "xxxx");
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) {
      const platform::Cell cell = screen().at(4 + r, 11 + c);
      // Two bytes a cell, row by row after the 8-byte header: r = 1, c = 1 lies at 8 + (2 + 1) * 2
      // = 14.
      const std::size_t at = 8 + static_cast<std::size_t>((r * 2 + c) * 2);
      EXPECT_EQ(static_cast<std::uint8_t>(block[at]), cell.ch);
      EXPECT_EQ(static_cast<std::uint8_t>(block[at + 1]), cell.attr);
    }
}

TEST_F(TextBlocks, SaveIntoAShortBlockLeavesItUnchanged) {
  // One byte less than the 20 the rectangle needs.
  std::string block(8 + 2 * 3 * 2 - 1, 'x');
  const std::string before = block;
  int mode = -1;
  iolib::textmove(mode, 11, 12, 4, 6, block);
  EXPECT_EQ(block, before);
}

TEST_F(TextBlocks, KeepWithReversedCornersSavesTheSameRectangle) {
  EXPECT_EQ(iolib::textkeep(10, 30, 3, 9), iolib::textkeep(30, 10, 9, 3));
}

TEST_F(TextBlocks, KeepAndShowAtTheSameCornerRestoresCellForCell) {
  const auto before = screen().cells();
  const std::string block = iolib::textkeep(5, 60, 2, 20);
  screen().clear(0x4F);
  iolib::textshow(block, 5, 2);
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c) {
      const bool inside = r >= 2 && r <= 20 && c >= 5 && c <= 60;
      // Row 2, column 5 is element 1 * 80 + 4 = 84 of the copy.
      const platform::Cell expect = inside ? before[static_cast<std::size_t>((r - 1) * 80 + c - 1)]
                                           : platform::Cell{' ', 0x4F};
      ASSERT_EQ(screen().at(r, c), expect) << r << "," << c;
    }
}

TEST_F(TextBlocks, ShowIsClippedAtTheRightAndBottomEdges) {
  const std::string block = iolib::textkeep(1, 40, 1, 10);  // 10 rows x 40 columns
  const auto before = screen().cells();
  screen().clear(0);
  iolib::textshow(block, 60, 20);
  int written = 0;
  for (int r = 1; r <= 25; ++r)
    for (int c = 1; c <= 80; ++c)
      if (screen().at(r, c) != platform::Cell{' ', 0}) ++written;
  // Rows 20 to 25 and columns 60 to 80 remain of the block.
  EXPECT_EQ(written, 6 * 21);
  // The cells cut off on the right are skipped in the block: row 21 shows row 2.
  for (int c = 0; c < 21; ++c)
    EXPECT_EQ(screen().at(21, 60 + c), before[static_cast<std::size_t>(80 + c)]) << c;
}

TEST_F(TextBlocks, ShowOfABlockWithoutCellsWritesNothing) {
  const auto before = screen().cells();
  iolib::textshow(std::string(), 1, 1);
  iolib::textshow(std::string(5, '\0'), 1, 1);
  EXPECT_EQ(screen().cells(), before);
}

TEST_F(TextBlocks, AttrprintWritesToTheRightAndDropsWhatPassesTheEdge) {
  iolib::attrprint(3, 78, "abcdef", 0x1E);
  EXPECT_EQ(screen().at(3, 78), (platform::Cell{'a', 0x1E}));
  EXPECT_EQ(screen().at(3, 80), (platform::Cell{'c', 0x1E}));
  EXPECT_NE(screen().at(4, 1).ch, 'd');                   // no wrapping
  EXPECT_EQ(platform::pc().video.bios_cursor_col(), 80);  // left on the last character written
  // Taken after the first print, so the comparison covers just the empty text and the rows 26 and
  // 0.
  const auto before = screen().cells();
  iolib::attrprint(5, 5, "", 0x70);
  iolib::attrprint(26, 5, "xyz", 0x70);
  iolib::attrprint(0, 5, "xyz", 0x70);
  EXPECT_EQ(screen().cells(), before);
}

}  // namespace
