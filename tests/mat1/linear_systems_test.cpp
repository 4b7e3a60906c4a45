// Linear systems by Cramer's rule, and the rank.

#include <gtest/gtest.h>

#include <vector>

#include "mat1/mat1.hpp"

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
  // The case for n = 2 reads x + y = 2 and x - y = 0, hence {1, 1}.
  const Case cases[] = {
      {1, {2, 4}, {2}},
      {2, {1, 1, 2, 1, -1, 0}, {1, 1}},
      {3, {0, 1, 1, 5, 1, 0, 1, 4, 1, 1, 0, 3}, {1, 2, 3}},  // a zero first pivot
      {4, {1, 1, 1, 1, 10, 1, -1, 1, -1, -2, 1, 2, 4, 8, 49, 1, -2, 4, -8, -23}, {1, 2, 3, 4}},
  };
  for (const Case& c : cases) {
    // Left without bounds, so the range 1..n asserted below must have been set by lgs.
    runtime::NumArray x;
    int flag = 0;
    mat1::lgs(matrix(c.n, c.n + 1, c.m), x, flag);
    EXPECT_EQ(flag, 0);
    ASSERT_EQ(x.rows(), (runtime::Bounds{1, c.n}));
    for (int j = 1; j <= c.n; ++j) EXPECT_NEAR(x(j), c.x[static_cast<std::size_t>(j - 1)], 1e-12) << c.n;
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
