// The paragraph "Polynome": product, quotient and remainder of two polynomials.

#include <string>

#include "analysis/analysis.hpp"
#include "analysis/state.hpp"
#include "analysis/steps.hpp"
#include "input/mask.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "iolib/steps_page.hpp"
#include "mat1/mat1.hpp"
#include "platform/machine.hpp"
#include "runtime/print.hpp"

namespace analysis {
namespace {

constexpr int kMaxDegree = 9;

// The explanation and the mask of the 20 coefficients, which are the folder's table.
void getkoeff() {
  iolib::setscr(1);
  platform::pc().video.clear_window();
  runtime::Print() << "Bestimmt werden das Produkt und der Quotient von zwei Polynomen:"
                   << runtime::endl
                   << runtime::endl
                   << "p1(x) = a(0) + a(1)*x + a(2)*x^2 + a(3)*x^3 + ... + a(9)*x^9"
                   << runtime::endl
                   << "p2(x) = b(0) + b(1)*x + b(2)*x^2 + b(3)*x^3 + ... + b(9)*x^9"
                   << runtime::endl
                   << runtime::endl
                   << "1. Polynom:                      2. Polynom:";

  static const input::Mask layout = [] {
    input::Mask m(kMaxDegree + 1, 2);
    for (int i = 1; i <= kMaxDegree + 1; ++i) {
      const std::string k = std::to_string(i - 1);
      m.row(i, 1) = m.row(i, 2) = 9 + i;
      m.column(i, 1) = 18;
      m.column(i, 2) = 51;
      m.prompt(i, 1) = "a(" + k + ") =>########";
      m.prompt(i, 2) = "b(" + k + ") =>########";
      m.type(i, 1) = m.type(i, 2) = "r";
    }
    return m;
  }();
  runtime::StrArray texts{runtime::Bounds{1, kMaxDegree + 1}, runtime::Bounds{1, 2}};
  input::matrix(layout.row, layout.column, layout.prompt, detail::state().coefficients, texts,
                layout.type);
}

// Column c of the table as a polynomial up to its highest non-zero coefficient (0 .. 0
// for the zero polynomial).
runtime::NumArray column_polynomial(int c) {
  const runtime::NumArray& table = detail::state().coefficients;
  int degree = 0;
  for (int k = 0; k <= kMaxDegree; ++k)
    if (table(k + 1, c) != 0) degree = k;
  runtime::NumArray p({0, degree});
  for (int k = 0; k <= degree; ++k) p(k) = table(k + 1, c);
  return p;
}

void line(std::string_view label, const runtime::NumArray& p) {
  runtime::Print() << label;
  iolib::putpolynom(iolib::polynom_s(p));
}

}  // namespace

void polynome() {
  // 1. The page.
  iolib::text("Polynome", 1);
  for (;;) {
    // 2-4. The mask until the divisor is not the zero polynomial.
    runtime::NumArray p, q;
    do {
      getkoeff();
      p = column_polynomial(1);
      q = column_polynomial(2);
    } while (q.rows().upper == 0 && q(0) == 0);
    // 5. Product, quotient and remainder.
    runtime::NumArray product, quotient, remainder;
    mat1::polynomprodukt(p, q, product);
    mat1::polynomdivision(p, q, quotient, remainder);
    iolib::setscr(1);
    platform::pc().video.clear_window();
    line("1. Polynom : ", p);
    runtime::Print() << runtime::endl;
    line("2. Polynom : ", q);
    runtime::Print() << runtime::endl << runtime::endl;
    line("  Produkt  : ", product);
    runtime::Print() << runtime::endl;
    line("  Quotient : ", quotient);
    runtime::Print() << runtime::endl;
    line("  Rest     : ", remainder);
    // 6. A key back to the mask; F7 shows the long division.
    iolib::getkey_with_steps([&] { return detail::division_steps(p, q); });
  }
}

}  // namespace analysis
