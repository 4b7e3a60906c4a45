// Frames as the terminal gets them: pixels where it shows them, Unicode otherwise, the
// kitty image replaced without flicker, synchronized output, the too-small window.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "frontend/terminal/frame_writer.hpp"
#include "frontend/terminal/pixel_page.hpp"
#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "terminal_emulator.hpp"

namespace frontend::terminal {
namespace {

constexpr TerminalSize kPixelTerminal{40, 120, 1200, 800};  // cells of 10 x 20 pixels
// Zero pixel sizes mean that the cell size is unknown, which rules out pictures whatever the
// capabilities say.
constexpr TerminalSize kPlainTerminal{25, 80, 0, 0};

// The search resumes one character after each hit, so overlapping matches count separately.
int count(const std::string& s, std::string_view what) {
  int n = 0;
  for (auto at = s.find(what); at != std::string::npos; at = s.find(what, at + 1)) ++n;
  return n;
}

// Draws one diagonal only; tests that need a changed picture add the other one, from (0,1) to
// (1,0). Each call resets the machine first, so nothing drawn by an earlier test remains.
platform::Video& graphics_page() {
  platform::Video& v = platform::reset_pc(platform::Adapter::ega).video;
  v.set_mode("EGAHIRES");
  v.line(0.0, 0.0, 1.0, 1.0);
  return v;
}

TEST(TerminalFrames, SixelWhereTheTerminalShowsIt) {
  platform::Video& v = graphics_page();
  Capabilities caps;
  caps.sixel = true;
  FrameWriter frames(caps, ColorMode::truecolor);
  std::string out;
  frames.render(v, kPixelTerminal, out);
  const PixelSize size = picture_size(10, 20, 25);
  const std::string raster =
      "\"1;1;" + std::to_string(size.width) + ";" + std::to_string(size.height);
  const auto image = out.find("\x1B[H\x1B[?8452h\x1BP0;1;0q" + raster);
  ASSERT_NE(image, std::string::npos);
  EXPECT_TRUE(out.ends_with("\x1B\\"));
  EXPECT_FALSE(frames.due(v, kPixelTerminal));

  out.clear();
  v.line(0.0, 1.0, 1.0, 0.0);
  frames.render(v, kPixelTerminal, out);
  EXPECT_EQ(count(out, "\x1BP0;1;0q"), 1);
  EXPECT_EQ(count(out, "\x1B[2J"), 0);  // the picture overpaints itself

  out.clear();
  v.set_mode("80");  // back to text: the screen is cleared of the picture
  frames.render(v, kPixelTerminal, out);
  EXPECT_TRUE(out.starts_with("\x1B[0m\x1B[2J"));
  EXPECT_EQ(count(out, "\x1BP"), 0);
}

TEST(TerminalFrames, TheTextCursorShowsOnAPicture) {
  // The editor on a graphics page: the cursor is an overlay in the picture, never a part
  // of the frame buffer.
  platform::Video& v = graphics_page();
  Capabilities caps;
  caps.sixel = true;
  FrameWriter frames(caps, ColorMode::truecolor);
  // Returns the output from the sixel introducer on, or an empty string if no picture was sent.
  // Cutting off what comes before it keeps cursor and mode sequences out of the comparisons.
  auto picture = [&] {
    std::string out;
    frames.render(v, kPixelTerminal, out);
    const auto from = out.find("\x1BP");
    return from == std::string::npos ? std::string() : out.substr(from);
  };
  const std::string without = picture();
  ASSERT_FALSE(without.empty());
  // A copy taken before the cursor appears, compared at the end to show that drawing the overlay
  // left the page's own pixels alone.
  const std::vector<std::uint8_t> frame = v.frame();
  v.set_cursor(5, 20);
  v.show_cursor(true);
  const std::string at_5_20 = picture();
  EXPECT_NE(at_5_20, without);
  v.set_cursor(6, 20);
  EXPECT_NE(picture(), at_5_20);
  v.show_cursor(false);
  // With the cursor hidden the picture must match the first one byte for byte, so no trace of the
  // overlay may stay behind.
  EXPECT_EQ(picture(), without);
  EXPECT_TRUE(v.frame() == frame);
}

TEST(TerminalFrames, UnicodeWithoutPixelsOrCellSize) {
  platform::Video& v = graphics_page();
  Capabilities caps;
  caps.sixel = true;  // but the cell size is unknown
  FrameWriter frames(caps, ColorMode::truecolor);
  std::string out;
  frames.render(v, kPlainTerminal, out);
  EXPECT_EQ(count(out, "\x1BP"), 0);
  // These two bytes begin the UTF-8 form of U+2800 to U+283F; the third byte is left open because
  // it depends on the dots.
  EXPECT_NE(out.find("\xE2\xA0"), std::string::npos);  // braille U+28xx
}

TEST(TerminalFrames, UnicodePagesShowTheLabelsBesideAxesAsText) {
  platform::reset_pc(platform::Adapter::ega);
  iolib::initialize();
  iolib::init();
  iolib::graphmode();
  platform::Video& v = platform::pc().video;
  // One unit per pixel on the 640 x 350 page, with y counted upwards: y = 150 is row 349 - 150 =
  // 199 from the top.
  v.set_coords({0, 639, 0, 349});
  v.line(100, 100, 500, 100);
  iolib::plottext(96, 150, "-10");  // its lower-left pixel at column 96, row 199 from the top
  FrameWriter frames(Capabilities{}, ColorMode::truecolor);
  std::string out;
  frames.render(v, kPlainTerminal, out);
  testing_emulator::Emulator screen;
  screen.feed(out);
  std::string row;
  // Pixel column 96 is character column 96 / 8 = 12, so the three characters of the label stand in
  // columns 12 to 14, counted from 0.
  for (int c = 12; c < 15; ++c) platform::cp437::append_utf8(row, screen.at(13, c).ch);
  EXPECT_EQ(row, "-10");
}

// Two image numbers take turns: the first picture goes up as 2, the next as 1, after which 2 is
// deleted. The first frame deletes nothing because there is no older image.
TEST(TerminalFrames, KittyReplacesThenDeletesTheOldImage) {
  platform::Video& v = graphics_page();
  Capabilities caps;
  caps.kitty_graphics = true;
  FrameWriter frames(caps, ColorMode::truecolor);
  std::string first, second, text;
  frames.render(v, kPixelTerminal, first);
  EXPECT_EQ(count(first, ",i=2,"), 1);
  EXPECT_EQ(count(first, "a=d"), 0);
  v.line(0.0, 1.0, 1.0, 0.0);
  frames.render(v, kPixelTerminal, second);
  const auto placed = second.find(",i=1,");
  const auto deleted = second.find("\x1B_Ga=d,d=I,i=2,q=2\x1B\\");
  ASSERT_NE(placed, std::string::npos);
  ASSERT_NE(deleted, std::string::npos);
  EXPECT_LT(placed, deleted);  // the new one is up before the old one goes
  v.set_mode("80");
  frames.render(v, kPixelTerminal, text);
  // Leaving graphics deletes all placed images before anything else, since clearing text cells is
  // not what removes them here.
  EXPECT_TRUE(text.starts_with("\x1B_Ga=d,d=A,q=2\x1B\\"));
}

TEST(TerminalFrames, SynchronizedOutputWrapsEachFrame) {
  platform::Video& v = platform::reset_pc(platform::Adapter::ega).video;
  Capabilities caps;
  caps.synchronized = true;
  FrameWriter frames(caps, ColorMode::truecolor);
  std::string out;
  frames.render(v, kPlainTerminal, out);
  EXPECT_TRUE(out.starts_with("\x1B[?2026h"));
  EXPECT_TRUE(out.ends_with("\x1B[?2026l"));
  out.clear();
  frames.render(v, kPlainTerminal, out);  // nothing changed: not even the wrapping
  EXPECT_EQ(out, "");
}

// The rows of an emulated screen as UTF-8, trailing blanks dropped.
std::vector<std::string> shown_rows(const testing_emulator::Emulator& e, int rows, int cols) {
  std::vector<std::string> out;
  for (int r = 0; r < rows; ++r) {
    std::string line;
    for (int c = 0; c < cols; ++c) platform::cp437::append_utf8(line, e.at(r, c).ch);
    line.erase(line.find_last_not_of(' ') + 1);
    out.push_back(line);
  }
  while (!out.empty() && out.back().empty()) out.pop_back();
  return out;
}

TEST(TerminalFrames, TooSmallAsksToEnlargeThenRedrawsAll) {
  platform::Video& v = platform::reset_pc(platform::Adapter::ega).video;
  v.write_cell(25, 80, 'Z', 7);
  FrameWriter frames(Capabilities{}, ColorMode::truecolor);
  std::string out;
  frames.render(v, TerminalSize{24, 80, 0, 0}, out);
  EXPECT_NE(out.find(FrameWriter::kTooSmall), std::string::npos);
  // The request is broken at blanks to the width there is, never cut off; the way out
  // follows where there are rows enough, and a window of two rows gets the short form.
  // clang-format off
  const struct {
    int rows, cols;
    std::vector<std::string> lines;
  } cases[] = {
      {25, 40,
       {"Bitte das Fenster auf mindestens 80 \u00D7 25", "Zeichen vergr\u00F6\u00DFern", "",
        "Strg-C beendet das Programm."}},
      {10, 30,
       {"Bitte das Fenster auf", "mindestens 80 \u00D7 25 Zeichen", "vergr\u00F6\u00DFern", "",
        "Strg-C beendet das Programm."}},
      {3, 30, {"Bitte das Fenster auf", "mindestens 80 \u00D7 25 Zeichen", "vergr\u00F6\u00DFern"}},
      {2, 30, {"Fenster zu klein: 80 \u00D7 25", "n\u00F6tig"}},
      {2, 12, {"Fenster zu", "klein: 80 \u00D7"}},
      {1, 5, {"Fenst"}},
  };
  // clang-format on
  for (const auto& c : cases) {
    out.clear();
    frames.render(v, TerminalSize{c.rows, c.cols, 0, 0}, out);
    testing_emulator::Emulator narrow(c.rows, c.cols);
    narrow.feed(out);
    EXPECT_EQ(shown_rows(narrow, c.rows, c.cols), c.lines) << c.rows << " x " << c.cols;
  }
  out.clear();
  frames.render(v, kPlainTerminal, out);
  testing_emulator::Emulator screen;
  screen.feed(out);
  EXPECT_EQ(screen.at(24, 79).ch, U'Z');
}

// The two cells are neighbours, so the underline must be switched off between them. The emulator
// turns the 16-colour codes back into palette entries, where normal and bright text must come out
// as two different greys.
TEST(TerminalFrames, MonochromeUnderlineAndGrey) {
  platform::Video& v = platform::reset_pc(platform::Adapter::hercules).video;
  v.write_cell(1, 1, 'u', 0x01);  // underlined
  v.write_cell(1, 2, 'b', 0x0F);  // bright
  FrameWriter frames(Capabilities{}, ColorMode::ansi16);
  std::string out;
  frames.render(v, kPlainTerminal, out);
  testing_emulator::Emulator screen;
  screen.feed(out);
  EXPECT_TRUE(screen.at(0, 0).underline);
  EXPECT_FALSE(screen.at(0, 1).underline);
  EXPECT_EQ(screen.at(0, 0).fg, (platform::Rgb{0xAA, 0xAA, 0xAA}));
  EXPECT_EQ(screen.at(0, 1).fg, (platform::Rgb{0xFF, 0xFF, 0xFF}));
  // Confirms that the frame used only sequences the emulator models, without which the checks
  // above would prove little.
  EXPECT_EQ(screen.unknown, 0);
}

}  // namespace
}  // namespace frontend::terminal
