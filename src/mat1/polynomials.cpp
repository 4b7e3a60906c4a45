// Polynomial product and division, the numerical derivatives of the compiled term, and
// three small helpers of the spatial geometry pages.

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "iolib/format_image.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "runtime/data_lines.hpp"
#include "runtime/error.hpp"
#include "runtime/number_text.hpp"
#include "trees/trees.hpp"

namespace mat1 {
namespace {

constexpr double kH = 0.001;
constexpr double kCancellation = 1e-7;
constexpr double kJump = 1e10;

using namespace platform::cp437::literals;

int sgn(double v) { return (v > 0) - (v < 0); }

double f_at(double x) {
  double r = 0;
  int ok = 0;
  trees::value(x, 0, 0, r, ok);
  if (ok == 0) runtime::raise(kDefLuecke, "Def-Lücke"_cp437);
  return r;
}

}  // namespace

void polynomprodukt(const runtime::NumArray& p, const runtime::NumArray& q, runtime::NumArray& r) {
  const int m = p.rows().upper, n = q.rows().upper;
  r.redim({0, m + n});
  for (int k = 0; k <= m + n; ++k) r(k) = 0;
  for (int i = 0; i <= m; ++i)
    for (int j = 0; j <= n; ++j) r(i + j) += p(i) * q(j);
}

void polynomdivision(const runtime::NumArray& p, const runtime::NumArray& q, runtime::NumArray& s,
                     runtime::NumArray& t) {
  const int m = p.rows().upper, n = q.rows().upper;
  // 1. Quotient 0, remainder P, both 0 .. m.
  s.redim({0, m});
  t.redim({0, m});
  for (int k = 0; k <= m; ++k) s(k) = 0, t(k) = p(k);
  // 2. One quotient coefficient per step, from the top.
  for (int k = m; k >= n; --k) {
    s(k - n) = t(k) / q(n);
    for (int j = 0; j <= n; ++j) {
      const double subtrahend = s(k - n) * q(n - j);
      t(k - j) -= subtrahend;
      // What cancels to a rounding error of the subtrahend is an exact 0, so that the
      // leading terms vanish and the remainder's degree comes out right.
      if (std::fabs(t(k - j)) < std::fabs(subtrahend) * kCancellation) t(k - j) = 0;
    }
  }
}

double abl1(double x) {
  // 1. The term at x and a step to each side.
  const double left = f_at(x - kH), middle = f_at(x), right = f_at(x + kH);
  const double d_left = middle - left, d_right = right - middle;
  // 2. The slope keeps its sign: the central difference quotient.
  if (sgn(d_left) == sgn(d_right)) return (right - left) / (2 * kH);
  // 3. It changes sign: a jump, or an extremum whose slope is 0.
  if (std::fabs(d_left) > kJump || std::fabs(d_right) > kJump) runtime::raise(kKnick, "Knick");
  return 0;
}

double abl2(double x) {
  const double d_left = abl1(x - kH), d_middle = abl1(x), d_right = abl1(x + kH);
  if (sgn(d_middle - d_left) == sgn(d_right - d_middle)) return (d_right - d_left) / (2 * kH);
  return 0;
}

void normiere(double& a, double& b, double& c) {
  // 1. Thousandths, rounded half up.
  std::array<double*, 3> v = {&a, &b, &c};
  for (double* p : v) *p = std::floor(1000 * *p + 0.5);
  // 2. An axis direction becomes a unit vector.
  const int zeros = (a == 0) + (b == 0) + (c == 0);
  if (zeros == 2)
    for (double* p : v) *p = sgn(*p);
  // 3. ggt of zeros is 1, so the null vector stays (0, 0, 0).
  const double g = ggt(ggt(std::fabs(a), std::fabs(b)), std::fabs(c));
  for (double* p : v) *p /= g;
  // 4. The first component that is not 0 positive.
  if (a < 0 || (a == 0 && b < 0) || (a == 0 && b == 0 && c < 0))
    for (double* p : v) *p = -*p + 0.0;
}

Formatted formatiere(double a, double b, double c) {
  const std::string sa = runtime::number_text(a), sb = runtime::number_text(b),
                    sc = runtime::number_text(c);
  const std::size_t w = std::max({sa.size(), sb.size(), sc.size()});
  const std::string image = ">" + std::string(w - 1, '#');
  return {iolib::format_text(image, std::string(w, ' ')), iolib::format_text(image, sa),
          iolib::format_text(image, sb), iolib::format_text(image, sc)};
}

void bereich(double& w) {
  static constexpr std::string_view kSizes = "1,2,5,10,20,50,100,200,500,1000,";
  runtime::DataReader sizes(kSizes);
  double size = 0;
  while (!sizes.at_end()) {
    size = sizes.read_number();
    if (size > w) break;
  }
  w = size;
}

}  // namespace mat1
