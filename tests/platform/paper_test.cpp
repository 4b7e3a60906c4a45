// The printer's paper read back from ESC/P bytes: where lines, bit images and characters
// land, and a stream of any bytes giving a sheet of bounded size.

#include "platform/paper.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::PrinterModel;

platform::Paper sheet(const std::string& bytes, PrinterModel model) {
  const std::vector<std::uint8_t> b(bytes.begin(), bytes.end());
  return platform::read_paper(b, model);
}

// The columns with ink in pixel row y.
std::vector<int> inked_columns(const platform::Paper& p, int y) {
  std::vector<int> xs;
  for (int x = 0; x < p.width; ++x)
    if (p.at(x, y)) xs.push_back(x);
  return xs;
}

TEST(Paper, JustificationPlacesABitImageLineOnTheEightInchLine) {
  // One 8-dot column of mode 4 (80 an inch, 9 needles): the sheet is 640 pixels wide.
  struct Case {
    const char* name;
    std::string justify;
    int x;
  };
  const Case cases[] = {
      {"left", "", 0},
      {"centre",
       std::string("\x1B"
                   "a\x01",
                   3),
       319},
      {"right",
       std::string("\x1B"
                   "a\x02",
                   3),
       639},
  };
  for (const Case& c : cases) {
    const platform::Paper p =
        sheet(c.justify + std::string("\x1B*\x04\x01\x00\x80\r\n", 8), PrinterModel::nine_needles);
    EXPECT_EQ(p.width, 640) << c.name;
    EXPECT_EQ(inked_columns(p, 0), (std::vector<int>{c.x})) << c.name;
  }
}

TEST(Paper, AFullLineWrapsBeforeTheColumnThatNoLongerFits) {
  // 641 columns of one dot at the top, at 80 an inch after ESC 3 24 (8 dots a line).
  std::string b(
      "\x1B"
      "3\x18\x1B*\x04\x81\x02",
      8);
  b += std::string(641, '\x80');
  const platform::Paper p = sheet(b, PrinterModel::nine_needles);
  EXPECT_EQ(inked_columns(p, 0).size(), 640u);
  EXPECT_EQ(inked_columns(p, 8), (std::vector<int>{0}));
}

TEST(Paper, TwentyFourNeedleLineFeedsAndDotsAreOne180thOfAnInch) {
  // ESC 3 n is n/180 inch; a column of mode 38 is 3 bytes, top dot first, two pixels wide.
  const std::string feed(
      "\x1B"
      "3\x14\n",
      4);
  const std::string column("\x1B*\x26\x01\x00\x80\x00\x01", 8);
  const platform::Paper p = sheet(feed + column, PrinterModel::twentyfour_needles);
  EXPECT_EQ(p.dpi_x, 180);
  EXPECT_EQ(inked_columns(p, 20), (std::vector<int>{0, 1}));
  EXPECT_EQ(inked_columns(p, 43), (std::vector<int>{0, 1}));
  EXPECT_TRUE(inked_columns(p, 21).empty());
}

TEST(Paper, AnEndlessFeedOrABrokenCommandStaysBounded) {
  EXPECT_EQ(sheet(std::string(200000, '\n'), PrinterModel::twentyfour_needles).height,
            platform::kPaperMaxRows);
  for (const char* cut : {"\x1B", "\x1B*", "\x1B*\x27\x10", "\x1B*\x27\xFF\xFF\x01"}) {
    const platform::Paper p = sheet(cut, PrinterModel::nine_needles);
    EXPECT_GE(p.height, 1) << cut;
  }
}

}  // namespace
