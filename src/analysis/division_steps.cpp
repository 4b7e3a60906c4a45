// The worked steps of the polynomial division: the long division as written in school,
// the terms of each power under each other, in exact fractions.

#include <algorithm>
#include <string>
#include <vector>

#include "analysis/steps.hpp"
#include "iolib/number_format.hpp"
#include "mat1/rational.hpp"

namespace analysis::detail {
namespace {

using mat1::Rational;
using Coefficients = std::vector<Rational>;  // entry k the coefficient of x^k

Coefficients exact(const runtime::NumArray& p) {
  Coefficients c;
  for (int k = 0; k <= p.rows().upper; ++k) c.push_back(Rational::of_double(p(k)));
  return c;
}

std::string term(const Rational& c, int power) { return mat1::rational_term(c, power); }
std::string polynomial(const Coefficients& c) { return mat1::rational_polynomial(c); }

// One row of the scheme: the coefficients of the powers high down to low.
struct Row {
  int high;
  int low;
  Coefficients c;  // indexed by power
  bool subtracted;
};

std::string cell(const Row& r, int power) {
  const Rational& a = r.c[static_cast<std::size_t>(power)];
  const std::string sign =
      power == r.high ? (a.sign() < 0 ? "-" : "") : (a.sign() < 0 ? "- " : "+ ");
  return sign + term(a, power);
}

}  // namespace

std::vector<std::string> division_steps(const runtime::NumArray& p, const runtime::NumArray& q) {
  const Coefficients a = exact(p), b = exact(q);
  const int n = static_cast<int>(a.size()) - 1, m = static_cast<int>(b.size()) - 1;
  std::vector<std::string> lines;
  Coefficients quotient(static_cast<std::size_t>(std::max(n - m, 0) + 1));
  Coefficients rest = a;
  std::vector<Row> rows;
  if (n >= m) {
    rows.push_back({n, 0, rest, false});
    // Each step: the highest term divided by the divisor's, that times the divisor taken
    // away, and the terms brought down that the next step needs; a power whose term
    // has gone is passed over (its quotient term is 0).
    int i = n;
    while (i >= m) {
      const Rational t = rest[static_cast<std::size_t>(i)] / b[static_cast<std::size_t>(m)];
      quotient[static_cast<std::size_t>(i - m)] = t;
      Coefficients product(a.size());
      for (int j = 0; j <= m; ++j)
        product[static_cast<std::size_t>(i - m + j)] = t * b[static_cast<std::size_t>(j)];
      rows.push_back({i, i - m, product, true});
      for (int j = 0; j <= m; ++j)
        rest[static_cast<std::size_t>(i - m + j)] = rest[static_cast<std::size_t>(i - m + j)] -
                                                    product[static_cast<std::size_t>(i - m + j)];
      int h = i - 1;
      while (h >= 0 && rest[static_cast<std::size_t>(h)].is_zero()) --h;
      if (h < m) {  // the remainder
        rows.push_back(h < 0 ? Row{0, 0, Coefficients(a.size()), false} : Row{h, 0, rest, false});
        break;
      }
      rows.push_back({h, h - m, rest, false});
      i = h;
    }
  }
  lines.push_back("(" + polynomial(a) + ") : (" + polynomial(b) + ") = " + polynomial(quotient));
  lines.emplace_back();
  if (n < m) {
    lines.push_back("Der Grad des Dividenden ist kleiner als der des Divisors:");
    lines.push_back("der Quotient ist 0, der Rest der Dividend.");
  } else {
    // The powers in columns, as wide as the widest term and a blank; two places on the
    // left for the "-(" of a subtracted row.
    std::size_t width = 1;
    for (const Row& r : rows)
      for (int k = r.low; k <= r.high; ++k) width = std::max(width, cell(r, k).size() + 1);
    auto column = [&](int power) { return 2 + static_cast<std::size_t>(n - power) * width; };
    for (const Row& r : rows) {
      std::string line(column(r.high) - (r.subtracted ? 2 : 0), ' ');
      if (r.subtracted) line += "-(";
      for (int k = r.high; k >= r.low; --k) {
        line.resize(column(k), ' ');
        line += cell(r, k);
      }
      if (r.subtracted) {
        line += ")";
        lines.push_back(line);
        lines.push_back(std::string(column(r.high), ' ') +
                        std::string(line.size() - 1 - column(r.high), '-'));
      } else {
        lines.push_back(line);
      }
    }
  }
  // The result as the page writes it.
  runtime::NumArray s({0, static_cast<int>(quotient.size()) - 1}), t({0, std::max(m - 1, 0)});
  for (std::size_t k = 0; k < quotient.size(); ++k)
    s(static_cast<int>(k)) = quotient[k].to_double();
  for (int k = 0; k <= std::max(m - 1, 0) && k <= n; ++k)
    t(k) = m == 0 ? 0 : rest[static_cast<std::size_t>(k)].to_double();
  lines.emplace_back();
  lines.push_back("Quotient : " + iolib::polynom_s(s));
  lines.push_back("Rest     : " + iolib::polynom_s(t));
  return lines;
}

}  // namespace analysis::detail
