// Inverse, product and determinant of the matrix paragraphs against exact rational
// arithmetic (GMP) on random matrices.

#include <gmpxx.h>
#include <gtest/gtest.h>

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
  // Indexed from 1, whereas the exact twin counts from 0; element (1, 1) here is q[0][0].
  runtime::NumArray a;
  Exact q;
};
// The range is in hundredths: 999 allows -9.99 to 9.99. Drawing whole numbers lets both twins come
// from the same integer, 250 giving 2.5 and 5/2.
Pair random_matrix(std::mt19937_64& rng, int n, int range) {
  std::uniform_int_distribution<int> d(-range, range);
  Pair p{runtime::NumArray({1, n}, {1, n}),
         Exact(static_cast<std::size_t>(n), std::vector<mpq_class>(static_cast<std::size_t>(n)))};
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      const int hundredths = d(rng);
      p.a(i, j) = hundredths / 100.0;
      mpq_class v(hundredths, 100);
      // GMP expects fractions in lowest terms, and building one from two integers does not reduce
      // it.
      v.canonicalize();
      p.q[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)] = v;
    }
  return p;
}

// The inverse by Gauss-Jordan on fractions; false for a singular matrix.
bool exact_inverse(Exact a, Exact& inv) {
  const std::size_t n = a.size();
  // Starts as the identity and receives the same row operations as a. For a singular matrix it is
  // left half reduced, so its content counts just when the result is true.
  inv.assign(n, std::vector<mpq_class>(n, 0));
  for (std::size_t i = 0; i < n; ++i) inv[i][i] = 1;
  for (std::size_t k = 0; k < n; ++k) {
    std::size_t p = k;
    while (p < n && a[p][k] == 0) ++p;
    // No row from k down has a non-zero entry in this column. Any non-zero pivot would do, since
    // fractions do not round.
    if (p == n) return false;
    std::swap(a[k], a[p]);
    std::swap(inv[k], inv[p]);
    // A copy, because the loop turns a[k][k] itself into 1 at j = k and the later columns still
    // need the old value.
    const mpq_class pivot = a[k][k];
    for (std::size_t j = 0; j < n; ++j) {
      a[k][j] /= pivot;
      inv[k][j] /= pivot;
    }
    // Clears the column above and below the pivot, so a ends as the identity without back
    // substitution.
    for (std::size_t i = 0; i < n; ++i) {
      if (i == k || a[i][k] == 0) continue;
      // Copied for the same reason as the pivot: the loop sets a[i][k] to 0 on its way.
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
      // Exchanging two rows flips the sign: the rows (0, 1) and (1, 0) give -1.
      det = -det;
    }
    // The determinant is the product of the pivots, because subtracting multiples of a row leaves
    // it unchanged.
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
    // Runs through the orders 2 to 10 again and again: trial 0 has order 2, trial 8 order 10,
    // trial 9 order 2.
    const int n = 2 + trial % 9;
    const Pair p = random_matrix(rng, n, 999);
    Exact inv;
    // A random matrix may be singular; it has no inverse to compare and is not counted.
    if (!exact_inverse(p.q, inv)) continue;
    const runtime::NumArray b = lineare_algebra::detail::inverse(p.a);
    // Each entry is the exact one rounded once (get_d truncates: within two ulps).
    for (int i = 1; i <= n; ++i)
      for (int j = 1; j <= n; ++j) {
        const double exact =
            inv[static_cast<std::size_t>(i - 1)][static_cast<std::size_t>(j - 1)].get_d();
        // The tolerance is relative, so where the exact entry is 0 the computed one must be 0 too.
        ASSERT_NEAR(b(i, j), exact, 4.5e-16 * std::fabs(exact))
            << "trial " << trial << " element " << i << "," << j;
      }
    ++compared;
  }
  // Keeps the test from passing on skipped trials.
  EXPECT_GT(compared, 250);
}

TEST(MatrixArithmeticDifferential, ProductAndDeterminantAgainstFractions) {
  std::mt19937_64 rng(1919);
  for (int trial = 0; trial < 200; ++trial) {
    const int n = 2 + trial % 9;
    // Elements reach 999.99 here, so one term of a product entry stays below 1e6. That is the 1e6
    // in the tolerance, times n terms.
    const Pair a = random_matrix(rng, n, 99999), b = random_matrix(rng, n, 99999);
    const runtime::NumArray c = lineare_algebra::detail::product(a.a, b.a);
    for (int i = 0; i < n; ++i)
      for (int k = 0; k < n; ++k) {
        mpq_class sum = 0;
        for (int j = 0; j < n; ++j)
          sum += a.q[static_cast<std::size_t>(i)][static_cast<std::size_t>(j)] *
                 b.q[static_cast<std::size_t>(j)][static_cast<std::size_t>(k)];
        // Absolute rather than relative, since large terms of opposite sign may cancel to a small
        // entry.
        ASSERT_NEAR(c(i + 1, k + 1), sum.get_d(), 1e-12 * 1e6 * n) << "trial " << trial;
      }
    const mat1::Determinant det = lineare_algebra::detail::determinant(a.a);
    const mpq_class exact = exact_determinant(a.q);
    // The sign is compared without tolerance, which makes a singular matrix show up as exactly 0.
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
  // The third matrix has whole elements, and its determinant is below 2^53, so a double holds it
  // exactly and the value can be compared with EXPECT_EQ.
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
  // Sets the diagonal alone and relies on a new array holding zeros.
  for (int i = 1; i <= 3; ++i) id(i, i) = 1;
  EXPECT_EQ(lineare_algebra::detail::inverse(id).elements(), id.elements());
  EXPECT_EQ(lineare_algebra::detail::determinant(id).value, 1);
  runtime::NumArray big({1, 2}, {1, 2});
  // Each product term is 1e400, beyond the largest double of about 1.8e308.
  big(1, 1) = big(2, 1) = big(1, 2) = big(2, 2) = 1e200;
  try {
    lineare_algebra::detail::product(big, big);
    // Reached when nothing was thrown; without it a silent infinity would pass.
    FAIL() << "no overflow";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), runtime::kOverflow);
  }
}

}  // namespace

namespace {

// Three random components with two decimals a column, as typed, and their exact twins.
struct Vectors {
  // Column 1 holds the first vector and column 2 the second, matching q[i][0] and q[i][1].
  runtime::NumArray v{runtime::Bounds{1, 3}, runtime::Bounds{1, 2}};
  mpq_class q[3][2];
};
Vectors random_vectors(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> d(-999999, 999999);
  Vectors r;
  for (int i = 0; i < 3; ++i)
    for (int k = 0; k < 2; ++k) {
      // About one component in five is zero. A whole vector is then zero about once in 125, so
      // 2000 trials also reach the case without an angle.
      const int hundredths = rng() % 5 == 0 ? 0 : d(rng);
      r.v(i + 1, k + 1) = hundredths / 100.0;
      r.q[i][k] = mpq_class(hundredths, 100);
      r.q[i][k].canonicalize();
    }
  return r;
}

TEST(VectorArithmeticDifferential, ScalarAndVectorProductsAgainstFractions) {
  std::mt19937_64 rng(311);
  for (int trial = 0; trial < 2000; ++trial) {
    const Vectors x = random_vectors(rng);
    const lineare_algebra::detail::ScalarProduct s = lineare_algebra::detail::scalar_product(x.v);
    mpq_class dot = 0, aa = 0, bb = 0;
    for (int i = 0; i < 3; ++i) {
      dot += x.q[i][0] * x.q[i][1];
      aa += x.q[i][0] * x.q[i][0];
      bb += x.q[i][1] * x.q[i][1];
    }
    // Measured against the product of the lengths, because the sum itself may cancel to nearly 0
    // for almost perpendicular vectors.
    ASSERT_NEAR(s.product, dot.get_d(), 1e-15 * std::sqrt(aa.get_d() * bb.get_d())) << trial;
    ASSERT_NEAR(s.length_a, std::sqrt(aa.get_d()), 1e-15 * std::sqrt(aa.get_d())) << trial;
    // Both squared lengths must be positive. The comparison is made on fractions, so no small
    // vector is rounded to zero.
    ASSERT_EQ(s.has_angle, aa * bb > 0) << trial;
    if (s.has_angle) {
      // The angle in long double from the exact cosine.
      const long double cosine =
          static_cast<long double>(dot.get_d()) /
          std::sqrt(static_cast<long double>(aa.get_d()) * static_cast<long double>(bb.get_d()));
      // Rounding can push the cosine slightly past 1, where acos would give NaN; the clamp
      // prevents that.
      const long double degrees =
          std::acos(std::clamp(cosine, -1.0L, 1.0L)) * 180 / 3.14159265358979323846L;
      // Away from 0 and 180 degrees the angle is well conditioned.
      if (std::fabs(cosine) < 0.999) {
        // Near a cosine of 1 or -1 a tiny rounding error moves the angle a lot, so those trials
        // skip this check.
        ASSERT_NEAR(s.angle, static_cast<double>(degrees), 1e-9) << trial;
      }
    }
    const auto c = lineare_algebra::detail::cross_product(x.v);
    // Worked out in fractions, so the differences lose nothing when their two terms nearly cancel.
    const mpq_class exact[3] = {x.q[1][0] * x.q[2][1] - x.q[2][0] * x.q[1][1],
                                x.q[2][0] * x.q[0][1] - x.q[0][0] * x.q[2][1],
                                x.q[0][0] * x.q[1][1] - x.q[1][0] * x.q[0][1]};
    for (int i = 0; i < 3; ++i)
      ASSERT_NEAR(c[static_cast<std::size_t>(i)], exact[i].get_d(),
                  1e-15 * (aa.get_d() + bb.get_d()))
          << trial;
  }
}

TEST(VectorArithmetic, ParallelAndOppositeVectorsAndUnitVectors) {
  runtime::NumArray v({1, 3}, {1, 2});
  const double cases[][6] = {
      {5, 5, 3, 2.5, 2.5, 1.5}, {5, 5, 3, -2.5, -2.5, -1.5}, {1, 0, 0, 0, 1, 0}};
  // The second vector is half the first, then its negative half, then perpendicular to it. The
  // angles are compared exactly, so even the last digit of the cosine matters.
  const double angles[] = {0, 180, 90};
  for (int c = 0; c < 3; ++c) {
    // The first three numbers of a case go to column 1, the last three to column 2: i = 1 takes
    // elements 0 and 3.
    for (int i = 1; i <= 3; ++i) v(i, 1) = cases[c][i - 1], v(i, 2) = cases[c][i + 2];
    EXPECT_EQ(lineare_algebra::detail::scalar_product(v).angle, angles[c]) << c;
  }
  // v still holds the last case of the loop, the x and y unit vectors, whose product is the z unit
  // vector. A case added after it would change this expectation.
  EXPECT_EQ(lineare_algebra::detail::cross_product(v), (std::array<double, 3>{0, 0, 1}));
}

}  // namespace
