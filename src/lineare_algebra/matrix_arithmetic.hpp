#pragma once
// The arithmetic of the matrix paragraphs on square matrices with bounds 1..n x 1..n.

#include "runtime/array.hpp"

namespace lineare_algebra::detail {

// The determinant of the square matrix.
double determinant(const runtime::NumArray& a);
// The inverse of a by Gauss-Jordan elimination with the largest pivot of each column.
// Pre: the determinant of a is not 0. An elimination that still meets a zero pivot
// (rounding of a nearly singular matrix) raises 3001.
runtime::NumArray inverse(const runtime::NumArray& a);
// a · b, each entry a sum of n products in order j = 1..n. Pre: both n x n.
runtime::NumArray product(const runtime::NumArray& a, const runtime::NumArray& b);

}  // namespace lineare_algebra::detail
