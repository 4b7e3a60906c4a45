// The worked steps of "Gleichungen 4. Grades": the equation rearranged, the p-q formula
// with its discriminant, the substitution z = x^2, and the roots of a cubic or quartic
// divided off by Horner's scheme down to the quadratic rest; exact fractions where the
// numbers allow it.

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "algebra/steps.hpp"
#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "mat1/rational.hpp"
#include "platform/cp437.hpp"
#include "runtime/number_text.hpp"

namespace algebra::detail {
namespace {

using namespace platform::cp437::literals;
using mat1::Rational;
using Coefficients = std::vector<Rational>;  // entry k the coefficient of x^k
using Lines = std::vector<std::string>;

const std::string& root_sign() {
  static const std::string s = "\xFB";  // the square root sign of code page 437
  return s;
}
const std::string& plus_minus() {
  static const std::string s = "\xF1";
  return s;
}

// A number of the steps: exact where it is, else the standard text to 4 decimals, "≈"
// before it.
std::string approx(double v) { return "\xF7 " + iolib::xstr_s(runtime::round_to(v, 4)); }
std::string bracketed(const Rational& r) { return r.sign() < 0 ? "(" + r.text() + ")" : r.text(); }

// sqrt(r) exactly when r is the square of a fraction of short decimals, else none.
bool exact_root(const Rational& r, Rational& root) {
  const double s = std::sqrt(r.to_double());
  for (int places : {0, 2, 4, 6}) {
    const Rational c = Rational::of_double(runtime::round_to(s, places));
    if (c * c == r) {
      root = c;
      return true;
    }
  }
  return false;
}

std::string equation(const Coefficients& c, std::string_view x = "x") {
  return mat1::rational_polynomial(c, x) + " = 0";
}

// x^2 + p·x + q = 0 from a·x^2 + b·x + c = 0 (a != 0): the p-q formula.
void pq_formula(const Rational& a, const Rational& b, const Rational& c, std::string_view x,
                Lines& lines, std::vector<double>& roots) {
  const Rational p = b / a, q = c / a;
  if (!(a == Rational(1))) {
    lines.push_back("Geteilt durch " + a.text() + ":   " + equation({q, p, Rational(1)}, x));
  }
  const std::string x1 = std::string(x) + "1", x2 = std::string(x) + "2";
  lines.push_back("p-q-Formel mit p = " + p.text() + " und q = " + q.text() + ":");
  lines.push_back(std::string(x) + "1,2 = -p/2 " + plus_minus() + " " + root_sign() +
                  "((p/2)^2 - q)");
  const Rational half = -(p / Rational(2));
  const Rational d = (p / Rational(2)) * (p / Rational(2)) - q;
  lines.push_back("Diskriminante  D = (p/2)^2 - q = " + bracketed(p / Rational(2)) + "^2 - " +
                  bracketed(q) + " = " + d.text());
  if (d.sign() < 0) {
    lines.push_back("D < 0: keine reelle Lösung."_cp437);
    return;
  }
  if (d.is_zero()) {
    lines.push_back("D = 0: eine (doppelte) Lösung  "_cp437 + std::string(x) +
                    " = -p/2 = " + half.text());
    roots.push_back(half.to_double());
    return;
  }
  Rational w;
  if (exact_root(d, w)) {
    lines.push_back(std::string(x) + "1,2 = " + half.text() + " " + plus_minus() + " " + w.text());
    lines.push_back(x1 + " = " + (half + w).text() + ",   " + x2 + " = " + (half - w).text());
    roots.push_back((half + w).to_double());
    roots.push_back((half - w).to_double());
  } else {
    const double h = half.to_double(), s = std::sqrt(d.to_double());
    lines.push_back(std::string(x) + "1,2 = " + half.text() + " " + plus_minus() + " " +
                    root_sign() + d.text());
    lines.push_back(x1 + " " + approx(h + s) + ",   " + x2 + " " + approx(h - s));
    roots.push_back(h + s);
    roots.push_back(h - s);
  }
}

// Horner's scheme dividing the polynomial c (degree n) by x - r: the coefficients, the
// products, the sums; the last sum is the value at r.
std::vector<double> horner(const std::vector<double>& c, double r, Lines& lines) {
  const std::size_t n = c.size();
  std::vector<double> sums(n), products(n);
  sums[0] = c[0];
  for (std::size_t i = 1; i < n; ++i) {
    products[i] = sums[i - 1] * r;
    sums[i] = c[i] + products[i];
  }
  auto cell = [](double v) {
    std::string t = iolib::xstr_s(runtime::round_to(v, 4));
    return std::string(t.size() < 10 ? 10 - t.size() : 1, ' ') + t;
  };
  std::string top = "       ", middle = "       ", bottom = "       ";
  for (std::size_t i = 0; i < n; ++i) {
    top += cell(c[i]);
    middle += i == 0 ? std::string(10, ' ') : cell(products[i]);
    if (i + 1 == n) bottom += " |";
    bottom += cell(sums[i]);
  }
  lines.push_back("Horner-Schema für x = "_cp437 + iolib::xstr_s(runtime::round_to(r, 4)) + ":");
  lines.push_back(top);
  lines.push_back(middle);
  lines.push_back(std::string(middle.size() + 2, '-'));
  lines.push_back(bottom);
  return std::vector<double>(sums.begin(), sums.end() - 1);
}

Rational exact_of(double v) { return Rational::of_double(runtime::round_to(v, 10)); }

}  // namespace

std::vector<std::string> quartic_steps(const runtime::NumArray& k, const runtime::NumArray& found) {
  Lines lines;
  // Entry 0 the constant: e, d, c, b, a.
  Coefficients c(5);
  for (int i = 1; i <= 5; ++i) c[static_cast<std::size_t>(5 - i)] = Rational::of_double(k(i));
  lines.push_back(equation(c));
  lines.emplace_back();
  std::vector<double> roots;
  // x factored out while the constant is 0; x = 0 counts once.
  int factored = 0;
  while (c[0].is_zero() && factored < 4) {
    c.erase(c.begin());
    c.push_back(Rational());
    ++factored;
  }
  while (c.size() > 1 && c.back().is_zero()) c.pop_back();
  if (factored > 0) {
    const std::string power = factored > 1 ? "x^" + std::to_string(factored) : "x";
    lines.push_back(power + " ausklammern:   " + power + "\xFA(" + mat1::rational_polynomial(c) +
                    ") = 0");
    lines.push_back("Also  x = 0  oder  " + equation(c));
    lines.emplace_back();
  }
  const int degree = static_cast<int>(c.size()) - 1;
  auto at = [&](int i) {
    return i < static_cast<int>(c.size()) ? c[static_cast<std::size_t>(i)] : Rational();
  };
  if (degree == 1) {
    const Rational x = -(at(0) / at(1));
    lines.push_back((at(1).sign() < 0 ? "-" : "") + mat1::rational_term(at(1), 1) + " = " +
                    (-at(0)).text() + "   | : " + bracketed(at(1)));
    lines.push_back("x = " + x.text());
    roots.push_back(x.to_double());
  } else if (degree == 2) {
    pq_formula(at(2), at(1), at(0), "x", lines, roots);
  } else if (degree == 4 && at(3).is_zero() && at(1).is_zero()) {
    lines.push_back("Biquadratische Gleichung; Substitution  z = x^2:");
    lines.push_back(equation({at(0), at(2), at(4)}, "z"));
    std::vector<double> z;
    pq_formula(at(4), at(2), at(0), "z", lines, z);
    lines.emplace_back();
    for (std::size_t i = 0; i < z.size(); ++i) {
      const double zi = z[i];
      const Rational ez = exact_of(zi);
      const bool exact = ez.to_double() == zi && ez.text().size() < 12;
      const std::string zt =
          "x^2 = z" + std::to_string(i + 1) + (exact ? " = " + ez.text() : " " + approx(zi));
      Rational w;
      if (zi < 0) {
        lines.push_back(zt + " < 0: keine reelle Lösung."_cp437);
      } else if (zi == 0) {
        lines.push_back(zt + ":   x = 0");
        roots.push_back(0);
      } else if (exact && exact_root(ez, w)) {
        lines.push_back(zt + ":   x = " + plus_minus() + w.text());
        roots.push_back(w.to_double());
        roots.push_back(-w.to_double());
      } else {
        lines.push_back(zt + ":   x = " + plus_minus() + root_sign() + "z" + std::to_string(i + 1) +
                        " \xF7 " + plus_minus() +
                        iolib::xstr_s(runtime::round_to(std::sqrt(zi), 4)));
        roots.push_back(std::sqrt(zi));
        roots.push_back(-std::sqrt(zi));
      }
    }
  } else if (degree >= 3) {
    // The roots the program found (Cardano, Ferrari, each polished by Newton's method),
    // divided off one after the other.
    std::vector<double> rest;
    for (int i = degree; i >= 0; --i) rest.push_back(at(i).to_double());
    std::vector<double> left;
    for (int i = 1; i <= found.rows().upper; ++i) left.push_back(found(i));
    if (factored > 0) {
      const auto zero = std::find(left.begin(), left.end(), 0.0);
      if (zero != left.end()) left.erase(zero);
    }
    lines.push_back("Gefundene Lösungen werden mit dem Horner-Schema abgespalten:"_cp437);
    while (rest.size() > 3 && !left.empty()) {
      const double r = left.front();
      left.erase(left.begin());
      lines.emplace_back();
      rest = horner(rest, r, lines);
      roots.push_back(r);
    }
    lines.emplace_back();
    if (rest.size() > 3) {
      lines.push_back("Keine (weitere) reelle Lösung gefunden."_cp437);
    } else {
      Coefficients q;
      for (auto it = rest.rbegin(); it != rest.rend(); ++it)
        q.push_back(Rational::of_double(runtime::round_to(*it, 6)));
      lines.push_back("Rest:   " + equation(q));
      pq_formula(q[2], q[1], q[0], "x", lines, roots);
    }
  }
  if (factored > 0) roots.push_back(0);
  // The solution set as the page writes it: sorted, each to 4 decimals.
  std::sort(roots.begin(), roots.end());
  std::string set = "Lösungsmenge  L = { "_cp437;
  for (std::size_t i = 0; i < roots.size(); ++i) {
    if (i > 0) set += ", ";
    set += runtime::printed_number(runtime::round_to(roots[i], 4));
  }
  lines.emplace_back();
  lines.push_back(set + " }");
  return lines;
}

}  // namespace algebra::detail
