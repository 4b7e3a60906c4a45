// "TR für Stellenwertsysteme": whole numbers in the bases 2 to 16.

#include <algorithm>
#include <cmath>
#include <string>

#include "algebra/algebra.hpp"
#include "algebra/calculator.hpp"
#include "algebra/state.hpp"
#include "input/value_entry.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "mat1/mat1.hpp"
#include "platform/keys.hpp"
#include "runtime/arith.hpp"
#include "runtime/error.hpp"

namespace algebra {
namespace {

namespace key = platform::key;

constexpr int kOverflowError = 888;
// Exactly 10^15 still passes the test in result, and up to there a double holds whole numbers
// exactly.
constexpr double kLargest = 1e15;

const std::string kDigitImage = ">" + std::string(43, '#');
const std::string kValueImage = ">" + std::string(16, '#');
// The base stands behind "Aktuelle Basis ist : " of the panel, which keeps its colon.
constexpr int kBaseRow = 18;
constexpr int kBaseColumn = 53;

// Screen rows of t, z, y and x, in the same order as the registers array in show.
constexpr int kRows[] = {6, 9, 12, 15};

}  // namespace

void tr_sys() {
  detail::State& st = detail::state();
  detail::Stack& s = st.positional;
  st.base = 2;
  // The registers hold digit texts that have a value only together with st.base. Both helpers read
  // the base at each call, so a changed base applies at once.
  const auto value = [&](const std::string& digits) { return mat1::dezimal(digits, st.base); };
  const auto digits = [&](double v) { return mat1::p_adisch_s(v, st.base); };
  // The result of an operation, refused above 10^15 before the stack changes.
  const auto result = [&](double v) {
    if (v > kLargest) runtime::raise(kOverflowError, "Overflow.");
    detail::drop(s, digits(v));
  };
  detail::Calculator c{
      .title = "Stellenwertsysteme",
      .kind = "p",
      .stack = s,
      .zero = "0",
      .show =
          [&] {
            const std::string* registers[] = {&s.t, &s.z, &s.y, &s.x};
            for (int i = 0; i < 4; ++i) {
              iolib::disp(kRows[i], 8, iolib::format_number(kValueImage, value(*registers[i])),
                          "n");
              // x gets its decimal value in this loop but not its digits, which the entry field of
              // edit places on row 15.
              if (i < 3)
                iolib::disp(kRows[i], 30, iolib::format_text(kDigitImage, *registers[i]), "n");
            }
            iolib::disp(kBaseRow, kBaseColumn, iolib::format_number("### ", st.base), "n");
          },
      .edit = [&] { return input::getpad(15, 30, kDigitImage, s.x, static_cast<int>(st.base)); },
      .operations = {},
      .functions = {},
      .act =
          [&](int k) {
            const double x = value(s.x), y = value(s.y);
            switch (k) {
              case key::ctrl_b: {
                // The new base goes into a copy first, because value() must still read the
                // registers in the old one.
                double b = st.base;
                input::getnat(kBaseRow, kBaseColumn, "###", b, "m");
                b = std::clamp(b, 2.0, 16.0);
                // "1010" in base 2 has the value 10 and becomes "12" in base 8. If st.base were
                // set before this loop, the same text would be read as octal 520.
                for (std::string* r : {&s.x, &s.y, &s.z, &s.t}) *r = mat1::p_adisch_s(value(*r), b);
                st.base = b;
                break;
              }
              case '+': result(runtime::add(y, x)); break;
              // The registers hold no negative numbers, so 3 - 5 gives 0.
              case '-': result(std::max(y - x, 0.0)); break;
              case '*': result(runtime::mul(y, x)); break;
              // Only the whole part of the quotient is kept: 7 / 2 gives 3.
              case '/': result(std::floor(runtime::div(y, x))); break;
              case '^': result(runtime::pow(y, x)); break;
              default: break;
            }
          },
      .error_column = 30,
      .error_image = kDigitImage,
  };
  detail::run(c);
}

}  // namespace algebra
