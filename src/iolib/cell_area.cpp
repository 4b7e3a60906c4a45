// Saving and restoring a rectangle of cells under a box, in either kind of mode.

#include "iolib/cell_area.hpp"

#include <algorithm>
#include <utility>

#include "iolib/iolib.hpp"
#include "platform/machine.hpp"

namespace iolib {
namespace {

// Runs f in window 0 with pixel coordinates, y counted from the top, and gives the
// current window and its coordinates back afterwards. Goes past setscr, so the window
// iolib remembers and the colours stay as they are.
template <typename F>
void in_screen_pixels(platform::Video& v, F f) {
  const int window = v.current_window();
  const platform::Coords own = v.coords();
  v.select_window(0);
  const platform::Coords zero = v.coords();
  v.set_coords({0, static_cast<double>(v.window_width() - 1),
                static_cast<double>(v.window_height() - 1), 0});
  f();
  v.set_coords(zero);
  v.select_window(window);
  v.set_coords(own);
}

}  // namespace

CellArea keep_cells(int col1, int col2, int row1, int row2) {
  platform::Video& v = platform::pc().video;
  col1 = std::clamp(col1, 1, platform::kColumns);
  col2 = std::clamp(col2, 1, platform::kColumns);
  row1 = std::clamp(row1, 1, platform::kRows);
  row2 = std::clamp(row2, 1, platform::kRows);
  if (col1 > col2) std::swap(col1, col2);
  if (row1 > row2) std::swap(row1, row2);
  CellArea a;
  a.col = col1;
  a.row = row1;
  a.graphics = v.graphics();
  if (!a.graphics) {
    a.block = textkeep(col1, col2, row1, row2);
    return a;
  }
  // Cell-aligned, so that showing it back by copy also puts back the text record.
  const platform::Geometry g = v.geometry();
  in_screen_pixels(v, [&] {
    a.pixels = v.keep((col1 - 1) * g.cell_w, (row1 - 1) * g.cell_h, col2 * g.cell_w - 1,
                      row2 * g.cell_h - 1);
  });
  return a;
}

void show_cells(const CellArea& a) {
  platform::Video& v = platform::pc().video;
  if (!a.graphics) {
    textshow(a.block, a.col, a.row);
    return;
  }
  const platform::Geometry g = v.geometry();
  in_screen_pixels(v, [&] {
    // The picture's lower-left pixel goes to the point.
    v.show(a.pixels, (a.col - 1) * g.cell_w, (a.row - 1) * g.cell_h + a.pixels.height - 1,
           platform::ShowMode::copy);
  });
}

}  // namespace iolib
