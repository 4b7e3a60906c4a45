// A field's content in an attribute class, on the text screen and on a graphics page.

#include <string_view>

#include "iolib/iolib.hpp"
#include "iolib/text_cursor.hpp"
#include "platform/machine.hpp"

namespace iolib {
namespace {

// The field's cells cleared, then the content printed plainly, inverted ("i") or
// underlined ("m").
void show_graphics_field(platform::Video& v, int row, int col, int width, std::string_view text,
                         char cls) {
  const platform::Geometry g = v.geometry();
  // Pixel coordinates of the current window, y from the top: cell (r, c) of its text
  // area spans x (c-1)cw .. c cw-1 and y (r-1)ch .. r ch-1.
  const platform::Coords own = v.coords();
  v.set_coords({0, static_cast<double>(v.window_width() - 1),
                static_cast<double>(v.window_height() - 1), 0});
  const double x1 = (col - 1) * g.cell_w;
  const double x2 = (col - 1 + width) * g.cell_w - 1;
  const double y1 = (row - 1) * g.cell_h;
  const double y2 = row * g.cell_h - 1;
  v.box(x1, y1, x2, y2, platform::BoxMode::clear);
  print_at(v, row, col, text);
  if (cls == 'i') {
    const platform::Picture printed = v.keep(x1, y1, x2, y2);
    v.box(x1, y1, x2, y2, platform::BoxMode::area);
    v.show(printed, x1, y2, platform::ShowMode::exclusive_or);
  } else if (cls == 'm') {
    v.line(x1, y2, x2, y2);
  }
  v.set_coords(own);
}

}  // namespace

void show_field(int row, int col, int width, std::string_view text, std::string_view cls) {
  platform::Video& v = platform::pc().video;
  if (platform::is_text_mode(v.mode())) {
    disp(row, col, text, cls);
    return;
  }
  // As on the text screen, a class that is not one of the attribute classes draws nothing.
  if (attribute(cls) >= 0) show_graphics_field(v, row, col, width, text, cls.front());
}

}  // namespace iolib
