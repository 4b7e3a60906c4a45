// A column vector of three components in its frame.

#include "input/field_display.hpp"
#include "input/value_entry.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "runtime/number_text.hpp"

namespace input {

void putvek(int row, int column, double x, double y, double z) {
  vrahmen(row, column);
  int r = row + 1;
  for (const double v : {x, y, z})
    iolib::disp(r++, column + 1,
                iolib::format_text(">########", iolib::xstr_s(runtime::round_to(v, 2))), "n");
}

}  // namespace input
