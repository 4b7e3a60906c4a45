#include "algebra/printing.hpp"

#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/machine.hpp"
#include "runtime/print.hpp"

namespace algebra::detail {

void print_digits(std::string_view digits) {
  platform::Video& v = platform::pc().video;
  const std::string item = " " + std::string(digits) + " ";
  const int used = v.cursor_col() - 1;
  if (used > 0 && used + static_cast<int>(item.size()) > v.line_width()) v.new_line();
  runtime::print_text(item);
}

void print_whole(double n) { print_digits(iolib::xstr_s(n)); }

void poll_keyboard() {
  if (platform::pc().key_waiting()) iolib::getkey();
}

void clear_text_area() {
  iolib::setscr(1);
  platform::pc().video.clear_window();
}

}  // namespace algebra::detail
