// Linear systems by Cramer's rule, and the rank of a matrix.

#include <cmath>
#include <utility>
#include <vector>

#include "mat1/mat1.hpp"

namespace mat1 {
namespace {

// A square matrix held row by row.
struct Square {
  int n = 0;
  std::vector<double> a;
  double& at(int i, int j) { return a[static_cast<std::size_t>(i * n + j)]; }
};

// The n x n part of m from its first row and column, with column `replaced` (0-based)
// taken from column n + 1 instead; -1 replaces none.
Square part_of(const runtime::NumArray& m, int n, int replaced) {
  Square s{n, std::vector<double>(static_cast<std::size_t>(n * n))};
  const int r0 = m.rows().lower, c0 = m.columns().lower;
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) s.at(i, j) = m(r0 + i, c0 + (j == replaced ? n : j));
  return s;
}

// Gaussian elimination with the largest pivot of each column.
double determinant(Square s) {
  double det = 1;
  for (int k = 0; k < s.n; ++k) {
    int pivot = k;
    for (int i = k + 1; i < s.n; ++i)
      if (std::fabs(s.at(i, k)) > std::fabs(s.at(pivot, k))) pivot = i;
    if (s.at(pivot, k) == 0) return 0;
    if (pivot != k) {
      for (int j = 0; j < s.n; ++j) std::swap(s.at(k, j), s.at(pivot, j));
      det = -det;
    }
    det *= s.at(k, k);
    for (int i = k + 1; i < s.n; ++i) {
      const double f = s.at(i, k) / s.at(k, k);
      for (int j = k; j < s.n; ++j) s.at(i, j) -= f * s.at(k, j);
    }
  }
  return det;
}

}  // namespace

void lgs(const runtime::NumArray& m, runtime::NumArray& x, int& flag) {
  const int n = m.rows().count();
  const double det = determinant(part_of(m, n, -1));
  if (!(std::fabs(det) > 1e-13)) {
    flag = 1;
    return;
  }
  if (x.dims() != 1 || x.rows() != runtime::Bounds{1, n}) x.redim({1, n});
  for (int j = 0; j < n; ++j) x(j + 1) = determinant(part_of(m, n, j)) / det;
}

int rang(runtime::NumArray m) {
  const int n = m.rows().count();
  Square s = part_of(m, n, -1);
  if (determinant(s) != 0) return n;
  // Elimination among the rows not yet used as pivots; entries that rounding leaves
  // below 1e-9 count as 0.
  std::vector<bool> used(static_cast<std::size_t>(n), false);
  int rank = 0;
  for (int k = 0; k < n; ++k) {
    int pivot = -1;
    for (int i = 0; i < n; ++i)
      if (!used[static_cast<std::size_t>(i)] && s.at(i, k) != 0 &&
          (pivot < 0 || std::fabs(s.at(i, k)) > std::fabs(s.at(pivot, k))))
        pivot = i;
    if (pivot < 0) continue;
    used[static_cast<std::size_t>(pivot)] = true;
    ++rank;
    for (int i = 0; i < n; ++i) {
      if (used[static_cast<std::size_t>(i)]) continue;
      const double f = s.at(i, k) / s.at(pivot, k);
      for (int j = 0; j < n; ++j) {
        s.at(i, j) -= f * s.at(pivot, j);
        if (std::fabs(s.at(i, j)) < 1e-9) s.at(i, j) = 0;
      }
    }
  }
  return rank;
}

}  // namespace mat1
