/*
 * Writes whole numbers as blank-padded items at the text cursor and starts a new row before an
 * item that would not fit. Two helpers for the result pages read a waiting key and empty window 1.
 */
#include "algebra/printing.hpp"

#include <array>
#include <charconv>
#include <cmath>

#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/machine.hpp"
#include "runtime/print.hpp"

namespace algebra::detail {

void print_digits(std::string_view digits) {
  platform::Video& v = platform::pc().video;
  const std::string item = " " + std::string(digits) + " ";
  const int used = v.cursor_col() - 1;
  // At the start of a row used is 0, so an item wider than the whole row is printed there without
  // another break.
  if (used > 0 && used + static_cast<int>(item.size()) > v.line_width()) v.new_line();
  runtime::print_text(item);
}

std::string whole_text(double n) {
  if (n >= 0 && n < 1e15 && n == std::floor(n)) {
    std::array<char, 24> digits{};
    const auto end =
        std::to_chars(digits.data(), digits.data() + digits.size(), static_cast<long long>(n)).ptr;
    return {digits.data(), end};
  }
  return iolib::xstr_s(n);
}

void print_whole(double n) { print_digits(whole_text(n)); }

void poll_keyboard() {
  if (platform::pc().key_waiting()) iolib::getkey();
}

void clear_text_area() {
  iolib::setscr(1);
  platform::pc().video.clear_window();
}

}  // namespace algebra::detail
