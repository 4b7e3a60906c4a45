// "TR für komplexe Zahlen".

#include <string>

#include "algebra/algebra.hpp"
#include "algebra/calculator.hpp"
#include "algebra/state.hpp"
#include "complib/complib.hpp"
#include "input/value_entry.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "runtime/error.hpp"

namespace algebra {
namespace {

using namespace complib;
using namespace platform::cp437::literals;
namespace key = platform::key;

// Describes the complex calculator to detail::run, which owns the loop. A register is one string
// holding both parts, built by comp_s and read through real and imag. The drawing code shows each
// register as a line, editing changes one part of x at a time, and side, shared by edit and act,
// selects that part. Arithmetic goes through the key tables to complib, mat1 and the three helpers
// here.
constexpr int kOverflowError = 888;
constexpr std::string_view kImage = "<##############";
// 66 places, the width of a register line (4 + 15 + 10 + 15 + 7 + 15), so a message covers the
// whole x row.
const std::string kErrorImage = ">" + std::string(65, '#');

std::string number(double v) { return iolib::format_text(kImage, iolib::xstr_s(v)); }

// The line of a register: its modulus, real and imaginary part.
std::string c_zahl_s(std::string_view name, std::string_view v) {
  const std::string n(name);
  std::string line = "│"_cp437 + n + "│="_cp437 + number(cabs(v)) + "  Real(" + n +
                     ")=" + number(real(v)) + " Im(" + n + ")=" + number(imag(v));
  // The fixed parts of the line contain no asterisk, so one found here comes from a number that
  // did not fit kImage. The error raised from show is caught in run.
  if (line.find('*') != std::string::npos) runtime::raise(kOverflowError, "Overflow.");
  return line;
}

// y * x, y / x and y ^ x, by the routines with a real operand where x (or y) is real.
std::string product(std::string_view y, std::string_view x) {
  // The factors may change places, so a real y can serve as the real operand too.
  return imag(x) == 0 ? cprod2_s(y, real(x)) : imag(y) == 0 ? cprod2_s(x, real(y)) : cprod_s(x, y);
}
std::string quotient(std::string_view y, std::string_view x) {
  // Only a real divisor has a short way; y and x cannot be swapped here as in product.
  return imag(x) == 0 ? cquot2_s(y, real(x)) : cquot_s(y, x);
}
std::string power(std::string_view y, std::string_view x) {
  return imag(x) == 0 ? cpwr2_s(y, real(x)) : cpwr_s(y, x);
}

}  // namespace

void tr_cmplx() {
  // A reference into the shared state, so the registers outlast this call, while side starts at
  // the real part each time.
  detail::Stack& s = detail::state().complex;
  int side = 0;  // 0 the real part is edited, 1 the imaginary part
  detail::Calculator c{
      .title = "Komplexe Zahlen",
      .kind = "c",
      .stack = s,
      .zero = comp_s(0, 0),
      .show =
          [&] {
            iolib::disp(6, 8, c_zahl_s("t", s.t), "n");
            iolib::disp(9, 8, c_zahl_s("z", s.z), "n");
            iolib::disp(12, 8, c_zahl_s("y", s.y), "n");
            iolib::disp(15, 8, c_zahl_s("x", s.x), "n");
          },
      .edit =
          [&] {
            double re = real(s.x), im = imag(s.x);
            // Columns 37 and 59 are where c_zahl_s puts the two numbers in a line starting at
            // column 8: 8 + 4 + 15 + 10 = 37, and 37 + 15 + 7 = 59. A change to that line's layout
            // must be repeated here.
            const int k = side == 0 ? input::getreal(15, 37, kImage, re, "n-op")
                                    : input::getreal(15, 59, kImage, im, "n-op");
            // Both parts were read beforehand, so the one not edited goes back unchanged.
            s.x = comp_s(re, im);
            return k;
          },
      .operations = {{'+', [](std::string_view y, std::string_view x) { return csum_s(x, y); }},
                     {'-', cdif_s},
                     {'*', product},
                     {'/', quotient},
                     {'^', power}},
      .functions = {{'v', cneg_s},
                    {'w', csqr_s},
                    {'k', conj_s},
                    {'s', csin_s},
                    {'c', ccos_s},
                    {'t', mat1::ctan_s},
                    {'a', mat1::catn_s},
                    {'e', cexp_s},
                    {'l', clog_s}},
      .act =
          [&](int k) {
            // With just two parts, left and right do the same: side goes 0, 1, 0. Other keys are
            // ignored.
            switch (k) {
              case ' ':
              case key::tab:
              case key::shift_tab:
              case key::left:
              case key::right: side = 1 - side; break;
              default: break;
            }
          },
      .error_column = 8,
      .error_image = kErrorImage,
  };
  detail::run(c);
}

}  // namespace algebra
