#pragma once
// Exact determinants, ranks and linear systems of mat1.
//
// The numbers of a matrix are taken as the decimals a user typed: every double is read as
// the shortest decimal that converts back to it (0.1 is one tenth, not the binary value
// next to it). Each row is scaled to whole numbers by a power of ten and eliminated
// fraction-free over whole numbers of any length, so
//   - a determinant is 0 exactly when the typed matrix is singular, and its value is the
//     exact one rounded once;
//   - a solution is the exact fraction D_j / D rounded once to a double: whole when it is
//     whole, and never an invention where D = 0.
//
// The exact way applies when every number is finite and the decimals of each row span at
// most kExactRowDigits digits (from the lowest decimal place of the row to its highest
// digit). Beyond that (1e-300 and 1e300 in one row) the routines scale every row and
// every column by a power of two to a largest magnitude near 1 and eliminate in long
// double with the largest pivot of each column. A matrix is singular there when |det| is
// not above kFloatTolerance * n times the product of the Euclidean norms of its rows (a
// bound on |det|), a threshold that follows the scale of the matrix; the result's
// `exact` field tells which way was taken.
//
// Matrices are runtime::NumArray with any index bounds; the routines read rows() x
// columns() and never change the argument. An empty matrix (0 rows) has determinant 1
// and rank 0. Nothing is printed and nothing is raised.

#include "runtime/array.hpp"

namespace mat1 {

inline constexpr int kExactRowDigits = 400;
inline constexpr double kFloatTolerance = 1e-14;

struct Determinant {
  // -1, 0 or 1: the sign of the determinant; 0 means singular.
  int sign = 0;
  // The determinant rounded once to a double: whole when it is whole. It may be 0 or an
  // infinity while sign is not 0, when the determinant lies beyond the doubles' range.
  double value = 0;
  // Whether the exact way was taken (see above).
  bool exact = true;
};

// The determinant of a square matrix. Pre: rows().count() == columns().count().
Determinant exact_determinant(const runtime::NumArray& m);

// The rank of any matrix (rows x columns), exact where the exact way applies; otherwise,
// after the scaling, pivots not above kFloatTolerance * max(rows, columns) count as 0.
int exact_rank(const runtime::NumArray& m);

// Solves A·X = B for the n x (n + k) matrix [A | B], k >= 1: the first n columns are A,
// the other k the right-hand sides. Returns false when A is singular (see above), and then
// leaves x alone. Otherwise x holds X: a vector 1 .. n when k = 1, else an n x k matrix
// (1 .. n, 1 .. k); an entry beyond the doubles' range is an infinity of its sign.
// [A | I] gives the inverse. Pre: columns().count() > rows().count().
bool exact_solve(const runtime::NumArray& m, runtime::NumArray& x);

}  // namespace mat1
