// Linear systems and the rank, on the exact determinants of exact_matrix.

#include <cmath>

#include "mat1/exact_matrix.hpp"
#include "mat1/mat1.hpp"
#include "runtime/error.hpp"

namespace mat1 {

void lgs(const runtime::NumArray& m, runtime::NumArray& x, int& flag) {
  runtime::NumArray solution;
  if (!exact_solve(m, solution)) {
    flag = 1;
    return;
  }
  // A solution beyond the doubles' range is an overflow, as in all checked arithmetic.
  for (double v : solution.elements())
    if (!std::isfinite(v)) runtime::raise(runtime::kOverflow);
  x = solution;
}

int rang(runtime::NumArray m) { return exact_rank(m); }

}  // namespace mat1
