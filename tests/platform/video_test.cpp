// The video part of the virtual PC: modes, windows and their pixel rectangles, text in
// windows with wrapping and scrolling, in text and graphics modes.

#include "platform/video.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/machine.hpp"

namespace platform {
namespace {

constexpr Region kWhole{0, 1, 0, 1};
constexpr Region kWindow1{0.0625, 0.975, 0.1, 0.88};
constexpr Region kWindow2{0.4375, 0.975, 0.1, 0.88};
// Its right edge is the same fraction as the left edge of kWindow2, and both edges are inclusive,
// so the two windows share one pixel column: 280 on a 640-wide frame.
constexpr Region kWindow4{0.0625, 0.4375, 0.1, 0.88};

// The bounding box, rows from the top, of the frame pixels that have colour c.
struct Box {
  // All four edges are inclusive, so a box from column 40 to column 623 is 584 pixels wide.
  int left = -1, top = -1, right = -1, bottom = -1;
  bool operator==(const Box&) const = default;
};
Box bounds_of(const Video& v, std::uint8_t c) {
  // The start values lie outside the frame on the far side of each edge, so the first match
  // replaces all four. If no pixel has colour c, they come back unchanged as {width, height, -1,
  // -1}.
  Box b{v.width(), v.height(), -1, -1};
  for (int y = 0; y < v.height(); ++y)
    for (int x = 0; x < v.width(); ++x)
      if (v.frame_pixel(x, y) == c) {
        b.left = std::min(b.left, x);
        b.top = std::min(b.top, y);
        b.right = std::max(b.right, x);
        b.bottom = std::max(b.bottom, y);
      }
  return b;
}

class VideoTest : public ::testing::Test {
 protected:
  // The machine is shared through pc(), so each test starts from a reset; tests that loop over
  // adapters reset it again themselves.
  void SetUp() override { reset_pc(Adapter::ega); }
  // Looked up on each call, so the helpers below act on the machine that the latest reset_pc set
  // up. The looping tests depend on this when they call open_program_windows after their own
  // reset.
  Video& video() { return pc().video; }
  // The program's windows as its start-up opens them.
  void open_program_windows() {
    Video& v = video();
    v.open_window(1, kWindow1);
    v.open_window(2, kWindow2);
    v.open_window(3, kWhole);
    v.open_window(4, kWindow4);
    v.open_window(5, kWhole);
    v.open_window(6, kWhole);
  }
  void print(std::string_view s) {
    // The cast keeps character codes above 127 positive where plain char is signed.
    for (char c : s) video().put_char(static_cast<std::uint8_t>(c));
  }
};

// --- power-on and modes ----------------------------------------------------------------

TEST_F(VideoTest, PowerOnState) {
  struct Case {
    Adapter adapter;
    const char* mode;
  } cases[] = {{Adapter::ega, "80"},
               {Adapter::cga, "80"},
               {Adapter::egamono, "MONO"},
               {Adapter::hercules, "MONO"}};
  for (const auto& c : cases) {
    // A full reset per adapter, so nothing carries over from the case before.
    Video& v = reset_pc(c.adapter).video;
    SCOPED_TRACE(c.mode);
    EXPECT_EQ(v.mode(), c.mode);
    EXPECT_FALSE(v.graphics());
    EXPECT_EQ(v.current_window(), 0);
    EXPECT_TRUE(v.window_open(0));
    for (int k = 1; k < kWindows; ++k) EXPECT_FALSE(v.window_open(k));
    EXPECT_EQ(v.fg(), 7);
    EXPECT_EQ(v.bg(), 0);
    EXPECT_FALSE(v.cursor_shown());
    EXPECT_EQ(v.cursor_row(), 1);
    EXPECT_EQ(v.cursor_col(), 1);
    EXPECT_EQ(v.text_rows(), 25);
    EXPECT_EQ(v.text_columns(), 80);
    // ASSERT rather than EXPECT: a wrong screen stops at the first bad cell instead of reporting
    // up to 2000 of them. Attribute 7 is foreground 7 on background 0, matching the colours
    // checked above.
    for (const Cell& cell : v.text().cells()) ASSERT_EQ(cell, (Cell{' ', 7}));
  }
}

TEST_F(VideoTest, ModeRequestsPerAdapter) {
  // clang-format off
  struct Case {
    Adapter adapter;
    const char* asked;
    // A refused request leaves the mode alone, so "MONO" in this column means refused, as with
    // "HIRES" on the EGA. "EGAHIRES" is the exception that adapts: each other adapter gets a
    // graphics mode of its own, such as "MEDRES" on the CGA.
    const char* granted;  // the mode afterwards, starting from "MONO"
  } cases[] = {
      {Adapter::ega, "EGAHIRES", "EGAHIRES"},   {Adapter::egamono, "EGAHIRES", "EGAMONO"},
      {Adapter::cga, "EGAHIRES", "MEDRES"},     {Adapter::hercules, "EGAHIRES", "HERCULES"},
      {Adapter::cga, "HIRES", "HIRES"},         {Adapter::cga, "MEDRES", "MEDRES"},
      {Adapter::ega, "HIRES", "MONO"},          {Adapter::ega, "HERCULES", "MONO"},
      {Adapter::hercules, "EGAMONO", "MONO"},   {Adapter::egamono, "EGAMONO", "EGAMONO"},
      {Adapter::hercules, "HERCULES", "HERCULES"},
      {Adapter::ega, "80", "80"},               {Adapter::hercules, "BW80", "BW80"},
      {Adapter::cga, "NONSENSE", "MONO"},       {Adapter::ega, "40", "MONO"},
  };
  // clang-format on
  for (const auto& c : cases) {
    Video& v = reset_pc(c.adapter).video;
    // Accepted by all four adapters, which makes it a common starting point that differs from
    // every granted graphics mode.
    v.set_mode("MONO");
    v.set_mode(c.asked);
    EXPECT_EQ(v.mode(), c.granted) << adapter_name(c.adapter) << " asked " << c.asked;
  }
}

TEST_F(VideoTest, BiosModeNumberPerModeAndAdapter) {
  // clang-format off
  struct Case {
    Adapter adapter;
    const char* asked;
    // The number depends on the adapter as well as the mode name: "MONO" reports 3 on the EGA and
    // CGA but 7 on the mono EGA and Hercules. The Hercules reports 7 in its graphics mode too, so
    // the number alone cannot tell its text and graphics modes apart.
    int number;  // what the mode service reports afterwards
  } cases[] = {
      {Adapter::ega, "80", 3},           {Adapter::ega, "BW80", 2},
      {Adapter::ega, "MONO", 3},         {Adapter::egamono, "MONO", 7},
      {Adapter::hercules, "MONO", 7},    {Adapter::cga, "MONO", 3},
      {Adapter::ega, "EGAHIRES", 0x10},  {Adapter::egamono, "EGAHIRES", 0x0F},
      {Adapter::cga, "EGAHIRES", 4},     {Adapter::cga, "HIRES", 6},
      {Adapter::hercules, "EGAHIRES", 7},
  };
  // clang-format on
  for (const auto& c : cases) {
    Machine& pc = reset_pc(c.adapter);
    pc.video.set_mode(c.asked);
    EXPECT_EQ(bios_video_mode(pc), c.number) << adapter_name(c.adapter) << " in " << c.asked;
  }
}

TEST_F(VideoTest, GeometryPerMode) {
  struct Case {
    Adapter adapter;
    const char* mode;
    // Frame width and height, then cell width and height. The text modes use 640 by 350 with 8 by
    // 14 cells on the CGA and Hercules as well, which gives 80 columns and 25 rows.
    Geometry g;
  } cases[] = {
      {Adapter::ega, "EGAHIRES", {640, 350, 8, 14}},
      {Adapter::egamono, "EGAMONO", {640, 350, 8, 14}},
      {Adapter::cga, "HIRES", {640, 200, 8, 8}},
      {Adapter::cga, "MEDRES", {640, 200, 8, 8}},
      {Adapter::hercules, "HERCULES", {720, 348, 9, 14}},
      {Adapter::cga, "MONO", {640, 350, 8, 14}},
      {Adapter::hercules, "80", {640, 350, 8, 14}},
  };
  for (const auto& c : cases) {
    Video& v = reset_pc(c.adapter).video;
    v.set_mode(c.mode);
    const Geometry g = v.geometry();
    EXPECT_EQ(g.width, c.g.width) << c.mode;
    EXPECT_EQ(g.height, c.g.height) << c.mode;
    EXPECT_EQ(g.cell_w, c.g.cell_w) << c.mode;
    EXPECT_EQ(g.cell_h, c.g.cell_h) << c.mode;
  }
}

TEST_F(VideoTest, SwitchClearsAndKeeps) {
  Video& v = video();
  open_program_windows();
  v.set_margin(1, 70);
  v.select_window(1);
  // Same order as Region: left, right, bottom, top. Top is below bottom here, so the check after
  // the switch also shows that a flipped vertical axis is kept as given.
  v.set_coords({-5, 5, 10, -10});
  v.set_colors(14, 1);
  v.set_cursor(3, 4);
  v.show_cursor(true);
  v.put_char('A');
  // Row 25, column 80 lies outside window 1, so finding it blank later proves that a mode switch
  // clears the whole screen and not just the selected window.
  v.write_cell(25, 80, 'Z', 0x1E);
  ASSERT_NE(v.text().at(25, 80).ch, ' ');

  v.set_mode("EGAHIRES");
  // The cleared cells carry attribute 7 even though colours 14 on 1 are still selected: a mode
  // switch ignores the current colours when it blanks the text.
  for (const Cell& cell : v.text().cells()) ASSERT_EQ(cell, (Cell{' ', 7}));
  EXPECT_EQ(v.current_window(), 1);
  EXPECT_EQ(v.coords().left, -5);
  EXPECT_EQ(v.coords().top, -10);
  EXPECT_EQ(v.fg(), 14);
  EXPECT_EQ(v.bg(), 1);
  // The margin belongs to window 1 and was set before that window was selected; it survives the
  // switch, while the cursor goes home and is hidden.
  EXPECT_EQ(v.line_width(), 70);
  EXPECT_EQ(v.cursor_row(), 1);
  EXPECT_EQ(v.cursor_col(), 1);
  EXPECT_FALSE(v.cursor_shown());

  // Drawing, then the same mode again: it clears as well.
  v.clear_window();
  EXPECT_NE(bounds_of(v, 1), Box{});
  v.set_mode("EGAHIRES");
  for (std::uint8_t p : v.frame()) ASSERT_EQ(p, 0);
  // Leaves something behind in graphics mode, so the switch to a text mode has both the frame and
  // the text cells to clear.
  v.put_char('B');
  v.set_mode("MONO");
  for (std::uint8_t p : v.frame()) ASSERT_EQ(p, 0);
  for (const Cell& cell : v.text().cells()) ASSERT_EQ(cell, (Cell{' ', 7}));
}

TEST_F(VideoTest, GenerationCountsVisibleChanges) {
  Video& v = video();
  std::uint64_t g = v.generation();
  // Compares with the last seen count and then takes the new one as the baseline, so each call
  // covers only what happened since the previous call. The final call, with nothing in between,
  // must therefore report no change.
  auto changed = [&] {
    const bool c = v.generation() != g;
    g = v.generation();
    return c;
  };
  v.put_char('x');
  EXPECT_TRUE(changed());
  v.show_cursor(true);
  EXPECT_TRUE(changed());
  v.set_cursor(2, 2);
  EXPECT_TRUE(changed());
  v.write_cell(1, 1, 'a', 7);
  EXPECT_TRUE(changed());
  v.set_mode("EGAHIRES");
  EXPECT_TRUE(changed());
  v.clear_window();
  EXPECT_TRUE(changed());
  EXPECT_FALSE(changed());
}

TEST_F(VideoTest, PutBackRestoresAKeptScreenAsANewChange) {
  Video& v = video();
  open_program_windows();
  v.set_mode("EGAHIRES");
  v.select_window(2);
  v.set_coords({0, 10, 0, 10});
  v.line(0, 0, 10, 10);
  v.select_window(1);
  print("Probe");
  // A plain copy is the whole snapshot: mode, frame, text, selected window and cursor are all
  // compared with it after the restore.
  const Video kept = v;
  v.set_mode("80");
  // Six characters from column 1 leave the cursor in column 7, whereas the kept screen has it in
  // column 6 after "Probe", so the cursor check at the end can tell the two apart.
  print("anders");
  const std::uint64_t g = v.generation();
  v.put_back(kept);
  EXPECT_GT(v.generation(), g);  // no front end may take it for a screen seen before
  EXPECT_EQ(v.mode(), "EGAHIRES");
  EXPECT_TRUE(v.frame() == kept.frame());
  EXPECT_EQ(v.text().cells(), kept.text().cells());
  EXPECT_EQ(v.current_window(), 1);
  EXPECT_EQ(v.cursor_col(), kept.cursor_col());
}

// --- windows ---------------------------------------------------------------------------

// Pixel rectangles (rows from the top) and text areas of the program's windows, drawn by
// clearing each window to its own colour.
TEST_F(VideoTest, WindowRectanglesPerAdapter) {
  struct Case {
    Adapter adapter;
    int window;
    Box pixels;
    // hp and vp are the window's size in pixels, rows and cols the whole cells that fit. EGA
    // window 1: 584 / 8 = 73 columns and 273 / 14 = 19 rows, the remainder dropped. Its first cell
    // follows from the pixel corner: 42 / 14 + 1 = row 4, 40 / 8 + 1 = column 6.
    int hp, vp, rows, cols, screen_row, screen_col;
  } cases[] = {
      {Adapter::ega, 0, {0, 0, 639, 349}, 640, 350, 25, 80, 1, 1},
      {Adapter::ega, 1, {40, 42, 623, 314}, 584, 273, 19, 73, 4, 6},
      {Adapter::ega, 2, {280, 42, 623, 314}, 344, 273, 19, 43, 4, 36},
      {Adapter::ega, 4, {40, 42, 280, 314}, 241, 273, 19, 30, 4, 6},
      {Adapter::egamono, 1, {40, 42, 623, 314}, 584, 273, 19, 73, 4, 6},
      {Adapter::cga, 0, {0, 0, 639, 199}, 640, 200, 25, 80, 1, 1},
      {Adapter::cga, 1, {40, 24, 623, 179}, 584, 156, 19, 73, 4, 6},
      {Adapter::cga, 2, {280, 24, 623, 179}, 344, 156, 19, 43, 4, 36},
      {Adapter::cga, 4, {40, 24, 280, 179}, 241, 156, 19, 30, 4, 6},
      {Adapter::hercules, 0, {0, 0, 719, 347}, 720, 348, 24, 80, 1, 1},
      {Adapter::hercules, 1, {45, 42, 701, 312}, 657, 271, 19, 73, 4, 6},
      {Adapter::hercules, 2, {315, 42, 701, 312}, 387, 271, 19, 43, 4, 36},
      {Adapter::hercules, 4, {45, 42, 315, 312}, 271, 271, 19, 30, 4, 6},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(adapter_name(c.adapter)) + " window " + std::to_string(c.window));
    Video& v = reset_pc(c.adapter).video;
    open_program_windows();
    // The windows were opened before this switch, so their rectangles must be worked out anew for
    // the graphics geometry.
    v.set_mode("EGAHIRES");
    if (c.adapter == Adapter::cga) v.set_mode("HIRES");
    ASSERT_TRUE(v.select_window(c.window));
    v.set_colors(15, 9);
    // Fills the full pixel rectangle with the background colour, including the strip below the
    // last whole text row: on the EGA, 19 rows of 14 cover only 266 of the 273 lines.
    v.clear_window();
    EXPECT_EQ(bounds_of(v, 9), c.pixels);
    EXPECT_EQ(v.window_width(), c.hp);
    EXPECT_EQ(v.window_height(), c.vp);
    EXPECT_EQ(v.text_rows(), c.rows);
    EXPECT_EQ(v.text_columns(), c.cols);
    EXPECT_EQ(v.cursor_screen_row(), c.screen_row);
    EXPECT_EQ(v.cursor_screen_col(), c.screen_col);
  }
}

// In the text modes every adapter lays windows out as the EGA does.
TEST_F(VideoTest, TextModeAreasUseEgaGeometry) {
  struct Case {
    int window;
    int rows, cols, screen_row, screen_col;
  } cases[] = {{0, 25, 80, 1, 1}, {1, 19, 73, 4, 6}, {2, 19, 43, 4, 36}, {4, 19, 30, 4, 6}};
  for (Adapter a : {Adapter::ega, Adapter::cga, Adapter::hercules}) {
    Video& v = reset_pc(a).video;
    open_program_windows();
    v.set_mode("MONO");
    for (const auto& c : cases) {
      SCOPED_TRACE(std::string(adapter_name(a)) + " window " + std::to_string(c.window));
      ASSERT_TRUE(v.select_window(c.window));
      EXPECT_EQ(v.text_rows(), c.rows);
      EXPECT_EQ(v.text_columns(), c.cols);
      EXPECT_EQ(v.cursor_screen_row(), c.screen_row);
      EXPECT_EQ(v.cursor_screen_col(), c.screen_col);
      // Integer division recovers the cell size even where the window is not a whole number of
      // cells: 241 / 30 gives 8 and 273 / 19 gives 14.
      EXPECT_EQ(v.window_width() / v.text_columns(), 8);
      EXPECT_EQ(v.window_height() / v.text_rows(), 14);
    }
  }
}

// A canvas opened on the fractions of a frame drawn inside the user window lies exactly
// one pixel inside that frame, on every adapter and for frames anywhere in the window.
TEST_F(VideoTest, CanvasLiesOnePixelInsideItsFrame) {
  for (Adapter a : {Adapter::ega, Adapter::cga, Adapter::hercules}) {
    Video& v = reset_pc(a).video;
    v.set_mode("EGAHIRES");
    if (a == Adapter::cga) v.set_mode("HIRES");
    const Geometry g = v.geometry();
    const Region user{0.1, 0.93, 0.17, 0.81};
    v.open_window(6, user);
    v.select_window(6);
    // The size calls report the selected window, so both are read before window 5 is opened and
    // selected.
    const int hp = v.window_width();
    const int vp = v.window_height();
    const int x0 = static_cast<int>(std::floor(user.left * (g.width - 1) + 0.5));
    // The window's bottom pixel counted from the bottom of the frame, found from its top edge and
    // height. On the EGA, the top is 283 and the height 225, so y0 = 283 - 224 = 59.
    const int y0 = static_cast<int>(std::floor(user.top * (g.height - 1) + 0.5)) - (vp - 1);
    for (int inset = 0; inset < 40; inset += 3) {
      // The insets differ from side to side, so mixed-up edges would show.
      const int left = inset, right = hp - 1 - 2 * inset;
      const int bottom = inset + 1, top = vp - 1 - inset;
      SCOPED_TRACE(std::string(adapter_name(a)) + " inset " + std::to_string(inset));
      const double w1 = g.width - 1, h1 = g.height - 1;
      // Rounding to the nearest pixel turns +1.4999 into one pixel further in, just short of two,
      // and -1.0 into exactly one pixel back. EGA with inset 0: x0 = 64 and right = 530, so the
      // canvas runs from column 65 to 593, which is 529 = right - left - 1 pixels.
      v.open_window(5, {(x0 + left + 1.4999) / w1, (x0 + right - 1.0) / w1,
                        (y0 + bottom + 1.4999) / h1, (y0 + top - 1.0) / h1});
      v.select_window(5);
      EXPECT_EQ(v.window_width(), right - left - 1);
      EXPECT_EQ(v.window_height(), top - bottom - 1);
      // Selecting the same mode again wipes the frame. Without it, the larger canvas of the
      // previous inset would still be there in colour 3 and widen the measured box.
      v.set_mode(v.mode());
      v.set_colors(7, 3);
      v.clear_window();
      // Rows from the top: the frame's top row is (H - 1) - (y0 + top).
      EXPECT_EQ(bounds_of(v, 3), (Box{x0 + left + 1, g.height - 1 - (y0 + top) + 1, x0 + right - 1,
                                      g.height - 1 - (y0 + bottom) - 1}));
      v.set_colors(7, 0);
    }
  }
}

TEST_F(VideoTest, OpenCloseSelect) {
  Video& v = video();
  EXPECT_FALSE(v.select_window(3));
  EXPECT_FALSE(v.select_window(7));
  EXPECT_FALSE(v.select_window(-1));
  // Fractions outside 0 to 1 are clamped, so this becomes 0, 0.5, 0.25, 1.
  v.open_window(3, {-0.5, 0.5, 0.25, 2});
  ASSERT_TRUE(v.select_window(3));
  const Region r = v.region();
  EXPECT_EQ(r.left, 0);
  EXPECT_EQ(r.right, 0.5);
  EXPECT_EQ(r.bottom, 0.25);
  EXPECT_EQ(r.top, 1);
  EXPECT_EQ(v.coords().left, 0);
  EXPECT_EQ(v.coords().right, 1);
  v.set_coords({1, 2, 3, 4});
  v.set_cursor(2, 2);
  // Window 3 is still selected while it is reopened and stays so; the checks that follow read its
  // new state without another select.
  v.open_window(3, {0.3, 0.7, 0, 0.5});  // reopening starts afresh
  EXPECT_EQ(v.coords().left, 0);
  EXPECT_EQ(v.cursor_row(), 1);
  EXPECT_EQ(v.region().left, 0.3);
  v.close_window(3);
  EXPECT_FALSE(v.window_open(3));
  // Closing the selected window falls back to window 0, which itself cannot be closed.
  EXPECT_EQ(v.current_window(), 0);
  v.close_window(0);
  EXPECT_TRUE(v.window_open(0));
}

// --- text, wrap and scroll -------------------------------------------------------------

TEST_F(VideoTest, PrintInWindowIsRelativeToIt) {
  Video& v = video();
  open_program_windows();
  v.set_colors(14, 1);
  v.select_window(1);
  v.set_cursor(10, 3);
  print("ab");
  // Window 1 begins at screen row 4, column 6, so its row 10, column 3 is 4 + 9 = 13 and 6 + 2 =
  // 8. Attribute 0x1E is background 1 in the high four bits and foreground 14 in the low four; the
  // colours were set before the window was selected and still apply.
  EXPECT_EQ(v.text().at(13, 8), (Cell{'a', 0x1E}));
  EXPECT_EQ(v.text().at(13, 9), (Cell{'b', 0x1E}));
  EXPECT_EQ(v.cursor_col(), 5);
  EXPECT_EQ(v.cursor_screen_row(), 13);
  EXPECT_EQ(v.cursor_screen_col(), 10);
  v.set_cursor(0, 99);  // clamped
  EXPECT_EQ(v.cursor_row(), 1);
  EXPECT_EQ(v.cursor_col(), 73);
  v.set_cursor(99, -4);
  EXPECT_EQ(v.cursor_row(), 19);
  EXPECT_EQ(v.cursor_col(), 1);
}

TEST_F(VideoTest, WrapIsDeferred) {
  Video& v = video();
  open_program_windows();
  v.select_window(2);  // 43 columns
  print(std::string(43, 'x'));
  EXPECT_EQ(v.cursor_row(), 1);
  EXPECT_EQ(v.cursor_col(), 44);  // waiting past the end
  v.new_line();                   // one line break, not two
  EXPECT_EQ(v.cursor_row(), 2);
  EXPECT_EQ(v.cursor_col(), 1);
  print(std::string(43, 'y'));
  print("z");  // the next character moves on first
  EXPECT_EQ(v.cursor_row(), 3);
  EXPECT_EQ(v.cursor_col(), 2);
  // Window 2 begins at screen row 4, column 36, so its third row is screen row 6, and its 43rd
  // column is 36 + 42 = 78.
  EXPECT_EQ(v.text().at(6, 36).ch, 'z');
  EXPECT_EQ(v.text().at(5, 78).ch, 'y');
  EXPECT_EQ(v.text().at(5, 79).ch, ' ');  // nothing outside the window
}

TEST_F(VideoTest, MarginLimitsTheLine) {
  Video& v = video();
  open_program_windows();
  v.set_margin(1, 70);
  v.select_window(1);
  EXPECT_EQ(v.line_width(), 70);
  // One character more than the margin allows: the 71st wraps to the second row and leaves the
  // cursor in column 2.
  print(std::string(71, 'm'));
  EXPECT_EQ(v.cursor_row(), 2);
  EXPECT_EQ(v.cursor_col(), 2);
  // Column 71 of window 1 is screen column 76: inside the window's 73 columns but past the margin,
  // so it stays blank.
  EXPECT_EQ(v.text().at(4, 76).ch, ' ');
  v.set_margin(1, 200);  // never beyond the window's columns
  EXPECT_EQ(v.line_width(), 73);
  v.select_window(0);
  EXPECT_EQ(v.line_width(), 80);
}

TEST_F(VideoTest, ScrollInTextMode) {
  Video& v = video();
  open_program_windows();
  v.write_cell(4, 2, 0xB3, 7);  // the frame's bar beside window 1
  v.write_cell(23, 6, '#', 7);  // below the window
  v.select_window(1);
  v.set_colors(14, 1);
  for (int r = 1; r <= 19; ++r) {
    v.set_cursor(r, 1);
    print(std::string(1, static_cast<char>('A' + r - 1)));
  }
  v.new_line();  // a line end on the last row scrolls at once
  EXPECT_EQ(v.cursor_row(), 19);
  // Each letter moves up one row: 'A' is lost, 'B' takes the top row and 'S' goes from screen row
  // 22 to 21. The new bottom row is blank in the current colours.
  EXPECT_EQ(v.text().at(4, 6).ch, 'B');
  EXPECT_EQ(v.text().at(21, 6).ch, 'S');
  EXPECT_EQ(v.text().at(22, 6), (Cell{' ', 0x1E}));
  EXPECT_EQ(v.text().at(23, 6).ch, '#');
  EXPECT_EQ(v.text().at(4, 2).ch, 0xB3);

  // Running on past the end of the last row scrolls too.
  v.set_cursor(19, 73);
  print("12");
  // '1' fills the last column and the wrap waits; '2' then scrolls the window before it is
  // written, which is why '1' is found one row higher, on screen row 21.
  EXPECT_EQ(v.text().at(21, 78).ch, '1');
  EXPECT_EQ(v.text().at(22, 6).ch, '2');
  EXPECT_EQ(v.text().at(21, 6).ch, ' ');  // the blank line moved up
}

TEST_F(VideoTest, ClearInTextMode) {
  Video& v = video();
  open_program_windows();
  // These three cells touch window 1 on its left, right and upper sides; its columns end at screen
  // column 78, so 79 is the first one outside.
  v.write_cell(4, 2, 0xB3, 7);
  v.write_cell(4, 79, 0xB3, 7);
  v.write_cell(3, 6, '-', 7);
  v.select_window(1);
  print("hello");
  v.set_cursor(5, 5);
  v.set_colors(14, 0);
  v.clear_window();
  EXPECT_EQ(v.cursor_row(), 1);
  EXPECT_EQ(v.cursor_col(), 1);
  EXPECT_EQ(v.text().at(4, 6), (Cell{' ', 14}));
  EXPECT_EQ(v.text().at(22, 78), (Cell{' ', 14}));
  // Row 23 is just below the window and keeps attribute 7, so the clear recolours only the
  // window's own cells.
  EXPECT_EQ(v.text().at(23, 78), (Cell{' ', 7}));
  EXPECT_EQ(v.text().at(4, 2).ch, 0xB3);
  EXPECT_EQ(v.text().at(4, 79).ch, 0xB3);
  EXPECT_EQ(v.text().at(3, 6).ch, '-');
}

TEST_F(VideoTest, WriteCellIsAbsolute) {
  Video& v = video();
  open_program_windows();
  v.select_window(1);
  v.write_cell(1, 1, 'q', 0x70);
  // Rows count from 1 to 25 and columns from 1 to 80. Positions outside that range are ignored
  // rather than clamped, so these three writes leave no mark and the count below is 1.
  v.write_cell(0, 5, 'x', 7);
  v.write_cell(26, 5, 'x', 7);
  v.write_cell(5, 81, 'x', 7);
  EXPECT_EQ(v.text().at(1, 1), (Cell{'q', 0x70}));
  int written = 0;
  for (const Cell& cell : v.text().cells()) written += cell.ch != ' ';
  EXPECT_EQ(written, 1);
  // Read back unchanged with window 1 selected: this position is not shifted by the window's
  // origin.
  v.set_bios_cursor(7, 9);
  EXPECT_EQ(v.bios_cursor_row(), 7);
  EXPECT_EQ(v.bios_cursor_col(), 9);
}

}  // namespace
}  // namespace platform
