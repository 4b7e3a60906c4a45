#include "frontend/terminal/unicode_graphics.hpp"

#include <array>

#include "frontend/terminal/text_cells.hpp"

namespace frontend::terminal {
namespace {

// Braille dot bits: left column top to bottom, then the right column.
constexpr std::uint8_t kDotBits[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};

// One cell of the drawing. The cell's commonest colour is the paper; every pixel of
// another colour lights the dot whose part of the cell it lies in, so that lines one
// pixel thin are kept. The ink is the commonest colour among those pixels.
TermCell braille_cell(const IndexedImage& image, int x0, int y0, int cell_w, int cell_h) {
  std::array<int, 16> counts{};
  const int x1 = std::min(x0 + cell_w, image.width);
  const int y1 = std::min(y0 + cell_h, image.height);
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y * image.width);
    for (int x = x0; x < x1; ++x) ++counts[row[x]];
  }
  std::size_t paper = 0;
  for (std::size_t i = 1; i < 16; ++i)
    if (counts[i] > counts[paper]) paper = i;
  std::size_t ink = paper;
  for (std::size_t i = 0; i < 16; ++i)
    if (i != paper && counts[i] > 0 && (ink == paper || counts[i] > counts[ink])) ink = i;

  TermCell cell;
  cell.bg = image.colours[paper];
  cell.fg = image.colours[paper];
  cell.ch = U' ';
  if (ink == paper) return cell;

  unsigned dots = 0;
  const int split_x = cell_w / 2;
  for (int y = y0; y < y1; ++y) {
    const int dot_row = (y - y0) * 4 / cell_h;
    const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y * image.width);
    for (int x = x0; x < x1; ++x) {
      if (row[x] != paper) dots |= kDotBits[(x - x0) >= split_x ? 1 : 0][dot_row];
    }
  }
  cell.fg = image.colours[ink];
  cell.ch = static_cast<char32_t>(0x2800 + dots);
  return cell;
}

}  // namespace

void compose_unicode_graphics(const GraphicsPage& page, const platform::TextScreen& record,
                              platform::Adapter adapter, CellGrid& grid) {
  for (int row = 0; row < platform::kRows; ++row) {
    for (int col = 0; col < platform::kColumns; ++col) {
      const platform::Cell printed = record.at(row + 1, col + 1);
      cell_at(grid, row, col) =
          printed.ch != ' ' && printed.ch != 0
              ? text_cell(adapter, printed)
              : braille_cell(page.image, col * page.cell_w, row * page.cell_h, page.cell_w,
                             page.cell_h);
    }
  }
}

}  // namespace frontend::terminal
