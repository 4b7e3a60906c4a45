/*
 * Translates the emulated text screen and its cursor into terminal cells. compose_text fills the
 * grid in the order of the source cells, so the grid needs at least as many entries as the screen
 * has.
 */
#include "frontend/terminal/text_cells.hpp"

#include "platform/cp437.hpp"

namespace frontend::terminal {

TermCell text_cell(platform::Adapter adapter, platform::Cell cell) {
  const platform::CellLook look = platform::attribute_look(adapter, cell.attr);
  return TermCell{platform::cp437::to_unicode(cell.ch), look.fg, look.bg, look.underline};
}

void compose_text(const platform::Video& video, CellGrid& grid) {
  const auto& cells = video.text().cells();
  for (std::size_t i = 0; i < cells.size(); ++i) grid[i] = text_cell(video.adapter(), cells[i]);
}

CursorState cursor_of(const platform::Video& video) {
  if (!video.cursor_shown()) return {};
  int row = video.cursor_screen_row();
  int col = video.cursor_screen_col();
  // A position off the screen counts as hidden; row 1, column 1 becomes 0, 0.
  if (row < 1 || row > platform::kRows || col < 1 || col > platform::kColumns) return {};
  return CursorState{true, row - 1, col - 1};
}

}  // namespace frontend::terminal
