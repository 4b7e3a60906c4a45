// Graphics pages as Unicode: the printed text as text, the drawing as braille dots,
// compared with a reviewed reference text.

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "frontend/terminal/unicode_graphics.hpp"
#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

namespace frontend::terminal {
namespace {

// A 640 x 350 EGA page drawn by hand, so that the test does not depend on the drawing
// routines: a white frame round the page, grey axes, a yellow line rising to the right,
// a blue filled box, and text printed at cells (with stray pixels under it, which the
// text must hide).
struct TestDrawing {
  GraphicsPage page;
  platform::TextScreen record;

  TestDrawing() {
    IndexedImage& im = page.image;
    im.width = 640;
    im.height = 350;
    im.pixels.assign(640 * 350, 0);
    for (std::size_t i = 0; i < 16; ++i) im.colours[i] = platform::ega_palette()[i];
    auto set = [&](int x, int y, std::uint8_t c) {
      im.pixels[static_cast<std::size_t>(y * 640 + x)] = c;
    };
    for (int x = 0; x < 640; ++x) {
      set(x, 175, 7);
      set(x, 0, 15);
      set(x, 349, 15);
    }
    for (int y = 0; y < 350; ++y) {
      set(320, y, 7);
      set(0, y, 15);
      set(639, y, 15);
    }
    for (int x = 40; x <= 600; ++x) set(x, 320 - (x - 40) * 290 / 560, 14);
    for (int y = 252; y < 294; ++y)
      for (int x = 480; x < 560; ++x) set(x, y, 1);
    for (int x = 16; x < 88; ++x) set(x, 20, 12);  // under the text: hidden by it
    const std::string label = platform::cp437::from_utf8("f(x) = ½x");
    for (std::size_t i = 0; i < label.size(); ++i)
      record.put(2, 3 + static_cast<int>(i), {static_cast<std::uint8_t>(label[i]), 0x0E});
    record.put(13, 42, {'x', 0x07});
  }
};

std::string as_text(const CellGrid& grid) {
  std::string out;
  for (int row = 0; row < platform::kRows; ++row) {
    for (int col = 0; col < platform::kColumns; ++col)
      platform::cp437::append_utf8(out, grid[static_cast<std::size_t>(row * 80 + col)].ch);
    out += '\n';
  }
  return out;
}

std::string read_file(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(TerminalUnicodeGraphics, MatchesTheReviewedReference) {
  TestDrawing d;
  CellGrid grid;
  compose_unicode_graphics(d.page, d.record, platform::Adapter::ega, grid);
  const std::string actual = as_text(grid);
  const std::string reference =
      read_file(std::string(RECHNIKA_TEST_DATA) + "/terminal_braille.txt");
  if (actual != reference) {
    const std::string path = ::testing::TempDir() + "terminal_braille.actual.txt";
    std::ofstream(path, std::ios::binary) << actual;
    ADD_FAILURE() << "differs from tests/data/terminal_braille.txt; this run's text is in " << path;
  }
}

TEST(TerminalUnicodeGraphics, CellsTakeTheDrawingsColours) {
  TestDrawing d;
  CellGrid grid;
  compose_unicode_graphics(d.page, d.record, platform::Adapter::ega, grid);
  const auto& p = platform::ega_palette();
  // Printed text: its attribute's colours, over the stray pixels.
  const TermCell& label = cell_at(grid, 1, 2);
  EXPECT_EQ(label.ch, U'f');
  EXPECT_EQ(label.fg, p[14]);
  EXPECT_EQ(label.bg, p[0]);
  EXPECT_EQ(cell_at(grid, 1, 9).ch, U'½');
  // The frame's top edge: the top dot row of both columns, in white on black.
  const TermCell& top = cell_at(grid, 0, 30);
  EXPECT_EQ(top.ch, U'\u2809');
  EXPECT_EQ(top.fg, p[15]);
  EXPECT_EQ(top.bg, p[0]);
  // The left edge: the left dot column.
  EXPECT_EQ(cell_at(grid, 5, 0).ch, U'\u2847');
  // Inside the filled box: no dots, the box's colour as paper.
  const TermCell& inside = cell_at(grid, 19, 64);
  EXPECT_EQ(inside.ch, U' ');
  EXPECT_EQ(inside.bg, p[1]);
  // On the rising line: dots in yellow.
  const TermCell& on_line = cell_at(grid, 320 / 14, 40 / 8);
  EXPECT_GE(on_line.ch, U'\u2801');
  EXPECT_LE(on_line.ch, U'\u28FF');
  EXPECT_EQ(on_line.fg, p[14]);
  // Empty paper.
  EXPECT_EQ(cell_at(grid, 20, 30).ch, U' ');
  EXPECT_EQ(cell_at(grid, 20, 30).bg, p[0]);
}

// The same through the machine: a page the program drew and printed on.
TEST(TerminalUnicodeGraphics, ShowsAVideoPage) {
  platform::Machine& pc = platform::reset_pc(platform::Adapter::ega);
  pc.video.set_mode("EGAHIRES");
  ASSERT_TRUE(pc.video.graphics());
  pc.video.line(0.0, 0.5, 1.0, 0.5);
  pc.video.set_cursor(1, 1);
  for (char c : std::string("y-Achse")) pc.video.put_char(static_cast<std::uint8_t>(c));
  CellGrid grid;
  compose_unicode_graphics(page_of(pc.video), pc.video.text(), pc.video.adapter(), grid);
  EXPECT_EQ(cell_at(grid, 0, 0).ch, U'y');
  EXPECT_EQ(cell_at(grid, 0, 6).ch, U'e');
  int dotted = 0;
  for (int col = 0; col < 80; ++col) {
    char32_t ch = cell_at(grid, 12, col).ch;
    if (ch > U'\u2800' && ch <= U'\u28FF') ++dotted;
  }
  EXPECT_EQ(dotted, 80) << "the line across the middle row";
}

// Dotted lines (a pixel every four, one to a dot) stay dotted instead of turning into
// solid rows of dots that bury a drawing under its grid; solid and dashed lines keep
// every dot, and a dotted line still shows.
TEST(TerminalUnicodeGraphics, DottedLinesStayDottedBesideSolidOnes) {
  struct Case {
    const char* name;
    int period;    // a pixel every `period` pixels along row 100; 1 is solid
    int run;       // of so many pixels
    bool thinned;  // lone pixels: about every third dot they touch is lit
  };
  const Case cases[] = {
      {"solid", 1, 1, false},
      {"dashed", 10, 4, false},
      {"dotted", 4, 1, true},
  };
  for (const Case& c : cases) {
    GraphicsPage page;
    IndexedImage& im = page.image;
    im.width = 640, im.height = 350;
    im.pixels.assign(640 * 350, 0);
    for (std::size_t i = 0; i < 16; ++i) im.colours[i] = platform::ega_palette()[i];
    for (int x = 0; x < 640; ++x)
      if (x % c.period < c.run) im.pixels[static_cast<std::size_t>(100 * 640 + x)] = 15;
    CellGrid grid;
    compose_unicode_graphics(page, platform::TextScreen(), platform::Adapter::ega, grid);
    // Pixel row 100 lies in cell row 7 (98 .. 111), dot row 0 (98 .. 101): bits 0x01, 0x08.
    int touched = 0;  // dots 4 pixels wide with a pixel of the line
    for (int d = 0; d < 160; ++d) {
      bool any = false;
      for (int x = 4 * d; x < 4 * d + 4; ++x) any = any || x % c.period < c.run;
      touched += any;
    }
    int dots = 0;
    for (int col = 0; col < 80; ++col) {
      const char32_t ch = cell_at(grid, 7, col).ch;
      if (ch == U' ') continue;
      const unsigned bits = static_cast<unsigned>(ch - 0x2800);
      dots += ((bits & 0x01) != 0) + ((bits & 0x08) != 0);
      EXPECT_EQ(bits & ~0x09u, 0u) << c.name << " " << col;
    }
    if (c.thinned) {
      EXPECT_GE(dots, touched / 4) << c.name;
      EXPECT_LE(dots, touched / 2) << c.name;
    } else {
      EXPECT_EQ(dots, touched) << c.name;
    }
  }
}

TEST(TerminalUnicodeGraphics, ALabelAcrossCellsShowsAsItsCharactersAlone) {
  // An axis label put at a point half a cell off the grid: its glyphs reach into the
  // cells beside and below its own, which show no dots of it; a line nearby keeps its dots.
  platform::reset_pc(platform::Adapter::ega);
  iolib::initialize();
  iolib::init();
  iolib::graphmode();
  platform::Video& v = platform::pc().video;
  v.set_coords({0, 639, 0, 349});
  iolib::plottext(8 * 10 + 4, 349 - 14 * 6 - 7, "-10");
  v.lift_pen();
  v.draw_to(0, 100);
  v.draw_and_lift(639, 100);
  CellGrid grid;
  compose_unicode_page(v, grid);
  std::string around;
  int label_row = -1;
  for (int row = 4; row <= 8; ++row)
    for (int col = 9; col <= 15; ++col) {
      const char32_t ch = cell_at(grid, row, col).ch;
      if (ch == U'-') label_row = row;
      if (ch >= 0x2800 && ch <= 0x28FF)
        around += "dots at " + std::to_string(row) + "," + std::to_string(col) + " ";
    }
  ASSERT_GE(label_row, 0);
  EXPECT_EQ(around, "");
  std::string text;
  for (int col = 9; col <= 15; ++col)
    platform::cp437::append_utf8(text, cell_at(grid, label_row, col).ch);
  EXPECT_NE(text.find("-10"), std::string::npos) << text;
  const int line_row = (349 - 100) / 14;
  EXPECT_NE(cell_at(grid, line_row, 40).ch, U' ');
}

}  // namespace
}  // namespace frontend::terminal
