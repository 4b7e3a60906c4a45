/*
 * Checks the path from screen state to picture: attribute bytes and frame indices become RGB
 * colours, render_screen turns a Video into an Image, and write_png stores it. Most tests call
 * reset_pc to start from a fresh machine with the chosen adapter, fill its text record or frame,
 * then compare single pixels of the rendered image. Text rows and columns count from 1 and image
 * pixels from 0, so the tests subtract 1 before multiplying by the cell size. Two whole text pages
 * are also compared with stored PNG images.
 */
#include "platform/render.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/font.hpp"
#include "platform/machine.hpp"
#include "support/png_read.hpp"
#include "support/reference_image.hpp"

namespace platform {
namespace {

// These six colours are palette entries 0, 1, 4, 7, 14 and 15 written out by hand, so the tests
// that use them don't depend on ega_palette being right.
constexpr Rgb kBlack{0, 0, 0};
constexpr Rgb kBlue{0, 0, 0xAA};
constexpr Rgb kRed{0xAA, 0, 0};
constexpr Rgb kGrey{0xAA, 0xAA, 0xAA};
constexpr Rgb kYellow{0xFF, 0xFF, 0x55};
constexpr Rgb kWhite{0xFF, 0xFF, 0xFF};

// Comparing these strings instead of Rgb values makes a failed check print colours as hex. The
// text takes 7 characters and a terminator, so it fits the buffer.
std::string show(Rgb c) {
  char buf[16];
  std::snprintf(buf, sizeof buf, "#%02X%02X%02X", c.r, c.g, c.b);
  return buf;
}

// Writes straight into the text record, one cell per byte, without the cursor or a window. Nothing
// here wraps at the right edge, so the caller must keep the string within the row.
void put_text(Video& video, int row, int col, std::string_view cp437, std::uint8_t attr) {
  // Where char is signed, a byte such as 0xC4 would be negative; the cast restores 196.
  for (char ch : cp437) video.text().put(row, col++, Cell{static_cast<std::uint8_t>(ch), attr});
}

// The IRGB rule of the colour monitors, with colour 6 darkened to brown.
TEST(RenderPalette, FollowsTheIrgbRuleWithBrown) {
  for (int i = 0; i < 16; ++i) {
    // Bits 2, 1 and 0 switch red, green and blue on at 0xAA, and bit 3 adds 0x55 to all three.
    // Colour 12 (binary 1100) thus becomes FF, 55, 55.
    const auto level = [i](int bit) {
      return static_cast<std::uint8_t>(((i >> bit) & 1) * 0xAA + ((i >> 3) & 1) * 0x55);
    };
    Rgb expected{level(2), level(1), level(0)};
    // By the plain rule colour 6 would be AA, AA, 00, a dark yellow; the lower green makes it
    // brown.
    if (i == 6) expected.g = 0x55;
    EXPECT_EQ(show(ega_palette()[static_cast<std::size_t>(i)]), show(expected)) << "colour " << i;
  }
}

struct LookCase {
  Adapter adapter;
  // An int, so that the failure messages print a number; a std::uint8_t would be streamed as a
  // character.
  int attr;
  Rgb fg;
  Rgb bg;
  bool underline;
};

TEST(RenderAttributes, LookOnEveryAdapter) {
  // clang-format off
  const LookCase cases[] = {
      // Colour: low nibble ink, bits 4-6 paper, bit 7 (blink) ignored.
      {Adapter::ega, 0x1E, kYellow, kBlue, false},
      {Adapter::ega, 0x9E, kYellow, kBlue, false},
      {Adapter::ega, 0x70, kBlack, kGrey, false},
      {Adapter::ega, 0x04, kRed, kBlack, false},
      {Adapter::ega, 0xF4, kRed, kGrey, false},
      {Adapter::ega, 0x01, kBlue, kBlack, false},
      {Adapter::cga, 0x1E, kYellow, kBlue, false},
      {Adapter::cga, 0x01, kBlue, kBlack, false},
      {Adapter::cga, 0x00, kBlack, kBlack, false},
  };
  // clang-format on
  for (const LookCase& c : cases) {
    // 0xF4 shows both halves of the rule: ink 4 is red, and paper 15 loses its blink bit and
    // becomes 7, which is grey and not white.
    const CellLook look = attribute_look(c.adapter, static_cast<std::uint8_t>(c.attr));
    EXPECT_EQ(show(look.fg), show(c.fg)) << adapter_name(c.adapter) << " attr " << c.attr;
    EXPECT_EQ(show(look.bg), show(c.bg)) << adapter_name(c.adapter) << " attr " << c.attr;
    EXPECT_EQ(look.underline, c.underline) << adapter_name(c.adapter) << " attr " << c.attr;
  }
}

TEST(RenderAttributes, MonochromeAdaptersShareOneRule) {
  // clang-format off
  const LookCase cases[] = {
      {Adapter::hercules, 7, kGrey, kBlack, false},     // normal
      {Adapter::hercules, 4, kGrey, kBlack, false},     // any other colour is normal
      {Adapter::hercules, 0x1E, kWhite, kBlack, false},  // paper bits mean nothing
      {Adapter::hercules, 15, kWhite, kBlack, false},   // bright
      {Adapter::hercules, 1, kGrey, kBlack, true},      // underlined
      {Adapter::hercules, 9, kWhite, kBlack, true},     // bright underlined
      {Adapter::hercules, 0x81, kGrey, kBlack, true},
      {Adapter::hercules, 112, kBlack, kGrey, false},   // inverse
      {Adapter::hercules, 240, kBlack, kGrey, false},   // inverse, blink bit ignored
      {Adapter::hercules, 0, kBlack, kBlack, false},    // invisible
      {Adapter::hercules, 8, kBlack, kBlack, false},
      {Adapter::hercules, 128, kBlack, kBlack, false},
      {Adapter::hercules, 136, kBlack, kBlack, false},
  };
  // clang-format on
  for (Adapter adapter : {Adapter::hercules, Adapter::egamono}) {
    // The table holds for both adapters unchanged. Without bits 3 and 7, the values 0, 8, 128 and
    // 136 all leave 0 (invisible), 112 and 240 leave 0x70 (inverse), and 1, 9 and 0x81 leave 1
    // (underlined).
    for (const LookCase& c : cases) {
      const CellLook look = attribute_look(adapter, static_cast<std::uint8_t>(c.attr));
      EXPECT_EQ(show(look.fg), show(c.fg)) << adapter_name(adapter) << " attr " << c.attr;
      EXPECT_EQ(show(look.bg), show(c.bg)) << adapter_name(adapter) << " attr " << c.attr;
      EXPECT_EQ(look.underline, c.underline) << adapter_name(adapter) << " attr " << c.attr;
    }
  }
}

struct PixelCase {
  Adapter adapter;
  std::string_view mode;
  int index;
  Rgb shown;
};

TEST(RenderPixels, PaletteOnEgaColourTwoLevelsElsewhere) {
  // clang-format off
  const PixelCase cases[] = {
      {Adapter::ega, "EGAHIRES", 14, kYellow},
      {Adapter::ega, "EGAHIRES", 1, kBlue},
      {Adapter::ega, "EGAHIRES", 0, kBlack},
      {Adapter::cga, "HIRES", 1, kWhite},
      {Adapter::cga, "HIRES", 14, kWhite},
      {Adapter::cga, "HIRES", 0, kBlack},
      {Adapter::egamono, "EGAMONO", 14, kGrey},
      {Adapter::egamono, "EGAMONO", 0, kBlack},
      {Adapter::hercules, "HERCULES", 1, kGrey},
      {Adapter::hercules, "HERCULES", 0, kBlack},
  };
  // clang-format on
  for (const PixelCase& c : cases) {
    // A fresh machine for each row, so no mode is carried over from the row before.
    Machine& pc = reset_pc(c.adapter);
    pc.video.set_mode(c.mode);
    // An adapter may end up in another mode than the one asked for, and the colours below would
    // then be checked against the wrong rule.
    ASSERT_EQ(pc.video.mode(), c.mode);
    // Outside EGA colour only zero or non-zero counts: on CGA the indices 1 and 14 both give
    // white, while EGA turns 14 into yellow.
    EXPECT_EQ(show(pixel_colour(pc.video, static_cast<std::uint8_t>(c.index))), show(c.shown))
        << c.mode << " index " << c.index;
  }
}

TEST(RenderText, ScreenSizeFollowsTheAdaptersFont) {
  const struct {
    Adapter adapter;
    int width, height;
  } cases[] = {
      {Adapter::ega, 640, 350},
      {Adapter::egamono, 640, 350},
      {Adapter::cga, 640, 200},
      {Adapter::hercules, 720, 350},
  };
  for (const auto& c : cases) {
    // The sizes are 80 columns by 25 rows of font cells: 8 x 14 gives 640 x 350, 8 x 8 gives 640 x
    // 200, and 9 x 14 gives 720 x 350.
    const Image image = render_screen(reset_pc(c.adapter).video);
    EXPECT_EQ(image.width, c.width) << adapter_name(c.adapter);
    EXPECT_EQ(image.height, c.height) << adapter_name(c.adapter);
    EXPECT_EQ(image.rgb.size(), static_cast<std::size_t>(c.width * c.height * 3));
  }
}

// Checks one cell of a rendered text screen against the font, pixel by pixel.
void expect_cell(const Image& image, const Font& font, int row, int col, std::uint8_t ch, Rgb fg,
                 Rgb bg) {
  // For example, the last cell (25, 80) in the 8 x 14 font starts at x = 79 * 8 = 632 and y = 24 *
  // 14 = 336.
  const int x0 = (col - 1) * font.width;
  const int y0 = (row - 1) * font.height;
  int lit = 0;
  for (int y = 0; y < font.height; ++y) {
    for (int x = 0; x < font.width; ++x) {
      const bool on = font.pixel(ch, x, y);
      lit += on ? 1 : 0;
      // A failed ASSERT leaves only this helper, so one wrong glyph gives one message and the
      // calling test goes on to its next cell.
      ASSERT_EQ(show(image.at(x0 + x, y0 + y)), show(on ? fg : bg))
          << "glyph " << int{ch} << " pixel " << x << "," << y;
    }
  }
  // With an empty font every pixel would be expected as paper and the loop would pass, so at least
  // one lit pixel is required. A blank therefore can't be checked with this helper.
  EXPECT_GT(lit, 0) << "glyph " << int{ch} << " has no pixels: font not loaded?";
}

TEST(RenderText, GlyphDrawnPixelByPixelInItsCell) {
  Machine& pc = reset_pc(Adapter::ega);
  put_text(pc.video, 2, 3, "A", 0x1E);
  put_text(pc.video, 25, 80, "\xE1", 0x70);  // ß in the last cell
  const Image image = render_screen(pc.video);
  const Font& font = font_for(Adapter::ega);
  expect_cell(image, font, 2, 3, 'A', kYellow, kBlue);
  expect_cell(image, font, 25, 80, 0xE1, kBlack, kGrey);
  // The neighbours are untouched blanks.
  EXPECT_EQ(show(image.at(2 * 8 - 1, 14)), show(kBlack));
  // Cell (2, 3) covers x 16 to 23 and y 14 to 27, so x 15 and x 24 are the columns right beside
  // it.
  EXPECT_EQ(show(image.at(3 * 8, 14)), show(kBlack));
}

TEST(RenderText, NinthColumnOnHerculesExtendsOnlyLineCharacters) {
  Machine& pc = reset_pc(Adapter::hercules);
  // The hex escape for 0xB3 ends before H because H is not a hex digit; a letter from A to F there
  // would be read as part of it.
  put_text(pc.video, 1, 1, "\xC4\xCD\xB3H", 7);  // ─ ═ │ H
  const Image image = render_screen(pc.video);
  const Font& font = font_for(Adapter::hercules);
  // The pixel offsets below are worked out for nine-pixel cells.
  ASSERT_EQ(font.width, 9);
  for (int col = 1; col <= 4; ++col)
    expect_cell(image, font, 1, col, pc.video.text().at(1, col).ch, kGrey, kBlack);
  // ─ joins its neighbour: the stroke runs on through the ninth column; H stops short.
  int joined = 0;
  // In the first cell x = 7 is the eighth column and x = 8 the ninth; 3 * 9 + 8 = 35 is the ninth
  // column of the H.
  for (int y = 0; y < 14; ++y) {
    EXPECT_EQ(show(image.at(8, y)), show(image.at(7, y))) << "row " << y;
    joined += image.at(8, y) == kGrey ? 1 : 0;
    EXPECT_EQ(show(image.at(3 * 9 + 8, y)), show(kBlack)) << "row " << y;
  }
  // Two blank columns would also be equal, so the stroke itself must appear in the ninth one.
  EXPECT_GT(joined, 0);
}

TEST(RenderText, MonochromeUnderlineOnTheLastScanLine) {
  Machine& pc = reset_pc(Adapter::hercules);
  // Blanks have no ink of their own, so whatever is lit in these two cells is the underline.
  put_text(pc.video, 3, 1, " ", 1);
  put_text(pc.video, 3, 2, " ", 9);
  const Image image = render_screen(pc.video);
  // Row 3 covers y 28 to 41. x = 4 lies in the first cell and x = 13 in the second, whose bright
  // attribute makes the line white.
  for (int y = 28; y < 42; ++y) {
    const bool line = y == 41;
    EXPECT_EQ(show(image.at(4, y)), show(line ? kGrey : kBlack)) << "row " << y;
    EXPECT_EQ(show(image.at(13, y)), show(line ? kWhite : kBlack)) << "row " << y;
  }
}

TEST(RenderCursor, TextCursorIsTheLastTwoRowsOfItsCellInTheCellsInk) {
  Machine& pc = reset_pc(Adapter::ega);
  put_text(pc.video, 5, 10, " ", 0x1E);
  pc.video.set_cursor(5, 10);
  pc.video.show_cursor(true);
  const Image shown = render_screen(pc.video);
  pc.video.show_cursor(false);
  const Image hidden = render_screen(pc.video);
  // Cell (5, 10) starts at pixel (72, 56), which puts the cursor on rows 68 and 69.
  const int x0 = 9 * 8, y0 = 4 * 14;
  for (int y = y0; y < y0 + 14; ++y) {
    for (int x = x0; x < x0 + 8; ++x) {
      EXPECT_EQ(show(hidden.at(x, y)), show(kBlue));
      EXPECT_EQ(show(shown.at(x, y)), show(y >= y0 + 12 ? kYellow : kBlue)) << x << "," << y;
    }
  }
  // Nothing else changes.
  int differing = 0;
  for (int y = 0; y < shown.height; ++y)
    for (int x = 0; x < shown.width; ++x)
      if (!(shown.at(x, y) == hidden.at(x, y))) ++differing;
  // Two rows of eight pixels. The count over the whole screen also catches a cursor drawn a second
  // time or in the wrong cell.
  EXPECT_EQ(differing, 16);
}

TEST(RenderCursor, StaysVisibleOnAnInvisibleCell) {
  Machine& pc = reset_pc(Adapter::hercules);
  put_text(pc.video, 1, 1, " ", 0);
  pc.video.set_cursor(1, 1);
  pc.video.show_cursor(true);
  const Image image = render_screen(pc.video);
  // The cell's own ink is black on black here, so the cursor has to fall back to grey. Row 13 is
  // its lower row, and row 11 the last one above it.
  EXPECT_EQ(show(image.at(0, 13)), show(kGrey));
  EXPECT_EQ(show(image.at(0, 11)), show(kBlack));
}

TEST(RenderGraphics, FrameShownThroughTheColourMapAndCursorOnlyOverlaid) {
  for (Adapter adapter : {Adapter::ega, Adapter::hercules, Adapter::cga}) {
    Machine& pc = reset_pc(adapter);
    pc.video.set_mode("EGAHIRES");
    // The CGA gets its own graphics mode; the other two stay with what the first call gave them.
    if (adapter == Adapter::cga) pc.video.set_mode("HIRES");
    ASSERT_TRUE(pc.video.graphics());
    pc.video.write_cell(1, 1, 'W', 0x1E);
    pc.video.write_cell(2, 2, 0xDB, 0x04);
    pc.video.set_cursor(3, 3);
    // A copy taken before the cursor is switched on, to prove that rendering only reads the frame.
    const std::vector<std::uint8_t> frame = pc.video.frame();
    pc.video.show_cursor(true);
    const Image image = render_screen(pc.video);
    EXPECT_EQ(pc.video.frame(), frame) << "the cursor went into the frame buffer";
    ASSERT_EQ(image.width, pc.video.width());
    ASSERT_EQ(image.height, pc.video.height());
    const Geometry g = pc.video.geometry();
    const int cx = (pc.video.cursor_screen_col() - 1) * g.cell_w;
    const int cy = (pc.video.cursor_screen_row() - 1) * g.cell_h;
    int lit = 0;
    for (int y = 0; y < image.height; ++y) {
      for (int x = 0; x < image.width; ++x) {
        const std::uint8_t index = pc.video.frame_pixel(x, y);
        const bool cursor =
            x >= cx && x < cx + g.cell_w && y >= cy + g.cell_h - 2 && y < cy + g.cell_h;
        // The cursor inverts the four index bits under it: over the blank cell (3, 3) index 0
        // becomes 15, which is lit on each of these adapters.
        const Rgb expected = pixel_colour(pc.video, cursor ? index ^ 15 : index);
        lit += index != 0 ? 1 : 0;
        ASSERT_EQ(show(image.at(x, y)), show(expected))
            << adapter_name(adapter) << " pixel " << x << "," << y;
      }
    }
    // An all-black frame would match its own rendering, so the two written cells must have left
    // some pixels.
    EXPECT_GT(lit, 0) << adapter_name(adapter) << ": nothing was drawn";
  }
}

// A small text screen: a frame of line characters, German letters, attributes of every
// kind and the cursor, as the program shows its pages.
void sample_screen(Video& video) {
  // The frame is 12 cells wide, two corners and ten bars, to match the ten characters between the
  // side strokes in row 2. Both reference images show this page, so any change to it needs both of
  // them renewed.
  put_text(video, 1, 1, "\xC9\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBB", 0x1E);
  put_text(video, 2, 1, "\xBA RECHNIKA \xBA", 0x1E);
  put_text(video, 3, 1, "\xC8\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xCD\xBC", 0x1E);
  // clang-format off
  put_text(video, 5, 2, "Gr\x81\xE1" "e: \x84\x94\x81 \x8E\x99\x9A \x18\x19 \xB1\xDC\xF9", 0x0E);
  // clang-format on
  put_text(video, 6, 2, "normal", 7);
  put_text(video, 6, 10, "bright", 15);
  put_text(video, 6, 18, "under", 1);
  put_text(video, 6, 25, "bright under", 9);
  put_text(video, 7, 2, " inverse ", 112);
  put_text(video, 7, 12, "hidden", 0);
  put_text(video, 7, 20, "red", 4);
  // 0xCF is blink, paper 4 and ink 15; in colour it shows as steady white on red.
  put_text(video, 7, 25, "blink bit", 0xCF);
  put_text(video, 8, 2, "Eingabe: 3,14", 0x30);
  // The input line fills columns 2 to 14, so the cursor stands right behind it.
  video.set_cursor(8, 15);
  video.show_cursor(true);
}

void compare_with_reference(Adapter adapter, const std::string& name) {
  Machine& pc = reset_pc(adapter);
  sample_screen(pc.video);
  testing_png::expect_image_matches(render_screen(pc.video), name);
}

TEST(RenderReference, EgaTextScreen) {
  compare_with_reference(Adapter::ega, "render_text_ega.png");
}

TEST(RenderReference, HerculesTextScreen) {
  compare_with_reference(Adapter::hercules, "render_text_hercules.png");
}

TEST(RenderPng, WrittenFileReadsBackIdentical) {
  Image image;
  image.width = 3;
  image.height = 2;
  // Six pixels of three bytes, row by row from the top. Width and height differ and no two pixels
  // are alike, so swapped sides, rows or channels would show.
  image.rgb = {1, 2, 3, 255, 0, 0, 0, 255, 0, 0, 0, 255, 0xAA, 0x55, 0, 9, 8, 7};
  const std::string path = ::testing::TempDir() + "render_roundtrip.png";
  std::string error;
  ASSERT_TRUE(write_png(image, path, error)) << error;
  Image back;
  ASSERT_TRUE(testing_png::read_png(path, back, error)) << error;
  EXPECT_EQ(back.width, 3);
  EXPECT_EQ(back.height, 2);
  EXPECT_EQ(back.rgb, image.rgb);
  // Reached only when both ASSERTs pass; after a failure the file stays in the temporary folder.
  std::remove(path.c_str());
}

TEST(RenderPng, FailuresNameTheFileAndTheReason) {
  Image image = render_screen(reset_pc(Adapter::ega).video);
  std::string error;
  // The folder doesn't exist, so opening the file fails and the message must carry the system's
  // reason.
  EXPECT_FALSE(write_png(image, "no-such-dir/sub/screen.png", error));
  EXPECT_NE(error.find("no-such-dir/sub/screen.png"), std::string::npos) << error;
  EXPECT_NE(error.find("No such file"), std::string::npos) << error;
  // Cleared before each further call, so that text left from the previous failure can't satisfy
  // the next search.
  error.clear();
  EXPECT_FALSE(write_png(Image{}, ::testing::TempDir() + "empty.png", error));
  EXPECT_NE(error.find("empty"), std::string::npos) << error;
  error.clear();
  // On Linux this device opens normally but refuses every write as if the disk were full, which
  // covers failures that come after opening.
  EXPECT_FALSE(write_png(image, "/dev/full", error));
  EXPECT_NE(error.find("/dev/full"), std::string::npos) << error;
}

}  // namespace
}  // namespace platform
