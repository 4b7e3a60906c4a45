// "TR für Brüche": fractions of whole numbers up to 15 digits.

#include <string>

#include "algebra/algebra.hpp"
#include "algebra/calculator.hpp"
#include "algebra/state.hpp"
#include "input/calculator_screen.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"

namespace algebra {

// Describes the fraction calculator to detail::run: registers are fraction strings laid out by the
// image kept in the state, shown with their decimal values beside them. Both key tables are empty,
// so the operators reach act, which combines y and x and drops the stack.
void tr_bruch() {
  detail::State& st = detail::state();
  detail::Stack& s = st.fraction;
  const std::string& image = st.fraction_image;
  const std::string one = iolib::bruch_s(image, 1, 1);
  detail::Calculator c{
      .title = "Bruchrechnen",
      .kind = "b",
      .stack = s,
      .zero = iolib::bruch_s(image, 0, 1),
      .show =
          [&] {
            iolib::disp(6, 39, s.t, "n");
            iolib::disp(9, 39, s.z, "n");
            iolib::disp(12, 39, s.y, "n");
            iolib::disp(6, 8, iolib::dez_s(s.t), "n");
            iolib::disp(9, 8, iolib::dez_s(s.z), "n");
            iolib::disp(12, 8, iolib::dez_s(s.y), "n");
            iolib::disp(15, 8, iolib::dez_s(s.x), "n");
          },
      .edit =
          [&] {
            const int k = input::bruch(15, 39, image, s.x);
            // Multiplying by 1/1 keeps the value and leaves the reducing to bruchari_s, so 6/8
            // becomes 3/4 before run acts on the key.
            s.x = mat1::bruchari_s(image, s.x, one, '*');  // reduced
            return k;
          },
      .operations = {},
      .functions = {},
      .act =
          [&](int k) {
            // The key itself is passed on as the operator, with y as the left operand; other keys
            // do nothing.
            if (k == '*' || k == '+' || k == '-' || k == '/' || k == '^')
              detail::drop(s, mat1::bruchari_s(image, s.y, s.x, k));
          },
      .error_column = 39,
      .error_image = std::string(image.size(), '#'),
  };
  detail::run(c);
}

}  // namespace algebra
