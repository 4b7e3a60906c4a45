// Exact determinants, ranks and solutions: fixed cases, and random matrices of decimals
// against exact fractions of GMP.

#include "mat1/exact_matrix.hpp"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <cstdlib>
#include <limits>
#include <random>
#include <string>
#include <vector>

namespace {

using Values = std::vector<double>;

// Checks determinant, rank and solution of matrices given as doubles, first on fixed cases and
// then on random systems. matrix() fills a 1-based array row by row from a flat list, which must
// hold rows * columns values. For the random part, random_system() builds each system twice, as
// doubles and as GMP fractions. reference() eliminates on the fractions, and rounded() turns its
// results into doubles. Results of the exact way are compared without tolerance, while rows of
// extreme range take a floating-point way, which the exact flag of a determinant reports.
runtime::NumArray matrix(int rows, int columns, const Values& values) {
  runtime::NumArray m({1, rows}, {1, columns});
  std::size_t k = 0;
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= columns; ++j) m(i, j) = values[k++];
  return m;
}

runtime::NumArray identity_times(int n, double f) {
  runtime::NumArray m({1, n}, {1, n});
  // Only the diagonal is set, which relies on a new array holding zeros.
  for (int i = 1; i <= n; ++i) m(i, i) = f;
  return m;
}

// The doubles count as the decimals they were written as: 0.1 * 0.4 - 0.2 * 0.3 = 0.04 - 0.06 =
// -0.02, rounded once at the end.
TEST(ExactDeterminant, IsZeroExactlyForSingularMatrices) {
  struct Case {
    int n;
    Values m;
    // The sign is kept apart from the value because the value can leave the range of a double.
    // 1e-200 * 1e-200 gives value 0 but sign 1, so only the sign tells whether a matrix is
    // singular.
    int sign;
    double value;
  };
  // clang-format off
  const Case cases[] = {
      {3, {-4, 9, -9, 6, 8, -1, 2, 17, -10}, 0, 0},     // row 3 = row 1 + row 2
      {3, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}, 0, 0},  // not 0 in binary elimination
      {3, {2, 1, -1, -3, -1, 2, -2, 1, 2}, -1, -1},
      {2, {1e-7, 0, 0, 1e-7}, 1, 1e-14},
      {2, {0.1, 0.2, 0.3, 0.4}, -1, -0.02},             // exactly -0.02, not -0.020000000000000004
      {2, {0, 1, 1, 0}, -1, -1},                        // a row exchange
      {2, {1e200, 0, 0, 1e200}, 1, std::numeric_limits<double>::infinity()},
      {2, {1e-200, 0, 0, 1e-200}, 1, 0},                // beyond the doubles, yet regular
      {1, {-2.5}, -1, -2.5},
      {2, {1, 2, 2, 4}, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    const mat1::Determinant d = mat1::exact_determinant(matrix(c.n, c.n, c.m));
    EXPECT_TRUE(d.exact);
    EXPECT_EQ(d.sign, c.sign) << ::testing::PrintToString(c.m);
    EXPECT_EQ(d.value, c.value) << ::testing::PrintToString(c.m);
  }
  // The determinant is f^n, here 1e-15 and 1e-18. Such small values must still count as regular,
  // so no fixed threshold can decide.
  for (int n : {3, 9}) {
    const mat1::Determinant d = mat1::exact_determinant(identity_times(n, n == 3 ? 1e-5 : 0.01));
    EXPECT_EQ(d.sign, 1);
    EXPECT_EQ(d.value, n == 3 ? 1e-15 : 1e-18);
  }
  // Bounds from 1 to 0 mean no rows and no columns; the empty product is 1.
  const mat1::Determinant empty = mat1::exact_determinant(runtime::NumArray({1, 0}, {1, 0}));
  EXPECT_EQ(empty.value, 1);
}

TEST(ExactDeterminant, RowsTooWideForTheExactWayAreJudgedByTheirScale) {
  // 1e-300 and 1e300 in one row: floating point, with a threshold from the row norms.
  const mat1::Determinant regular = mat1::exact_determinant(matrix(2, 2, {1e-300, 1e300, 1, 1}));
  EXPECT_FALSE(regular.exact);
  EXPECT_EQ(regular.sign, -1);
  // The value is 1e-300 * 1 - 1e300 * 1. The floating-point way is held only to a few units in the
  // last place.
  EXPECT_DOUBLE_EQ(regular.value, -1e300);
  // The second row is three times the first, so whatever rounding leaves over must be judged as
  // zero.
  const mat1::Determinant singular =
      mat1::exact_determinant(matrix(2, 2, {1e-300, 1e300, 3e-300, 3e300}));
  EXPECT_FALSE(singular.exact);
  EXPECT_EQ(singular.sign, 0);
  // An infinite entry is reported as sign 0.
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(mat1::exact_determinant(matrix(2, 2, {inf, 0, 0, 1})).sign, 0);
}

// Each matrix has n rows and n + 1 columns, the last being the right-hand side. A singular left
// part is refused whether the system contradicts itself, as x + y = 1 and x + y = 3, or has
// endless solutions, as 0x = 0.
TEST(ExactSolve, SolvesAndRefusesLikeExactFractions) {
  struct Case {
    int n;
    Values m;
    bool solved;
    Values x;
  };
  const Case cases[] = {
      {3, {-4, 9, -9, 1, 6, 8, -1, -1, 2, 17, -10, 5}, false, {}},
      {2, {1e-7, 0, 1, 0, 1e-7, 1}, true, {1e7, 1e7}},
      {3, {2, 1, -1, 8, -3, -1, 2, -11, -2, 1, 2, -3}, true, {2, 3, -1}},
      {2, {1, 2, 5, 3, 4, 11}, true, {1, 2}},
      {2, {1, 1, 2, 1, -1, 0}, true, {1, 1}},
      {2, {0.1, 0.2, 0.5, 0.3, 0.4, 1.1}, true, {1, 2}},
      {2, {3, 0, 1, 0, 3, 2}, true, {1.0 / 3, 2.0 / 3}},  // each rounded once
      {2, {1, 1, 1, 1, 1, 3}, false, {}},
      {1, {0, 0}, false, {}},
      // Too wide for the exact way: floating point.
      {2, {1e-300, 1e300, 1e300, 1, 1, 2}, true, {1, 1}},
  };
  for (const Case& c : cases) {
    // The array starts with one element of 42, so a refusal that touched its size or its content
    // would show. A success must give it new bounds.
    runtime::NumArray x({1, 1});
    x(1) = 42;
    const bool solved = mat1::exact_solve(matrix(c.n, c.n + 1, c.m), x);
    EXPECT_EQ(solved, c.solved) << ::testing::PrintToString(c.m);
    if (!solved) {
      EXPECT_EQ(x.elements(), Values{42});  // left alone
      continue;
    }
    // Stops the test on wrong bounds, since the loop below reads x(1) to x(n).
    ASSERT_EQ(x.rows(), (runtime::Bounds{1, c.n}));
    for (int j = 1; j <= c.n; ++j)
      EXPECT_EQ(x(j), c.x[static_cast<std::size_t>(j - 1)]) << ::testing::PrintToString(c.m);
  }
}

TEST(ExactSolve, SeveralRightHandSidesGiveTheInverse) {
  // [A | I] for A = (2 1; 7 4), det 1: the inverse is (4 -1; -7 2), whole.
  runtime::NumArray x;
  // Two rows and four columns leave two right-hand sides, so x gets two columns, one solution in
  // each.
  ASSERT_TRUE(mat1::exact_solve(matrix(2, 4, {2, 1, 1, 0, 7, 4, 0, 1}), x));
  ASSERT_EQ(x.rows(), (runtime::Bounds{1, 2}));
  ASSERT_EQ(x.columns(), (runtime::Bounds{1, 2}));
  EXPECT_EQ(x.elements(), (Values{4, -1, -7, 2}));
  // Index bounds other than 1 are read as they are.
  runtime::NumArray m({0, 1}, {0, 2});
  // The equations are 2x = 1 and 4y = 1; the cells not set stay zero. x still holds the inverse
  // from above and must shrink to two elements.
  m(0, 0) = 2;
  m(0, 2) = 1;
  m(1, 1) = 4;
  m(1, 2) = 1;
  ASSERT_TRUE(mat1::exact_solve(m, x));
  EXPECT_EQ(x.elements(), (Values{0.5, 0.25}));
}

// A column without a pivot must not use up a row. In the matrix whose first two columns are zero,
// the only pivot is in the third column and the rank is 1.
TEST(ExactRank, CountsPivotsOfAnyShape) {
  struct Case {
    int rows, columns;
    Values m;
    int rank;
  };
  const Case cases[] = {
      {2, 2, {1, 2, 2, 4}, 1},
      {3, 3, {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8, 0.9}, 2},
      {3, 3, {0, 0, 1, 0, 0, 2, 0, 0, 3}, 1},
      {2, 3, {1, 2, 3, 2, 4, 6}, 1},
      {3, 2, {1, 0, 0, 1, 1, 1}, 2},
      {2, 2, {0, 0, 0, 0}, 0},
      {2, 2, {1e-300, 1e300, 2e-300, 2e300}, 1},  // floating point
      {2, 2, {1e-300, 1e300, 1, 1}, 2},
  };
  for (const Case& c : cases)
    EXPECT_EQ(mat1::exact_rank(matrix(c.rows, c.columns, c.m)), c.rank)
        << ::testing::PrintToString(c.m);
}

// --- against exact fractions --------------------------------------------------------------

double rounded(const mpq_class& q) {
  mpfr_t v;
  // With the precision of a double, mpfr_set_q does the only rounding and mpfr_get_d adds none for
  // normal numbers. The nonzero determinants here stay in that range: nine rows scaled by at most
  // 10^-12 give no less than 1e-108.
  mpfr_init2(v, std::numeric_limits<double>::digits);
  mpfr_set_q(v, q.get_mpq_t(), MPFR_RNDN);
  const double d = mpfr_get_d(v, MPFR_RNDN);
  mpfr_clear(v);
  return d;
}

using Exact = std::vector<std::vector<mpq_class>>;

// Gaussian elimination on fractions: the determinant, the rank, and the reduced rows.
struct Reference {
  mpq_class det;
  int rank = 0;
  // If the determinant is not 0, the left part is the identity and the last column holds the
  // solution.
  Exact reduced;
};

// The first `square` columns count for the determinant, and later ones are carried along as
// right-hand sides. For the rows (1 2 | 5) and (3 4 | 11) the pivots are 1 and -2, so det is -2
// and the last column ends as 1 and 2. The matrix is taken by value because it is reduced in
// place.
Reference reference(Exact a, int square) {
  Reference r;
  r.det = 1;
  const std::size_t rows = a.size(), columns = a.empty() ? 0 : a[0].size();
  std::size_t rank = 0;
  for (std::size_t k = 0; k < columns && rank < rows; ++k) {
    // The first nonzero entry will do as pivot, because fractions do not round.
    std::size_t p = rank;
    while (p < rows && a[p][k] == 0) ++p;
    if (p == rows) {
      // Once 0, the determinant stays 0 through the later products. The rank is not raised, so the
      // next column looks for a pivot in the same row.
      if (static_cast<int>(k) < square) r.det = 0;
      continue;
    }
    if (p != rank) {
      std::swap(a[p], a[rank]);
      r.det = -r.det;
    }
    if (static_cast<int>(k) < square) r.det *= a[rank][k];
    // A copy, because the division below turns a[rank][k] itself into 1 while the rest of the row
    // still needs the old value.
    const mpq_class pivot = a[rank][k];
    for (mpq_class& v : a[rank]) v /= pivot;
    // Rows above the pivot are cleared too, so no back substitution is needed.
    for (std::size_t i = 0; i < rows; ++i) {
      if (i == rank || a[i][k] == 0) continue;
      const mpq_class f = a[i][k];
      for (std::size_t j = 0; j < columns; ++j) a[i][j] -= f * a[rank][j];
    }
    ++rank;
  }
  r.rank = static_cast<int>(rank);
  r.reduced = a;
  return r;
}

// Random systems of decimals: rows of whole numbers below 10^12 with a random decimal
// scale each, some rows the sum of others or a multiple of another.
struct RandomSystem {
  int n = 0;
  Values values;  // n x (n + 1)
  Exact exact;
};

RandomSystem random_system(std::mt19937_64& rng) {
  std::uniform_int_distribution<int> size(1, 9), kind(0, 5), places(-6, 12), digits(1, 12);
  RandomSystem s;
  s.n = size(rng);
  const auto n = static_cast<std::size_t>(s.n);
  std::vector<std::vector<long long>> whole(n, std::vector<long long>(n + 1));
  // The number of digits is drawn first, so short numbers come up as often as long ones; one digit
  // gives -9 to 9.
  auto random_whole = [&] {
    const int d = digits(rng);
    long long limit = 1;
    for (int i = 0; i < d; ++i) limit *= 10;
    return std::uniform_int_distribution<long long>(-(limit - 1), limit - 1)(rng);
  };
  for (auto& row : whole)
    for (long long& v : row) v = random_whole();
  // Kinds 4 and 5 leave the numbers as drawn, and so do kinds 0 to 2 when there is only one row.
  const int k = kind(rng);
  if (s.n >= 2 && k == 0) {  // the last row the sum of the others
    std::fill(whole[n - 1].begin(), whole[n - 1].end(), 0);
    // The sum is taken before the rows are divided, with the same truncating division: 37 adds 2
    // here and becomes 2 below. At most eight rows of a sixteenth each also keep the sum below
    // 10^12.
    for (std::size_t i = 0; i + 1 < n; ++i)
      for (std::size_t j = 0; j <= n; ++j) whole[n - 1][j] += whole[i][j] / 16;
    for (std::size_t i = 0; i + 1 < n; ++i)
      for (std::size_t j = 0; j <= n; ++j) whole[i][j] /= 16;  // the same rows, so the sum is exact
  } else if (s.n >= 2 && k == 1) {  // a row a multiple of another (the right-hand side too)
    const long long f = std::uniform_int_distribution<long long>(-999, 999)(rng);
    // Row 1 must be computed before row 0 is cut to the same remainder. Remainders below 10^9
    // times at most 999 stay below 10^12.
    for (std::size_t j = 0; j <= n; ++j)
      whole[1][j] = (whole[0][j] % 1000000000) * f, whole[0][j] %= 1000000000;
  } else if (s.n >= 2 && k == 2) {  // a zero column
    for (std::size_t i = 0; i < n; ++i) whole[i][0] = 0;
  } else if (k == 3) {  // small numbers, many zeros
    for (auto& row : whole)
      for (long long& v : row) v %= 3;
  }
  s.exact.assign(n, std::vector<mpq_class>(n + 1));
  for (std::size_t i = 0; i < n; ++i) {
    // One scale for a whole row, right-hand side included, changes neither its singularity nor its
    // solution.
    const int p = places(rng);
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(std::abs(p)));
    for (std::size_t j = 0; j <= n; ++j) {
      // 123 with p = 4 becomes "123e-4" here and 123 / 10^4 as a fraction. With at most 12 digits,
      // the decimal can be recovered from the nearest double.
      const std::string text = std::to_string(whole[i][j]) + "e" + std::to_string(-p);
      s.values.push_back(std::strtod(text.c_str(), nullptr));
      const mpz_class w(std::to_string(whole[i][j]));
      s.exact[i][j] = p >= 0 ? mpq_class(w, scale) : mpq_class(w * scale);
      // GMP expects fractions in lowest terms, and building one from numerator and denominator
      // does not reduce it.
      s.exact[i][j].canonicalize();
    }
  }
  return s;
}

TEST(ExactMatrix, AgreesWithExactFractionsOnRandomSystems) {
  std::mt19937_64 rng(1914);
  int singular = 0;
  for (int round = 0; round < 400; ++round) {
    const RandomSystem s = random_system(rng);
    const runtime::NumArray m = matrix(s.n, s.n + 1, s.values);
    Exact square = s.exact;
    for (auto& row : square) row.pop_back();
    runtime::NumArray a({1, s.n}, {1, s.n});
    for (int i = 1; i <= s.n; ++i)
      for (int j = 1; j <= s.n; ++j) a(i, j) = m(i, j);

    const Reference ra = reference(square, s.n);
    const mat1::Determinant d = mat1::exact_determinant(a);
    // These rows span few enough powers of ten that each matrix must take the exact way.
    ASSERT_TRUE(d.exact);
    EXPECT_EQ(d.sign, sgn(ra.det)) << round;
    EXPECT_EQ(d.value, rounded(ra.det)) << round;
    EXPECT_EQ(mat1::exact_rank(a), ra.rank) << round;
    // The rank with the right-hand side is checked separately, since it exceeds that of the square
    // part when the system contradicts itself.
    const Reference rm = reference(s.exact, s.n);
    EXPECT_EQ(mat1::exact_rank(m), rm.rank) << round;

    runtime::NumArray x;
    const bool solved = mat1::exact_solve(m, x);
    EXPECT_EQ(solved, ra.det != 0) << round;
    if (!solved) {
      ++singular;
      continue;
    }
    for (int j = 1; j <= s.n; ++j)
      EXPECT_EQ(x(j),
                rounded(rm.reduced[static_cast<std::size_t>(j - 1)][static_cast<std::size_t>(s.n)]))
          << round << " x" << j;
  }
  // Kinds 0 to 2 make about 178 of 400 rounds singular on average, so the bound leaves room for
  // chance.
  EXPECT_GT(singular, 80);  // the singular kinds did come up
}

}  // namespace
