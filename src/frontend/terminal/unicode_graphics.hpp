#pragma once
// A graphics page on a terminal without pixels: every cell where the page printed a
// character shows that character in its colours; every other cell shows its part of the
// drawing as braille dots, 2 x 4 to a cell, in the drawing's colours.

#include "frontend/terminal/cell_grid.hpp"
#include "frontend/terminal/pixel_page.hpp"
#include "platform/adapter.hpp"
#include "platform/text_screen.hpp"

namespace frontend::terminal {

void compose_unicode_graphics(const GraphicsPage& page, const platform::TextScreen& record,
                              platform::Adapter adapter, CellGrid& grid);

}  // namespace frontend::terminal
