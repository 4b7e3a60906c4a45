#pragma once
// The text screen: 25 rows x 80 columns of (code page 437 byte, attribute byte).
// In a graphics mode the same cells keep a record of the characters printed at character
// positions, so that front ends without pixels can show them as text.

#include <array>
#include <cstdint>

namespace platform {

inline constexpr int kRows = 25;
inline constexpr int kColumns = 80;

struct Cell {
  std::uint8_t ch = ' ';
  std::uint8_t attr = 7;
  bool operator==(const Cell&) const = default;
};

class TextScreen {
 public:
  // Rows and columns are 1-based. Positions outside the screen read as a blank with
  // attribute 7 and are not written.
  Cell at(int row, int col) const;
  void put(int row, int col, Cell c);
  void clear(std::uint8_t attr = 7);
  // Blanks the rectangle (both corners included, clipped to the screen).
  void clear_rect(int top, int left, int bottom, int right, std::uint8_t attr);
  // Moves rows top+1..bottom of columns left..right up by one; the bottom row is blanked.
  void scroll_up(int top, int left, int bottom, int right, std::uint8_t attr);

  const std::array<Cell, kRows * kColumns>& cells() const { return cells_; }

 private:
  static bool inside(int row, int col) {
    return row >= 1 && row <= kRows && col >= 1 && col <= kColumns;
  }
  std::array<Cell, kRows * kColumns> cells_{};
};

}  // namespace platform
