// The module state and the initialiser.

#include <algorithm>

#include "geo1/geo1.hpp"
#include "geo1/state.hpp"

namespace geo1 {
namespace detail {

int last_corner(const runtime::NumArray& points) {
  const int last = std::min(points.rows().upper, 12);
  for (int i = last; i >= 1; --i)
    if (points(i, 1) != 0 || points(i, 2) != 0) return i;
  return 0;
}

}  // namespace detail

void initialize() { detail::state() = detail::State{}; }

}  // namespace geo1
