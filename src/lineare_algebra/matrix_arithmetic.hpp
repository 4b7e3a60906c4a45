#pragma once
// The arithmetic of the matrix paragraphs on square matrices with bounds 1..n x 1..n.

#include "mat1/exact_matrix.hpp"
#include "runtime/array.hpp"

namespace lineare_algebra::detail {

// The determinant of the square matrix on the numbers as typed: exactly 0 for a singular
// matrix, and a whole number for whole entries (mat1's exact determinant).
mat1::Determinant determinant(const runtime::NumArray& a);
// The inverse of a, each entry the exact one rounded once. Pre: a is not singular
// (determinant(a).sign != 0). An entry beyond the doubles' range raises 1000.
runtime::NumArray inverse(const runtime::NumArray& a);
// a · b, each entry a sum of n products in order j = 1..n. Pre: both n x n. A sum beyond
// the doubles' range raises 1000.
runtime::NumArray product(const runtime::NumArray& a, const runtime::NumArray& b);

}  // namespace lineare_algebra::detail
