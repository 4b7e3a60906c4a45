// The graphics page frame, text at a point and the bolder lines of HIRES.

#include <gtest/gtest.h>

#include <algorithm>

#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "support/fresh_machine.hpp"

namespace {

using namespace platform::cp437::literals;
using testing_support::cells_text;
const auto start = testing_support::start_iolib;

// Lit pixels of a screen rectangle (pixel rows from the top).
int lit(int x0, int y0, int x1, int y1) {
  const platform::Video& v = platform::pc().video;
  int n = 0;
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) n += v.frame_pixel(x, y) != 0;
  return n;
}

TEST(GraphicsFrame, PrintsTheFrameAndCopiesRowFourDown) {
  for (platform::Adapter a :
       {platform::Adapter::ega, platform::Adapter::cga, platform::Adapter::hercules}) {
    start(a);
    iolib::graphik("Kurvendiskussion");
    const platform::Video& v = platform::pc().video;
    const platform::Geometry g = v.geometry();
    EXPECT_TRUE(v.graphics());
    EXPECT_EQ(cells_text(2, 1, 32), " ║   RECHNIKA : Kurvendiskussion"_cp437);
    EXPECT_EQ(cells_text(2, 67, 13), "F1 = Help   ║"_cp437);
    EXPECT_EQ(cells_text(24, 1, 3), " ╚═"_cp437);
    EXPECT_EQ(cells_text(25, 1, 3), "   ");
    // Every row from 4 to 23 shows the side line: its bars in columns 2 and 79.
    for (int row = 4; row <= 23; ++row) {
      const int top = (row - 1) * g.cell_h;
      EXPECT_GT(lit(1 * g.cell_w, top, 2 * g.cell_w - 1, top + g.cell_h - 1), 0) << row;
      EXPECT_GT(lit(78 * g.cell_w, top, 79 * g.cell_w - 1, top + g.cell_h - 1), 0) << row;
      EXPECT_EQ(lit(10 * g.cell_w, top, 70 * g.cell_w, top + g.cell_h - 1), 0) << row;
    }
    // Row 25 (or what is left below row 24) stays dark.
    EXPECT_EQ(lit(0, 24 * g.cell_h, v.width() - 1, v.height() - 1), 0);
    EXPECT_EQ(iolib::askscr(), 1);
  }
}

TEST(Plottext, CombinesTheTextByExclusiveOrAndLeavesRowOneAlone) {
  start(platform::Adapter::ega);
  iolib::graphik("T");
  platform::Video& v = platform::pc().video;
  const std::vector<std::uint8_t> row1_before(v.frame().begin(), v.frame().begin() + 640 * 14);
  const std::string record1 = cells_text(1, 1, 80);
  iolib::setscr(1);
  v.set_coords({0, 583, 0, 272});
  iolib::plottext(100, 100, "AB");
  EXPECT_EQ(std::vector<std::uint8_t>(v.frame().begin(), v.frame().begin() + 640 * 14),
            row1_before);
  EXPECT_EQ(cells_text(1, 1, 80), record1);
  // Window 1 starts at pixel column 40; y = 100 is pixel row 314 - 100 from the top.
  const int x0 = 40 + 100, y_bottom = 314 - 100;
  EXPECT_GT(lit(x0, y_bottom - 13, x0 + 15, y_bottom), 10);
  EXPECT_EQ(lit(x0 + 17, y_bottom - 13, x0 + 40, y_bottom), 0);
  // A second time the same place: the exclusive or takes the text away again.
  iolib::plottext(100, 100, "AB");
  EXPECT_EQ(lit(x0, y_bottom - 13, x0 + 15, y_bottom), 0);
  EXPECT_EQ(iolib::askscr(), 1);
  EXPECT_EQ(v.coords().right, 583);
}

// Front ends without pixels read the labels shown at points as text.
TEST(Plottext, LeavesItsTextAsALabelForFrontEndsWithoutPixels) {
  start(platform::Adapter::ega);
  iolib::graphik("T");
  platform::Video& v = platform::pc().video;
  iolib::setscr(1);
  v.set_coords({0, 583, 0, 272});
  auto labels = [&](int row) {
    std::string s;
    for (int col = 1; col <= 80; ++col)
      s += v.label(row, col).ch != 0 ? static_cast<char>(v.label(row, col).ch) : '.';
    return s;
  };
  // x 100 is pixel column 140 (cell column 18.5, so the label starts in column 19); the
  // text's bottom at y 100 is pixel row 214 from the top, its cell row 15.
  iolib::plottext(100, 100, "AB");
  const std::string row15 = labels(15);
  EXPECT_EQ(row15.substr(18, 2), "AB");
  EXPECT_EQ(std::count_if(row15.begin(), row15.end(), [](char c) { return c != '.'; }), 2);
  EXPECT_EQ(cells_text(15, 19, 2), "  ") << "the text record is left alone";
  iolib::plottext(100, 100, "AB");  // the same text again takes it away
  EXPECT_EQ(labels(15), std::string(80, '.'));
  iolib::plottext(100, 100, "AB");
  v.clear_window();
  EXPECT_EQ(labels(15), std::string(80, '.'));
  iolib::plottext(100, 100, "AB");
  v.set_mode("EGAHIRES");
  EXPECT_EQ(labels(15), std::string(80, '.'));
}

TEST(Plottext, LabelsStayWhereOnlyTheirCellsAreTouched) {
  start(platform::Adapter::ega);
  iolib::graphmode();
  platform::Video& v = platform::pc().video;
  v.set_coords({0, 639, 0, 349});
  // A label in the top row survives the later labels, which plottext prints in row 1 of
  // window 0 and takes away again with a copy of what stood there.
  iolib::plottext(8, 349 - 14 + 1, "10");
  EXPECT_EQ(v.label(1, 2).ch, '1');
  iolib::plottext(300, 100, "-1000");
  EXPECT_EQ(v.label(1, 2).ch, '1');
  EXPECT_EQ(v.label(1, 3).ch, '0');
  // A label 6 pixels above the row its cell is in stays when the pixels from that cell's
  // middle down are cleared: its glyph's centre lies above them.
  iolib::plottext(80, 349 - 168 + 6 - 13, "-1");  // glyph rows 162 .. 175 from the top
  const int row = 13;
  ASSERT_EQ(v.label(row, 11).ch, '-');
  iolib::openwindow3(0, 1, 0, 0.5);  // pixel rows 175 .. 349
  v.clear_window();
  EXPECT_EQ(v.label(row, 11).ch, '-');
  iolib::openwindow3(0, 1, 0, 0.52);
  v.clear_window();
  EXPECT_EQ(v.label(row, 11).ch, 0);
}

TEST(Highlight, WidensLinesOnlyInHires) {
  for (platform::Adapter a : {platform::Adapter::cga, platform::Adapter::ega,
                              platform::Adapter::egamono, platform::Adapter::hercules}) {
    for (int edges : {0, 1}) {
      start(a);
      iolib::graphmode();
      iolib::opencanvas(0.25, 0.75, 0.25, 0.75);
      platform::Video& v = platform::pc().video;
      v.set_coords({0, static_cast<double>(v.window_width() - 1), 0,
                    static_cast<double>(v.window_height() - 1)});
      v.line(20, 5, 20, 30);
      const std::vector<std::uint8_t> before = v.frame();
      iolib::highlight(edges);
      if (a != platform::Adapter::cga) {
        EXPECT_EQ(v.frame(), before);
        continue;
      }
      // The canvas starts at pixel column round(0.25 * 639) = 160.
      const int x = 160 + 20;
      const int top = 199 - static_cast<int>(0.75 * 199 + 0.5);
      const int y = top + (v.window_height() - 1) - 10;  // a point of the line, from the top
      EXPECT_NE(v.frame_pixel(x, y), 0);
      EXPECT_NE(v.frame_pixel(x + 1, y), 0);
      EXPECT_EQ(v.frame_pixel(x + 2, y), 0);
      const int right_edge = 160 + v.window_width() - 1;
      EXPECT_EQ(v.frame_pixel(160, y) != 0, edges == 1);
      EXPECT_EQ(v.frame_pixel(right_edge, y) != 0, edges == 1);
    }
  }
}

}  // namespace
