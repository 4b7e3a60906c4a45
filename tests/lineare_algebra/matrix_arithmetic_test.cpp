// Inverse, product and determinant of the matrix paragraphs against exact rational
// arithmetic (GMP) on random matrices.

#include <gtest/gtest.h>
#include <gmpxx.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "lineare_algebra/matrix_arithmetic.hpp"
#include "runtime/error.hpp"

namespace {

using Exact = std::vector<std::vector<mpq_class>>;

// A random n x n matrix of numbers with two decimals, as typed, and its exact twin.
struct Pair {
  runtime::NumArray a;
  Exact q;
};
Pair random_matrix(std::mt19937_64& rng, int n, int range) {
  std::uniform_int_distribution<int> d(-range, range);
  Pair p{runtime::NumArray({1, n}, {1, n}), Exact(static_cast<std::size_t>(n), std::vector<mpq_class>(static_cast<std::size_t>(n)))};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const int hundredths = d(rng);
      p.a(i, j) = hundredths / 100.0;
      mpq_class v(hundredths, 100);
      v.canonicalize();
      p.q[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = v;
    }
  return p;
}

// The inverse by Gauss-Jordan on fractions; false for a singular matrix.
bool exact_inverse(Exact a, Exact& inv) {
  const std::size_t n = a.size();
  inv.assign(n, std::vector<mpq_class>(n, 0));
  for (std::size_t i = 0; i < n; ++i) inv[i][i] = 1;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    while (p < n && a[p][k] == 0) ++p;
    if (p == n) return false;
    std::swap(a[k], a[p]);
    std::swap(inv[k], inv[p]);
    const mpq_class pivot = a[k][k];
    for (std::size_t j = 0; j < n; ++j) {
      a[k][j] /= pivot;
      inv[k][j] /= pivot;
    }
    for (std::size_t i = 0; i < n; ++i) {
      if (i == k || a[i][k] == 0) continue;
      const mpq_class f = a[i][k];
      for (std::size_t j = 0; j < n; ++j) {
        a[i][j] -= f * a[k][j];
        inv[i][j] -= f * inv[k][j];
      }
    }
  }
  return true;
}

mpq_class exact_determinant(Exact a) {
  const std::size_t n = a.size();
  mpq_class det = 1;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    while (p < n && a[p][k] == 0) ++p;
    if (p == n) return 0;
    if (p != k) {
      std::swap(a[k], a[p]);
      det = -det;
    }
    det *= a[k][k];
    for (std::size_t i = k + 1; i < n; ++i) {
      const mpq_class f = a[i][k] / a[k][k];
      for (std::size_t j = k; j < n; ++j) a[i][j] -= f * a[k][j];
    }
  }
  return det;
}

TEST(MatrixArithmeticDifferential, InverseAgainstFractions) {
  std::mt19937_64 rng(19);
  int compared = 0;
  for (int trial = 0; trial < 300; ++trial) {
    const int n = 2 + trial % 9;
    const Pair p = random_matrix(rng, n, 999);
    Exact inv;
    if (!exact_inverse(p.q, inv)) continue;
    const runtime::NumArray b = lineare_algebra::detail::inverse(p.a);
    // Each entry is the exact one rounded once (get_d truncates: within two ulps).
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        const double exact = inv[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)].get_d();
        ASSERT_NEAR(b(i, j), exact, 4.5e-16 * std::fabs(exact)) << "trial " << trial << " element " << i << "," << j;
      }
    ++compared;
  }
  EXPECT_GT(compared, 250);
}

TEST(MatrixArithmeticDifferential, ProductAndDeterminantAgainstFractions) {
  std::mt19937_64 rng(1919);
  for (int trial = 0; trial < 200; ++trial) {
    const int n = 2 + trial % 9;
    const Pair a = random_matrix(rng, n, 99999), b = random_matrix(rng, n, 99999);
    const runtime::NumArray c = lineare_algebra::detail::product(a.a, b.a);
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < n; ++k) {
        mpq_class sum = 0;
        for (int j = 0; j < n; ++j)
          sum += a.q[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] *
                 b.q[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
        ASSERT_NEAR(c(i + 1, k + 1), sum.get_d(), 1e-12 * 1e6 * n) << "trial " << trial;
      }
    const mat1::Determinant det = lineare_algebra::detail::determinant(a.a);
    const mpq_class exact = exact_determinant(a.q);
    EXPECT_EQ(det.sign, sgn(exact)) << "trial " << trial;
    EXPECT_NEAR(det.value, exact.get_d(), 4.5e-16 * std::fabs(exact.get_d())) << "trial " << trial;
  }
}

TEST(MatrixArithmetic, SingularExactlyWhenTheTypedMatrixIs) {
  // Elimination in doubles leaves 1.1e-14 for the first, and a triple product of whole
  // vectors that is not whole for the second.
  struct Case {
    double a[3][3];
    int sign;
    double value;
  };
  const Case cases[] = {
      {{{-2, 7, 7}, {3, 2, 7}, {1, -1, 0}}, 0, 0},
      {{{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}}, 0, 0},
      {{{31833, 20671, -92783}, {-79078, 60822, 97647}, {-8869, -54465, 99131}}, 1, 55706125129142},
      {{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, 1, 1},
  };
  for (const Case& c : cases) {
    runtime::NumArray m({1, 3}, {1, 3});
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) m(i + 1, j + 1) = c.a[i][j];
    const mat1::Determinant d = lineare_algebra::detail::determinant(m);
    EXPECT_EQ(d.sign, c.sign) << c.a[0][0];
    EXPECT_EQ(d.value, c.value) << c.a[0][0];
  }
}

TEST(MatrixArithmetic, TheIdentityAndAProductOverflowingRaise) {
  runtime::NumArray id({1, 3}, {1, 3});
  for (int i = 1; i <= 3; ++i) id(i, i) = 1;
  EXPECT_EQ(lineare_algebra::detail::inverse(id).elements(), id.elements());
  EXPECT_EQ(lineare_algebra::detail::determinant(id).value, 1);
  runtime::NumArray big({1, 2}, {1, 2});
  big(1, 1) = big(2, 1) = big(1, 2) = big(2, 2) = 1e200;
  try {
    lineare_algebra::detail::product(big, big);
    FAIL() << "no overflow";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), runtime::kOverflow);
  }
}

}  // namespace
