#pragma once
// Module lineare_algebra: the paragraphs of the LIN.ALGEBRA folder after its first item
// (the linear systems of algebra), on vectors of three components and square matrices
// of order 2 to 10. Each runs until ESC, which leaves it through the error 666.

#include "runtime/array.hpp"

namespace lineare_algebra {

// Fresh module state: no vectors typed (all 0), the matrices empty, no order chosen.
void initialize();

// "Linearkombination": a, b, c with a·u + b·v + c·w = t.
void linkomb();
// "Skalarprodukt": the scalar product of a and b, their lengths and the enclosed angle.
void sprod();
// "Vektorprodukt": a x b and its length.
void vprod();
// "Spatprodukt": (a x b) · c.
void spat();
// "Matrizeninversion": inverse, rank and determinant of one matrix.
void matinv();
// "Matrizenmultiplikation": the product of two matrices of the same order.
void matmult();

// The grid of an n x n matrix from (first_row, first_column) on the screen, with
// w = min(68 / n - 2, 15) digits a field: element (i, j) at row first_row + s·(i - 1)
// (s = 2 below order 6, else 1) and column first_column + (w + 2)·(j - 1). Fills the
// five arrays (resized to 1..n x 1..n) with these places, the field image ">" and w "#"
// as every prompt and "r" as every type.
void matform(int first_row, int first_column, int n, runtime::NumArray& row,
             runtime::NumArray& column, runtime::StrArray& prompt, runtime::StrArray& type);
// Writes every element of the matrix (n rows of m columns) at its place in the grid of
// m columns, in class "n": its number text rounded to 4 decimals, or, while that is
// longer than w, the next of the exponent images "##.####^^^" .. "##^^^"; right-aligned
// in w + 1 characters, a text still too long as a row of "*".
void mataus(int first_row, int first_column, const runtime::NumArray& matrix);

}  // namespace lineare_algebra
