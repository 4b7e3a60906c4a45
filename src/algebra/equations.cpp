// The paragraphs "Lineare Gleichungssysteme" and "Gleichungen 4. Grades".

#include <algorithm>
#include <string>
#include <vector>

#include "algebra/algebra.hpp"
#include "algebra/state.hpp"
#include "algebra/steps.hpp"
#include "input/field_display.hpp"
#include "input/mask.hpp"
#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "iolib/steps_page.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/number_text.hpp"
#include "runtime/print.hpp"

namespace algebra {
namespace {

using namespace platform::cp437::literals;

// The solution line "Lösungsvektor  x = ( x1, x2, ... )" in rows of at most `width`
// characters, broken only after the comma between two components, never inside a
// number.
std::vector<std::string> solution_rows(const runtime::NumArray& x, int width) {
  std::vector<std::string> rows{"Lösungsvektor  x = ( "_cp437};
  const int n = x.rows().upper;
  for (int j = 1; j <= n; ++j) {
    const std::string component = iolib::xstr_s(x(j)) + (j < n ? "," : " )");
    std::string& row = rows.back();
    const std::string gap = j > 1 ? " " : "";
    if (j > 1 && static_cast<int>(row.size() + gap.size() + component.size()) > width)
      rows.push_back(component);
    else
      row += gap + component;
  }
  return rows;
}

// Blanks rows first .. last of window 1 (window rows) over its whole line width, which the
// solution rows may fill; clrline stops four columns short of it.
void blank_rows(int first, int last) {
  iolib::setscr(1);
  platform::Video& video = platform::pc().video;
  const std::string blanks(static_cast<std::size_t>(video.line_width()), ' ');
  for (int row = first; row <= last; ++row) {
    video.set_cursor(row, 1);
    runtime::Print() << blanks;
  }
}

}  // namespace

void lin_sys() {
  // 1. The page and the form of the system.
  iolib::text("Lineare Gleichungssysteme", 1);
  for (const char* line : {"Berechnet wird die Lösung eines linearen Gleichungssystems der Form",
                           "          ┌                                          ┐",
                           "          │  a(1,1)·x(1) + ... + a(1,n)·x(n) = b(1)  │",
                           "          │     :                   :           :    │",
                           "          │  a(n,1)·x(1) + ... + a(n,n)·x(n) = b(n)  │",
                           "          └                                          ┘"})
    runtime::Print() << platform::cp437::from_utf8(line) << runtime::endl;

  // 2. The number of equations.
  double n_value = 0;
  do {
    input::getnat(10, 6, "Anzahl der Gleichungen n = >#", n_value, "n");
  } while (n_value <= 0);
  input::clrline(10, 10);
  const int n = static_cast<int>(n_value);

  // 3. The grid: n rows of n coefficients and the right-hand side, set off by " = ".
  const int spacing = n <= 5 ? 2 : 1;
  const int width = std::min(68 / (n + 1), 15);
  const std::string digits(static_cast<std::size_t>(width - 2), '#');
  const runtime::Bounds rows{1, n}, columns{1, n + 1};
  runtime::NumArray row(rows, columns), column(rows, columns);
  runtime::StrArray prompt(rows, columns), text(rows, columns), type(rows, columns);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n + 1; ++j) {
      row(i, j) = 11 + spacing * (i - 1);
      column(i, j) = 7 + width * (j - 1);
      prompt(i, j) = (j <= n ? ">" : " =  >") + digits;
      type(i, j) = "r";
    }
  runtime::NumArray& m = detail::state().linear_system;
  m.redim(rows, columns);
  runtime::NumArray x({1, n});

  // 4. Mask and solution, with the coefficients kept.
  for (;;) {
    blank_rows(17, 19);  // screen rows 20 to 22
    input::matrix(row, column, prompt, m, text, type);
    int flag = 0;
    mat1::lgs(m, x, flag);
    if (flag == 0) {
      // Two rows, 21 and 22, take any solution of up to nine components unless most of
      // them are long exponent forms; then it starts a row higher, on row 20, which the
      // grid never uses.
      iolib::setscr(1);
      platform::Video& video = platform::pc().video;
      const std::vector<std::string> lines = solution_rows(x, video.line_width());
      const int first = std::max(17, std::min(18, 20 - static_cast<int>(lines.size())));
      for (std::size_t k = 0; k < lines.size(); ++k) {
        video.set_cursor(first + static_cast<int>(k), 1);
        runtime::Print() << lines[k];
      }
      iolib::getkey_with_steps([&] { return detail::linear_system_steps(m); });
    } else {
      // F7 on the message shows the determinant D = 0 and what it means.
      input::meldung(21, 6, "keine eindeutige Lösung "_cp437, [&] {
        iolib::getkey_with_steps([&] { return detail::linear_system_steps(m); });
      });
    }
  }
}

void glei_4() {
  // 1. The page and the form of the equation.
  iolib::text("Gleichungen  4. Grades", 1);
  runtime::Print() << "Berechnet werden die Lösungen einer Gleichung der Form :"_cp437
                   << runtime::endl
                   << runtime::endl
                   << "          a·x^4 + b·x^3 + c·x^2 + d·x + e = 0           "_cp437
                   << runtime::endl;

  // 2. One row of five left-aligned fields, a to e.
  input::Mask mask(1, 5);
  for (int k = 1; k <= 5; ++k) {
    mask.row(1, k) = 9;
    mask.column(1, k) = 14 * k - 8;
    mask.prompt(1, k) = std::string(1, static_cast<char>('a' + k - 1)) + "=<##########";
    mask.type(1, k) = "r";
  }

  runtime::NumArray& coefficients = detail::state().quartic;
  runtime::NumArray solutions;
  for (;;) {
    // 3. Until the equation is one.
    input::clrline(12, 14);
    bool all_zero = true;
    while (all_zero) {
      input::matrix(mask);
      for (int k = 1; k <= 5; ++k) all_zero = all_zero && mask.value(1, k) == 0;
    }
    // 4. The coefficients solved for, the solutions in ascending order.
    for (int k = 1; k <= 5; ++k) coefficients(k) = mask.value(1, k);
    mat1::gleichung(coefficients, solutions);
    iolib::sort(solutions);
    // 5. The solutions as printed numbers, to 4 decimals.
    iolib::setscr(1);
    platform::pc().video.set_cursor(9, 1);
    runtime::Print out;
    out << "Lösungsmenge  L = { "_cp437;
    for (int i = 1; i <= solutions.rows().upper; ++i) {
      if (i > 1) out << ", ";
      out << runtime::round_to(solutions(i), 4);
    }
    out << " }" << runtime::endl;
    // 6. A key back to the mask; F7 shows the steps.
    iolib::getkey_with_steps([&] { return detail::quartic_steps(coefficients, solutions); });
  }
}

}  // namespace algebra
