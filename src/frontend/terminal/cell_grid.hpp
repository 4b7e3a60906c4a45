#pragma once
// The 80 x 25 cells the terminal is to show: a Unicode character with its colours.

#include <array>

#include "platform/render.hpp"
#include "platform/text_screen.hpp"

namespace frontend::terminal {

struct TermCell {
  char32_t ch = U' ';
  platform::Rgb fg{0xAA, 0xAA, 0xAA};
  platform::Rgb bg{0, 0, 0};
  bool underline = false;
  bool operator==(const TermCell&) const = default;
};

using CellGrid = std::array<TermCell, platform::kRows * platform::kColumns>;

inline TermCell& cell_at(CellGrid& grid, int row, int col) {  // 0-based
  return grid[static_cast<std::size_t>(row * platform::kColumns + col)];
}

// How colours reach the terminal: 24-bit where it says so (COLORTERM), else the 16 ANSI
// colours.
enum class ColorMode { truecolor, ansi16 };

// The visible text cursor: where the program switched it on, 0-based.
struct CursorState {
  bool visible = false;
  int row = 0;
  int col = 0;
  bool operator==(const CursorState&) const = default;
};

}  // namespace frontend::terminal
