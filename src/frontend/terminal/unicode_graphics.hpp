#pragma once
// A graphics page on a terminal without pixels: every cell where the page printed a
// character shows that character in its colours; every other cell shows its part of the
// drawing as braille dots, 2 x 4 to a cell, in the drawing's colours.

#include "frontend/terminal/cell_grid.hpp"
#include "frontend/terminal/pixel_page.hpp"
#include "platform/adapter.hpp"
#include "platform/text_screen.hpp"
#include "platform/video.hpp"

namespace frontend::terminal {

void compose_unicode_graphics(const GraphicsPage& page, const platform::TextScreen& record,
                              platform::Adapter adapter, CellGrid& grid);

// The graphics page of the video so: the characters printed at text positions, the labels
// shown at points (the axis labels) where nothing was printed, and the drawing without
// the labels' own pixels, which their characters stand for.
void compose_unicode_page(const platform::Video& video, CellGrid& grid);

}  // namespace frontend::terminal
