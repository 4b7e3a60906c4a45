// Determinant, inverse and product of square matrices.

#include "lineare_algebra/matrix_arithmetic.hpp"

#include <algorithm>
#include <cmath>

#include "mat1/mat1.hpp"

#include "runtime/arith.hpp"
#include "runtime/error.hpp"

namespace lineare_algebra::detail {

ScalarProduct scalar_product(const runtime::NumArray& v) {
  ScalarProduct r;
  double aa = 0, bb = 0;
  for (int i = 1; i <= 3; ++i) {
    r.product += v(i, 1) * v(i, 2);
    aa += v(i, 1) * v(i, 1);
    bb += v(i, 2) * v(i, 2);
  }
  r.length_a = std::sqrt(aa);
  r.length_b = std::sqrt(bb);
  // The product of the squared lengths is 0 as soon as one vector is zero, and then no angle is
  // computed: (3,4,0) with (0,0,0) gives 25 · 0 = 0. Otherwise (3,4,0) with (4,3,0) gives product
  // 24, lengths 5 and 5, and an angle of about 16.26 degrees.
  r.has_angle = aa * bb > 0;
  if (r.has_angle) r.angle = mat1::winkel({v(1, 1), v(2, 1), v(3, 1)}, {v(1, 2), v(2, 2), v(3, 2)});
  return r;
}

std::array<double, 3> cross_product(const runtime::NumArray& v) {
  return {v(2, 1) * v(3, 2) - v(3, 1) * v(2, 2), v(3, 1) * v(1, 2) - v(1, 1) * v(3, 2),
          v(1, 1) * v(2, 2) - v(2, 1) * v(1, 2)};
}

mat1::Determinant determinant(const runtime::NumArray& a) { return mat1::exact_determinant(a); }

runtime::NumArray inverse(const runtime::NumArray& a) {
  // [A | I] solved for its n right-hand sides.
  const int n = a.rows().count();
  // Row i takes row i of A and behind it row i of the unit matrix; A = (1 2; 3 4) becomes 1 2 1 0
  // and 3 4 0 1. A is read relative to its lower bounds, so it need not start at 1.
  runtime::NumArray augmented({1, n}, {1, 2 * n});
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j)
      augmented(i, j) = a(a.rows().lower + i - 1, a.columns().lower + j - 1);
    augmented(i, n + i) = 1;
  }
  runtime::NumArray b;
  // Reached only when a caller breaks the precondition, since matinv tests the determinant's sign
  // first.
  if (!mat1::exact_solve(augmented, b)) runtime::raise(runtime::kDivisionByZero);
  // An entry that does not fit a double is not finite after rounding; it becomes an error here
  // instead of reaching the screen.
  for (double x : b.elements())
    if (!std::isfinite(x)) runtime::raise(runtime::kOverflow);
  return b;
}

runtime::NumArray product(const runtime::NumArray& a, const runtime::NumArray& b) {
  const int n = a.rows().count();
  runtime::NumArray c({1, n}, {1, n});
  for (int i = 1; i <= n; ++i)
    for (int k = 1; k <= n; ++k) {
      double sum = 0;
      // The runtime's add and mul stand in for + and * because they raise the overflow error. Both
      // factors are indexed from 1, so other lower bounds would not do here.
      for (int j = 1; j <= n; ++j) sum = runtime::add(sum, runtime::mul(a(i, j), b(j, k)));
      c(i, k) = sum;
    }
  return c;
}

}  // namespace lineare_algebra::detail
