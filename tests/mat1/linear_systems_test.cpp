// Linear systems by Cramer's rule, and the rank.

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "runtime/error.hpp"
#include "support/error_of.hpp"

namespace {

// Feeds row-by-row number lists, turned into one-based arrays, to mat1::lgs and mat1::rang and
// compares the results with known answers. A system of n unknowns is an n by n + 1 matrix whose
// last column is the right-hand side. lgs reports through x and a flag, both owned by the caller,
// while rang returns its count. The helper needs at least rows * columns values, because it
// indexes the list unchecked.
runtime::NumArray matrix(int rows, int columns, const std::vector<double>& values) {
  runtime::NumArray m({1, rows}, {1, columns});
  int k = 0;
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= columns; ++j) m(i, j) = values[static_cast<std::size_t>(k++)];
  return m;
}

TEST(Lgs, SolvesUniqueSystems) {
  struct Case {
    int n;
    std::vector<double> m, x;
  };
  const Case cases[] = {
      {1, {2, 4}, {2}},
      {2, {1, 1, 2, 1, -1, 0}, {1, 1}},
      {3, {0, 1, 1, 5, 1, 0, 1, 4, 1, 1, 0, 3}, {1, 2, 3}},  // a zero first pivot
      {4, {1, 1, 1, 1, 10, 1, -1, 1, -1, -2, 1, 2, 4, 8, 49, 1, -2, 4, -8, -23}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    runtime::NumArray x;
    int flag = 0;
    mat1::lgs(matrix(c.n, c.n + 1, c.m), x, flag);
    EXPECT_EQ(flag, 0);
    ASSERT_EQ(x.rows(), (runtime::Bounds{1, c.n}));
    for (int j = 1; j <= c.n; ++j)
      EXPECT_NEAR(x(j), c.x[static_cast<std::size_t>(j - 1)], 1e-12) << c.n;
  }
}

TEST(Lgs, ASingularSystemSetsTheFlagAndKeepsTheSolution) {
  for (const std::vector<double>& m : {std::vector<double>{1, 1, 1, 2, 2, 2},  // infinitely many
                                       std::vector<double>{1, 1, 1, 1, 1, 3},  // none
                                       std::vector<double>{0, 0, 0, 0, 0, 0}}) {
    // Filled beforehand so that a write by lgs on a singular system would show.
    runtime::NumArray x({1, 2});
    x(1) = 7;
    x(2) = 8;
    int flag = 0;
    mat1::lgs(matrix(2, 3, m), x, flag);
    EXPECT_EQ(flag, 1);
    EXPECT_EQ(x.elements(), (std::vector<double>{7, 8}));
  }
  // Nor is the flag ever cleared: the caller does that.
  runtime::NumArray x;
  int flag = 1;
  mat1::lgs(matrix(1, 2, {2, 4}), x, flag);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(x(1), 2);
}

// Systems of one to nine equations: regular ones A = P L U (unit triangular L and U, a
// row exchange P) with whole solutions and rows scaled by powers of ten, which must give
// exactly those whole numbers and show them without a point; singular ones (a row the
// combination of two others, or a multiple of another, right-hand side consistent or
// not), which must be refused.
TEST(Lgs, ASolutionBeyondTheDoublesIsAnOverflow) {
  runtime::NumArray x;
  int flag = 0;
  // 1e-200 x = 1e200, and 1e-160 x = 1e160 and x + y = 0, where the exact way takes the
  // rows: 1e400 and 1e320 are no doubles.
  EXPECT_EQ(testing_support::error_of([&] {
              mat1::lgs(matrix(1, 2, {1e-200, 1e200}), x, flag);
            }),
            runtime::kOverflow);
  EXPECT_EQ(testing_support::error_of([&] {
              mat1::lgs(matrix(2, 3, {1e-160, 0, 1e160, 1, 1, 0}), x, flag);
            }),
            runtime::kOverflow);
  EXPECT_EQ(flag, 0);
}

TEST(Lgs, WholeSolutionsAreWholeAndSingularSystemsAreRefused) {
  std::mt19937 rng(19);
  std::uniform_int_distribution<int> size(1, 9), small(-2, 2), digit(-99, 99), whole(-1000, 1000),
      places(-3, 6);
  for (int round = 0; round < 600; ++round) {
    const int n = size(rng);
    const auto un = static_cast<std::size_t>(n);
    std::vector<std::vector<double>> a(un, std::vector<double>(un + 1, 0));
    std::vector<long long> x(un);
    const bool singular = round % 2 == 1 && n >= 2;
    if (!singular) {
      std::vector<std::vector<long long>> l(un, std::vector<long long>(un, 0)), u = l, lu = l;
      for (std::size_t i = 0; i < un; ++i)
        for (std::size_t j = 0; j < un; ++j) {
          l[i][j] = i == j ? 1 : i > j ? small(rng) : 0;
          u[i][j] = i == j ? 1 : i < j ? small(rng) : 0;
        }
      for (std::size_t i = 0; i < un; ++i)
        for (std::size_t j = 0; j < un; ++j)
          for (std::size_t k = 0; k < un; ++k) lu[i][j] += l[i][k] * u[k][j];
      std::swap(lu[0], lu[un - 1]);
      for (long long& v : x) v = whole(rng);
      for (std::size_t i = 0; i < un; ++i) {
        long long b = 0;
        for (std::size_t j = 0; j < un; ++j) b += lu[i][j] * x[j];
        // The row times 10^-k, each number the decimal as typed.
        const std::string scale = "e" + std::to_string(-places(rng));
        for (std::size_t j = 0; j < un; ++j) a[i][j] = std::stod(std::to_string(lu[i][j]) + scale);
        a[i][un] = std::stod(std::to_string(b) + scale);
      }
    } else {
      std::vector<std::vector<long long>> w(un, std::vector<long long>(un + 1));
      for (auto& row : w)
        for (long long& v : row) v = digit(rng);
      if (round % 4 == 1 && n >= 3) {
        for (std::size_t j = 0; j <= un; ++j) w[un - 1][j] = w[0][j] - 2 * w[1][j];
        w[un - 1][un] += round % 8 == 1 ? 1 : 0;
      } else {
        const long long f = small(rng) * 3 + 1;
        for (std::size_t j = 0; j < un; ++j) w[1][j] = f * w[0][j];
      }
      for (std::size_t i = 0; i < un; ++i) {
        const std::string scale = "e" + std::to_string(-places(rng));
        for (std::size_t j = 0; j <= un; ++j) a[i][j] = std::stod(std::to_string(w[i][j]) + scale);
      }
    }
    std::vector<double> values;
    for (const auto& row : a) values.insert(values.end(), row.begin(), row.end());
    runtime::NumArray solution;
    int flag = 0;
    mat1::lgs(matrix(n, n + 1, values), solution, flag);
    if (singular) {
      EXPECT_EQ(flag, 1) << ::testing::PrintToString(values);
      continue;
    }
    ASSERT_EQ(flag, 0) << ::testing::PrintToString(values);
    for (std::size_t j = 0; j < un; ++j) {
      EXPECT_EQ(solution(static_cast<int>(j) + 1), static_cast<double>(x[j]));
      EXPECT_EQ(iolib::xstr_s(solution(static_cast<int>(j) + 1)), std::to_string(x[j]));
    }
  }
}

TEST(Rang, CountsThePivots) {
  struct Case {
    int n;
    std::vector<double> m;
    int rank;
  };
  // In {2, 4, 6, 1, 2, 3, 0, 1, 1} the first row is twice the second, which leaves rank 2.
  const Case cases[] = {
      {2, {1, 2, 2, 4}, 1},
      {2, {0, 0, 0, 0}, 0},
      {3, {1, 0, 0, 0, 1, 0, 0, 0, 1}, 3},
      {3, {2, 4, 6, 1, 2, 3, 0, 1, 1}, 2},
      {3, {0, 0, 1, 0, 0, 2, 0, 0, 3}, 1},
      {3, {1, 2, 3, 2, 4, 6, 3, 6, 9}, 1},
  };
  for (const Case& c : cases) {
    const runtime::NumArray m = matrix(c.n, c.n, c.m);
    EXPECT_EQ(mat1::rang(m), c.rank) << ::testing::PrintToString(c.m);
    EXPECT_EQ(m.elements(), c.m);  // a copy is worked on
  }
}

}  // namespace
