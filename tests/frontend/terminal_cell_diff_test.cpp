// The cell diff: only changed cells are sent, and what is sent rebuilds the screen.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "frontend/terminal/cell_diff.hpp"
#include "frontend/terminal/frame_writer.hpp"
#include "frontend/terminal/text_cells.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "shell/main_program.hpp"
#include "terminal_emulator.hpp"

namespace frontend::terminal {
namespace {

using testing_emulator::Emulator;

CellGrid blank_grid() {
  CellGrid g;
  g.fill(text_cell(platform::Adapter::ega, platform::Cell{' ', 7}));
  return g;
}

// A painter that has already sent a blank screen.
class TerminalPaintedScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    painter.paint(grid, {}, first);
    emulator.feed(first);
  }
  std::string paint(CursorState cursor = {}) {
    std::string out;
    painter.paint(grid, cursor, out);
    emulator.feed(out);
    return out;
  }
  void set(int row, int col, std::uint8_t ch, std::uint8_t attr) {
    cell_at(grid, row, col) = text_cell(platform::Adapter::ega, platform::Cell{ch, attr});
  }

  CellPainter painter{ColorMode::truecolor};
  CellGrid grid = blank_grid();
  std::string first;
  Emulator emulator;
};

TEST_F(TerminalPaintedScreen, FirstFrameClearsAndSendsEveryCell) {
  EXPECT_TRUE(first.starts_with("\x1B[0m\x1B[2J"));
  EXPECT_EQ(emulator.differences(grid), "");
  EXPECT_FALSE(emulator.cursor_visible);
  EXPECT_EQ(paint(), "");  // nothing changed, nothing sent
}

TEST_F(TerminalPaintedScreen, OneChangedCellSendsOnlyThatCell) {
  set(10, 40, 'X', 7);
  EXPECT_EQ(paint(), "\x1B[11;41HX");
  set(10, 40, 0x84, 0x1E);  // ä, yellow on blue
  EXPECT_EQ(paint(), "\x1B[11;41H\x1B[38;2;255;255;85;48;2;0;0;170m\xC3\xA4");
  set(0, 0, 0xC9, 0x1E);  // ╔ at the top left, in the pen already set
  EXPECT_EQ(paint(), "\x1B[1H\xE2\x95\x94");
  EXPECT_EQ(emulator.differences(grid), "");
}

TEST_F(TerminalPaintedScreen, ShortGapsAreResentLongOnesSkipped) {
  set(4, 10, 'a', 7);
  set(4, 13, 'b', 7);  // two unchanged blanks between: sent again
  set(4, 30, 'c', 7);  // far off: cursor forward
  EXPECT_EQ(paint(), "\x1B[5;11Ha  b\x1B[16Cc");
  EXPECT_EQ(emulator.differences(grid), "");
}

TEST_F(TerminalPaintedScreen, CursorShownMovedAndHidden) {
  EXPECT_EQ(paint({true, 4, 9}), "\x1B[5;10H\x1B[?25h");
  EXPECT_EQ(paint({true, 4, 9}), "");
  EXPECT_EQ(paint({true, 6, 0}), "\x1B[7H");
  set(0, 0, 'Q', 7);  // a change hides the cursor while it is drawn, then puts it back
  EXPECT_EQ(paint({true, 6, 0}), "\x1B[?25l\x1B[1HQ\x1B[7H\x1B[?25h");
  EXPECT_EQ(paint({}), "\x1B[?25l");
  EXPECT_FALSE(emulator.cursor_visible);
}

TEST_F(TerminalPaintedScreen, InvalidateSendsEverythingAgain) {
  painter.invalidate();
  std::string out = paint();
  EXPECT_TRUE(out.starts_with("\x1B[0m\x1B[2J"));
  EXPECT_GT(out.size(), 2000u);
}

// Random changes, the last column included (where the terminal defers its wrap): after
// every frame a terminal shows exactly the grid.
TEST(TerminalCellDiff, RandomChangesRebuildTheScreen) {
  for (ColorMode mode : {ColorMode::truecolor, ColorMode::ansi16}) {
    std::mt19937 rng(7);
    CellPainter painter(mode);
    Emulator emulator;
    CellGrid grid = blank_grid();
    for (int frame = 0; frame < 150; ++frame) {
      int changes = static_cast<int>(rng() % 40);
      for (int k = 0; k < changes; ++k) {
        int row = static_cast<int>(rng() % 25);
        int col = rng() % 3 == 0 ? 79 : static_cast<int>(rng() % 80);
        auto ch = static_cast<std::uint8_t>(rng() % 3 == 0 ? 0xB0 + rng() % 40 : 'A' + rng() % 26);
        auto attr = static_cast<std::uint8_t>(rng() % 4 == 0 ? rng() % 128 : 7);
        cell_at(grid, row, col) = text_cell(platform::Adapter::ega, {ch, attr});
      }
      CursorState cursor{rng() % 2 == 0, static_cast<int>(rng() % 25),
                         static_cast<int>(rng() % 80)};
      std::string out;
      painter.paint(grid, cursor, out);
      emulator.feed(out);
      ASSERT_EQ(emulator.differences(grid), "") << "frame " << frame;
      ASSERT_EQ(emulator.unknown, 0);
      ASSERT_EQ(emulator.cursor_visible, cursor.visible);
      if (cursor.visible) {
        ASSERT_EQ(emulator.row, cursor.row);
        ASSERT_EQ(emulator.col, cursor.col);
      }
    }
  }
}

TEST(TerminalCellDiff, AnsiColoursFollowThePalette) {
  const auto& p = platform::ega_palette();
  // EGA order blue-green-red, ANSI red-green-blue; bright colours 8-15 stay bright.
  const int expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
  for (std::size_t i = 0; i < 16; ++i) EXPECT_EQ(ansi_colour(p[i]), expected[i]) << i;
  EXPECT_EQ(ansi_colour({0xA0, 0xA8, 0xB0}), 7);  // near light grey
}

// The program drives the menu; the recorder keeps every frame.
class FrameRecorder : public platform::Driver {
 public:
  explicit FrameRecorder(std::vector<int> keys) : keys_(std::move(keys)) {}
  void wait_for_key(platform::Machine& pc) override {
    std::string out;
    frames_writer.render(pc.video, TerminalSize{25, 80, 0, 0}, out);
    frames.push_back(out);
    compose_text(pc.video, last);
    if (next_ == keys_.size()) throw platform::InputEnded{};
    pc.keyboard.push(keys_[next_++]);
  }
  void poll(platform::Machine&) override {}
  void play(platform::Machine&, std::string_view) override {}

  FrameWriter frames_writer{Capabilities{}, ColorMode::truecolor};
  std::vector<std::string> frames;
  CellGrid last{};

 private:
  std::vector<int> keys_;
  std::size_t next_ = 0;
};

TEST(TerminalCellDiff, OneCursorMoveInTheMenuIsFewBytes) {
  FrameRecorder recorder({platform::key::down});
  platform::Machine& pc = platform::reset_pc(platform::Adapter::ega);
  pc.driver = &recorder;
  EXPECT_THROW(shell::main_program(), platform::InputEnded);
  pc.driver = nullptr;
  ASSERT_EQ(recorder.frames.size(), 2u);
  EXPECT_GT(recorder.frames[0].size(), 5000u);  // the title screen in full
  EXPECT_LT(recorder.frames[1].size(), 400u);   // the highlight moved down one item
  EXPECT_GT(recorder.frames[1].size(), 20u);
  Emulator emulator;
  emulator.feed(recorder.frames[0] + recorder.frames[1]);
  EXPECT_EQ(emulator.differences(recorder.last), "");
}

}  // namespace
}  // namespace frontend::terminal
