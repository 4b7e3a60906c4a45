#pragma once
// The text modes as terminal cells: code page 437 as Unicode, attributes as colours.

#include "frontend/terminal/cell_grid.hpp"
#include "platform/video.hpp"

namespace frontend::terminal {

// The text screen of `video` (its text record in the graphics modes).
void compose_text(const platform::Video& video, CellGrid& grid);

// One cell's look: the character and the attribute's colours on the adapter.
TermCell text_cell(platform::Adapter adapter, platform::Cell cell);

// The visible text cursor, if the program switched it on.
CursorState cursor_of(const platform::Video& video);

}  // namespace frontend::terminal
