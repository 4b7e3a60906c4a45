// "TR für große Zahlen": decimal numbers of any length, with 60 decimals.

#include <string>

#include "algebra/algebra.hpp"
#include "algebra/calculator.hpp"
#include "algebra/state.hpp"
#include "hugelib/hugelib.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "runtime/arith.hpp"
#include "runtime/error.hpp"

namespace algebra {
namespace {

using namespace hugelib;
using namespace platform::cp437::literals;

constexpr int kOverflowError = 888;
const std::string kImage = ">" + std::string(65, '#');

// A whole number 0 < v < 1000000, for which the routines with a small operand serve.
bool posint(std::string_view v) {
  return sign(v) > 0 && isequal(int_s(v), v) && isgreater(in_s("1000000"), v);
}

// Call it only for a value that posint has accepted: a whole number below 1000000 fits a double
// exactly.
double small(std::string_view v) { return runtime::lenient_number(out_s(v)); }

std::string shown(std::string_view v) { return mat1::long_s(out_s(v)); }

// y * x, y / x and y ^ x, by the routines with a small operand where x (or y) is one.
std::string product(std::string_view y, std::string_view x) {
  // A product may swap its factors, so a small y serves as well when x is not small: with y = 12
  // and x = 2.5 the call is prod2_s(x, 12). Quotient and power depend on the order of their
  // operands and test x alone.
  return posint(x) ? prod2_s(y, small(x)) : posint(y) ? prod2_s(x, small(y)) : prod_s(x, y);
}
std::string quotient(std::string_view y, std::string_view x) {
  return posint(x) ? quot2_s(y, small(x)) : quot_s(y, x);
}
std::string power(std::string_view y, std::string_view x) {
  return posint(x) ? pwr2_s(y, small(x)) : pwr_s(y, x);
}

}  // namespace

void tr_huge() {
  detail::Stack& s = detail::state().huge;
  decimals(60);
  // The copying starts at t, because starting at y would overwrite values still to be moved. With
  // x, y, z, t = 1, 2, 3, 4, pushing 5 leaves 5, 1, 2, 3, and the old t is lost.
  const auto push = [&](std::string v) {
    s.t = s.z;
    s.z = s.y;
    s.y = s.x;
    s.x = std::move(v);
  };
  detail::Calculator c{
      .title = "Große Zahlen"_cp437,
      .kind = "h",
      .stack = s,
      .zero = zero_s(),
      .show =
          [&] {
            // x is not drawn here; its row, 15, belongs to the entry field in edit.
            iolib::disp(6, 8, iolib::format_text(kImage, shown(s.t)), "n");
            iolib::disp(9, 8, iolib::format_text(kImage, shown(s.z)), "n");
            iolib::disp(12, 8, iolib::format_text(kImage, shown(s.y)), "n");
          },
      .edit =
          [&] {
            if (isequal(int_s(s.x), s.x)) s.x = int_s(s.x);
            // A '*' in the shown text counts as overflow and is raised before the entry field
            // opens on x.
            if (shown(s.x).find('*') != std::string::npos)
              runtime::raise(kOverflowError, "Overflow.");
            std::string text = out_s(s.x);
            const int k = mat1::getlong(15, 8, kImage, text);
            // The field edits a text, so the register is rebuilt from it whichever key ended the
            // entry.
            s.x = in_s(text);
            return k;
          },
      .operations = {{'+', [](std::string_view y, std::string_view x) { return sum_s(x, y); }},
                     {'-', dif_s},
                     {'*', product},
                     {'/', quotient},
                     {'^', power}},
      .functions = {{'v', neg_s},
                    {'w', sqr_s},
                    {'!', mat1::fak_s},
                    {'F', mat1::fak_s},
                    {'f', mat1::fak_s},
                    {'s', sin_s},
                    {'c', cos_s},
                    {'t', tan_s},
                    {'a', atn_s},
                    {'e', exp_s},
                    {'l', log_s}},
      .act =
          [&](int k) {
            // Pi enters as a new x and lifts the other registers instead of replacing x.
            if (k == 'p') push(pi_s());
          },
      .error_column = 8,
      .error_image = kImage,
  };
  detail::run(c);
}

}  // namespace algebra
