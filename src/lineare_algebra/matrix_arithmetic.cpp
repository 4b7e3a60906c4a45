// Determinant, inverse and product of square matrices.

#include "lineare_algebra/matrix_arithmetic.hpp"

#include <cmath>

#include "runtime/arith.hpp"
#include "runtime/error.hpp"

namespace lineare_algebra::detail {

mat1::Determinant determinant(const runtime::NumArray& a) { return mat1::exact_determinant(a); }

runtime::NumArray inverse(const runtime::NumArray& a) {
  // [A | I] solved for its n right-hand sides.
  const int n = a.rows().count();
  runtime::NumArray augmented({1, n}, {1, 2 * n});
  for (int i = 1; i <= n; ++i) {
    for (int j = 1; j <= n; ++j) augmented(i, j) = a(a.rows().lower + i - 1, a.columns().lower + j - 1);
    augmented(i, n + i) = 1;
  }
  runtime::NumArray b;
  if (!mat1::exact_solve(augmented, b)) runtime::raise(runtime::kDivisionByZero);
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
      for (int j = 1; j <= n; ++j) sum = runtime::add(sum, runtime::mul(a(i, j), b(j, k)));
      c(i, k) = sum;
    }
  return c;
}

}  // namespace lineare_algebra::detail
