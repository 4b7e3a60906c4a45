#pragma once
// A rectangle of screen cells saved before a box covers it and put back afterwards, in the
// text modes (a text block) and the graphics modes (the cells' pixels) alike: what the
// error box and the message box of the masks stand on.

#include <string>

#include "platform/video.hpp"

namespace iolib {

struct CellArea {
  bool graphics = false;
  int col = 1, row = 1;      // top-left cell
  std::string block;         // text mode: the text block
  platform::Picture pixels;  // graphics mode: the cells' pixels with their text record
};

// Columns col1..col2 and rows row1..row2 of the screen, absolute and 1-based.
CellArea keep_cells(int col1, int col2, int row1, int row2);
void show_cells(const CellArea& area);

}  // namespace iolib
