// Determinant, inverse and product of square matrices.

#include "lineare_algebra/matrix_arithmetic.hpp"

#include <cmath>
#include <utility>

#include "runtime/arith.hpp"

namespace lineare_algebra::detail {

double determinant(const runtime::NumArray& a) {
  // Gaussian elimination with the largest pivot of each column.
  const int n = a.rows().count();
  runtime::NumArray s = a;
  double det = 1;
  for (int k = 1; k <= n; ++k) {
    int pivot = k;
    for (int i = k + 1; i <= n; ++i)
      if (std::fabs(s(i, k)) > std::fabs(s(pivot, k))) pivot = i;
    if (s(pivot, k) == 0) return 0;
    if (pivot != k) {
      for (int j = 1; j <= n; ++j) std::swap(s(k, j), s(pivot, j));
      det = -det;
    }
    det = runtime::mul(det, s(k, k));
    for (int i = k + 1; i <= n; ++i) {
      const double f = s(i, k) / s(k, k);
      for (int j = k; j <= n; ++j) s(i, j) -= f * s(k, j);
    }
  }
  return det;
}

runtime::NumArray inverse(const runtime::NumArray& a) {
  const int n = a.rows().count();
  runtime::NumArray s = a;
  runtime::NumArray b({1, n}, {1, n});
  for (int i = 1; i <= n; ++i) b(i, i) = 1;
  for (int k = 1; k <= n; ++k) {
    int pivot = k;
    for (int i = k + 1; i <= n; ++i)
      if (std::fabs(s(i, k)) > std::fabs(s(pivot, k))) pivot = i;
    if (pivot != k)
      for (int j = 1; j <= n; ++j) {
        std::swap(s(k, j), s(pivot, j));
        std::swap(b(k, j), b(pivot, j));
      }
    const double p = s(k, k);
    for (int j = 1; j <= n; ++j) {
      s(k, j) = runtime::div(s(k, j), p);
      b(k, j) = runtime::div(b(k, j), p);
    }
    for (int i = 1; i <= n; ++i) {
      if (i == k || s(i, k) == 0) continue;
      const double f = s(i, k);
      for (int j = 1; j <= n; ++j) {
        s(i, j) = runtime::sub(s(i, j), runtime::mul(f, s(k, j)));
        b(i, j) = runtime::sub(b(i, j), runtime::mul(f, b(k, j)));
      }
    }
  }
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
