/*
 * Holds the 25 x 80 screen as one array, row after row, so that row 2, column 1 is element 80.
 * Single-cell access checks its position, while the rectangle operations clip their corners first
 * and work on what remains.
 */
#include "platform/text_screen.hpp"

#include <algorithm>

namespace platform {

Cell TextScreen::at(int row, int col) const {
  if (!inside(row, col)) return Cell{};
  return cells_[static_cast<std::size_t>((row - 1) * kColumns + (col - 1))];
}

void TextScreen::put(int row, int col, Cell c) {
  if (!inside(row, col)) return;
  cells_[static_cast<std::size_t>((row - 1) * kColumns + (col - 1))] = c;
}

void TextScreen::clear(std::uint8_t attr) { cells_.fill(Cell{' ', attr}); }

void TextScreen::clear_rect(int top, int left, int bottom, int right, std::uint8_t attr) {
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, kRows);
  right = std::min(right, kColumns);
  for (int r = top; r <= bottom; ++r)
    for (int c = left; c <= right; ++c) put(r, c, Cell{' ', attr});
}

void TextScreen::scroll_up(int top, int left, int bottom, int right, std::uint8_t attr) {
  top = std::max(top, 1);
  left = std::max(left, 1);
  bottom = std::min(bottom, kRows);
  right = std::min(right, kColumns);
  // A rectangle wholly off the screen is inside out after clipping; without this return the width
  // could be negative and the iterators could leave the array.
  if (left > right || top > bottom) return;
  // Row by row as one copy: a long listing scrolls its window thousands of times.
  const auto index = [](int row, int col) {
    return static_cast<std::ptrdiff_t>((row - 1) * kColumns + (col - 1));
  };
  const std::ptrdiff_t width = right - left + 1;
  // Downwards, so that a row is copied up before the next pass overwrites it.
  for (int r = top; r < bottom; ++r) {
    const auto from = cells_.begin() + index(r + 1, left);
    std::copy(from, from + width, cells_.begin() + index(r, left));
  }
  std::fill_n(cells_.begin() + index(bottom, left), width, Cell{' ', attr});
}

}  // namespace platform
