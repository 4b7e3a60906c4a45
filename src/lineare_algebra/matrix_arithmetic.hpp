#pragma once
// The arithmetic of the vector and matrix paragraphs: three-component vectors as the
// columns of a 3 x k array, square matrices with bounds 1..n x 1..n.

#include <array>

#include "mat1/exact_matrix.hpp"
#include "runtime/array.hpp"

namespace lineare_algebra::detail {

// The scalar product of the first two columns, their lengths and, where neither is the
// zero vector, the enclosed angle in degrees (0 .. 180; a cosine that rounding puts a hair
// beyond ±1 counts as ±1).
struct ScalarProduct {
  double product = 0, length_a = 0, length_b = 0;
  bool has_angle = false;
  double angle = 0;
};
ScalarProduct scalar_product(const runtime::NumArray& v);
// The vector product of the first two columns.
std::array<double, 3> cross_product(const runtime::NumArray& v);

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
