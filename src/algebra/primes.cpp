// The paragraphs "Primzahlen" and "Primfaktorzerlegung".

#include <algorithm>
#include <cmath>
#include <string>

#include "algebra/algebra.hpp"
#include "algebra/printing.hpp"
#include "input/mask.hpp"
#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/data_lines.hpp"
#include "runtime/print.hpp"

namespace algebra {
namespace {

using namespace platform::cp437::literals;

// The mask of the interval: rows, columns, prompts, types.
constexpr std::string_view kIntervalMask =
    R"(4,4,6,39,"Primzahlen von >###############","bis >###############","n","n",)";

using detail::clear_text_area;
using detail::poll_keyboard;
using detail::print_whole;

}  // namespace

void primzahlen() {
  // 1. The page and the mask.
  iolib::text("Primzahlen", 1);
  input::Mask mask(1, 2);
  runtime::DataReader data(kIntervalMask);
  input::read_arrays(data, mask, {input::Item::row, input::Item::column, input::Item::prompt, input::Item::type});
  for (;;) {
    // 2. The interval.
    clear_text_area();
    input::matrix(mask);
    double a = mask.value(1, 1);
    const double b = mask.value(1, 2);
    clear_text_area();
    // 3-5. 2, then the odd numbers from 3 that teiler finds no divisor of.
    if (a <= 2 && 2 <= b) print_whole(2);
    a = std::max(a, 3.0);
    if (mat1::teiler(a) == 2) a += 1;
    for (double n = a; n <= b; n += 2) {
      if (mat1::teiler(n) == 1) print_whole(n);
      poll_keyboard();
    }
    // 6. A key back to the mask.
    iolib::getkey();
  }
}

void primfz() {
  // 1. The page.
  iolib::text("Primfaktorzerlegung", 1);
  double n = 0;
  for (;;) {
    // 2-3. The number; 0 has no factorisation (and would be divided by 2 for ever), so
    // the field is asked again.
    clear_text_area();
    runtime::Print() << "Zu einer natürlichen Zahl  n < 10^14  wird die Primfaktorzerlegung "_cp437
                     << runtime::endl << "bestimmt." << runtime::endl;
    do {
      input::getnat(8, 6, ">############### = ", n, "n");
    } while (n == 0);
    // 4. Behind the field's " = ".
    iolib::setscr(1);
    platform::pc().video.set_cursor(5, 20);
    // 5. The prime powers in ascending order.
    double m = n, p = 1;
    do {
      p = mat1::teiler(m);
      if (p > 1) {
        int e = 0;
        while (std::fmod(m, p) == 0) {
          ++e;
          m /= p;
        }
        runtime::print_text(iolib::xstr_s(p));
        if (e > 1) runtime::print_text("^" + iolib::xstr_s(e));
        if (m > 1) runtime::print_text(" * ");
        poll_keyboard();
      }
    } while (m != 1 && p != 1);
    // 6. What is left is prime.
    if (m > 1) runtime::print_text(iolib::xstr_s(m));
    // 7. The closing point, and a key back to the mask.
    runtime::Print() << "." << runtime::endl;
    iolib::getkey();
  }
}

}  // namespace algebra
