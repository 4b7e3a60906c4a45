#pragma once
// The program's decimal rounding for the solvers' fixed decimals.

#include <cmath>

#include "runtime/number_text.hpp"

namespace mat1::detail {

// x rounded half away from zero to `places` decimals on its shortest decimal; a value
// that is not finite is returned as it is.
inline double round_to(double x, int places) {
  if (!std::isfinite(x)) return x;
  return runtime::to_double(runtime::round_places(runtime::to_decimal(x), places));
}

}  // namespace mat1::detail
