// The worked steps of "Lineare Gleichungssysteme": Cramer's rule on the numbers as typed,
// in exact fractions. D and every D_i by the rule of Sarrus up to three unknowns, by
// elimination to a triangle beyond; then x_i = D_i / D.

#include <algorithm>
#include <string>
#include <vector>

#include "algebra/steps.hpp"
#include "iolib/number_format.hpp"
#include "mat1/rational.hpp"
#include "platform/cp437.hpp"

namespace algebra::detail {
namespace {

using namespace platform::cp437::literals;
using mat1::Rational;
using Matrix = std::vector<std::vector<Rational>>;
using Lines = std::vector<std::string>;

const std::string& dot() {
  static const std::string d = "\xFA";  // the middle dot of code page 437
  return d;
}

std::string bracketed(const Rational& r) { return r.sign() < 0 ? "(" + r.text() + ")" : r.text(); }
std::string index_name(std::string_view name, std::size_t i) {
  return std::string(name) + std::to_string(i + 1);
}

// The matrix in columns as wide as the widest entry, between bars; with `repeat` the
// first two columns once more to its right (the scheme of Sarrus).
void show_matrix(const Matrix& m, const std::string& label, bool repeat, Lines& lines) {
  std::size_t width = 1;
  for (const auto& row : m)
    for (const Rational& r : row) width = std::max(width, r.text().size());
  auto cell = [&](const Rational& r) {
    const std::string t = r.text();
    return std::string(width + 2 - t.size(), ' ') + t;
  };
  const std::size_t middle = m.size() / 2;
  for (std::size_t i = 0; i < m.size(); ++i) {
    std::string line = i == middle ? label + " = " : std::string(label.size() + 3, ' ');
    line += "\xB3";
    for (const Rational& r : m[i]) line += cell(r);
    line += "  \xB3";
    if (repeat)
      for (std::size_t j = 0; j < 2 && j < m[i].size(); ++j) line += cell(m[i][j]);
    lines.push_back(line);
  }
}

// The determinant by the rule of Sarrus (n = 1, 2, 3), its products written out.
Rational sarrus(const Matrix& m, const std::string& label, Lines& lines) {
  const std::size_t n = m.size();
  show_matrix(m, label, n == 3, lines);
  if (n == 1) return m[0][0];
  // Each product: the factors' positions, + along the diagonals, - along the others.
  struct Product {
    std::vector<std::pair<std::size_t, std::size_t>> at;
    bool minus;
  };
  std::vector<Product> products;
  if (n == 2) {
    products = {{{{0, 0}, {1, 1}}, false}, {{{0, 1}, {1, 0}}, true}};
  } else {
    for (std::size_t k = 0; k < 3; ++k)
      products.push_back({{{0, k}, {1, (k + 1) % 3}, {2, (k + 2) % 3}}, false});
    for (std::size_t k = 0; k < 3; ++k)
      products.push_back({{{2, k}, {1, (k + 1) % 3}, {0, (k + 2) % 3}}, true});
  }
  std::string written = label + " = ", values = std::string(label.size(), ' ') + " = ";
  Rational sum;
  for (std::size_t k = 0; k < products.size(); ++k) {
    Rational value(1);
    std::string factors;
    for (const auto& [i, j] : products[k].at) {
      factors += (factors.empty() ? "" : dot()) + bracketed(m[i][j]);
      value = value * m[i][j];
    }
    if (k == 3) {  // the products against the diagonals on a line of their own
      lines.push_back(written);
      written = std::string(label.size() + 1, ' ');
    }
    if (k > 0)
      written += products[k].minus ? " - " : " + ";
    else if (products[k].minus)
      written += "-";
    written += factors;
    const Rational signed_value = products[k].minus ? -value : value;
    values += k == 0 ? signed_value.text()
                     : (signed_value.sign() < 0 ? " - " : " + ") +
                           (signed_value.sign() < 0 ? -signed_value : signed_value).text();
    sum = sum + signed_value;
  }
  lines.push_back(written);
  lines.push_back(values);
  lines.push_back(std::string(label.size(), ' ') + " = " + sum.text());
  return sum;
}

// The determinant by elimination to a triangle: multiples of the pivot row taken from the
// rows below it, rows exchanged where the pivot is 0; then the product of the diagonal.
Rational eliminated(Matrix m, const std::string& label, Lines& lines) {
  const std::size_t n = m.size();
  show_matrix(m, label, false, lines);
  bool negative = false;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t pivot = k;
    while (pivot < n && m[pivot][k].is_zero()) ++pivot;
    if (pivot == n) {
      lines.push_back("Spalte " + std::to_string(k + 1) + " ist ab Zeile " + std::to_string(k + 1) +
                      " ganz 0:  " + label + " = 0");
      return Rational();
    }
    if (pivot != k) {
      std::swap(m[pivot], m[k]);
      negative = !negative;
      lines.push_back("Z" + std::to_string(k + 1) + " \x1D Z" + std::to_string(pivot + 1) +
                      " getauscht (das Vorzeichen wechselt)");
    }
    bool changed = false;
    for (std::size_t i = k + 1; i < n; ++i) {
      if (m[i][k].is_zero()) continue;
      const Rational f = m[i][k] / m[k][k];
      for (std::size_t j = k; j < n; ++j) m[i][j] = m[i][j] - f * m[k][j];
      lines.push_back("Z" + std::to_string(i + 1) + " = Z" + std::to_string(i + 1) + " - " +
                      bracketed(f) + dot() + "Z" + std::to_string(k + 1));
      changed = true;
    }
    if (changed) show_matrix(m, label, false, lines);
  }
  std::string product = label + " = " + (negative ? "-" : "");
  Rational d(1);
  for (std::size_t k = 0; k < n; ++k) {
    product += (k > 0 ? dot() : "") + bracketed(m[k][k]);
    d = d * m[k][k];
  }
  if (negative) d = -d;
  lines.push_back(product + " = " + d.text());
  return d;
}

Rational determinant(const Matrix& m, const std::string& label, Lines& lines) {
  return m.size() <= 3 ? sarrus(m, label, lines) : eliminated(m, label, lines);
}

}  // namespace

std::vector<std::string> linear_system_steps(const runtime::NumArray& system) {
  const auto n = static_cast<std::size_t>(system.rows().count());
  const int r0 = system.rows().lower, c0 = system.columns().lower;
  Matrix a(n, std::vector<Rational>(n));
  std::vector<Rational> b(n);
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = 0; j < n; ++j)
      a[i][j] = Rational::of_double(system(r0 + static_cast<int>(i), c0 + static_cast<int>(j)));
    b[i] = Rational::of_double(system(r0 + static_cast<int>(i), c0 + static_cast<int>(n)));
  }
  Lines lines;
  // The system as equations.
  for (std::size_t i = 0; i < n; ++i) {
    std::string eq;
    for (std::size_t j = 0; j < n; ++j) {
      const Rational& c = a[i][j];
      if (c.is_zero()) continue;
      eq += eq.empty() ? (c.sign() < 0 ? "-" : "") : (c.sign() < 0 ? " - " : " + ");
      eq += mat1::rational_term(c, 1, index_name("x", j));
    }
    lines.push_back((eq.empty() ? "0" : eq) + " = " + b[i].text());
  }
  lines.emplace_back();
  lines.push_back(n <= 3 ? "Cramersche Regel; die Determinanten nach Sarrus:"
                         : "Cramersche Regel; die Determinanten durch Umformen zur Dreiecksform:");
  lines.emplace_back();
  const Rational d = determinant(a, "D", lines);
  if (d.is_zero()) {
    lines.emplace_back();
    lines.push_back("D = 0: Das System hat keine eindeutige Lösung; es hat keine oder"_cp437);
    lines.push_back("unendlich viele Lösungen (die Gleichungen widersprechen sich oder"_cp437);
    lines.push_back("hängen voneinander ab)."_cp437);
    lines.push_back("keine eindeutige Lösung"_cp437);
    return lines;
  }
  std::vector<Rational> x;
  for (std::size_t k = 0; k < n; ++k) {
    lines.emplace_back();
    lines.push_back("D" + std::to_string(k + 1) + ": Spalte " + std::to_string(k + 1) +
                    " durch die rechte Seite ersetzt");
    Matrix ak = a;
    for (std::size_t i = 0; i < n; ++i) ak[i][k] = b[i];
    x.push_back(determinant(ak, "D" + std::to_string(k + 1), lines) / d);
  }
  lines.emplace_back();
  for (std::size_t k = 0; k < n; ++k) {
    std::string t = index_name("x", k) + " = D" + std::to_string(k + 1) + " / D = " + x[k].text();
    if (!x[k].is_whole() && x[k].text().find('/') != std::string::npos)
      t += " \xF7 " + iolib::xstr_s(x[k].to_double());
    lines.push_back(t);
  }
  lines.emplace_back();
  // The solution as the page writes it.
  std::string solution = "Lösungsvektor  x = ( "_cp437;
  for (std::size_t k = 0; k < n; ++k)
    solution += iolib::xstr_s(x[k].to_double()) + (k + 1 < n ? ", " : " )");
  lines.push_back(solution);
  return lines;
}

}  // namespace algebra::detail
