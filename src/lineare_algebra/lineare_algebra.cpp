/*
 * Swaps the module's one shared state for a default-built one, so vectors, matrices and the order
 * kept between visits are dropped together.
 */
#include "lineare_algebra/lineare_algebra.hpp"

#include "lineare_algebra/state.hpp"

namespace lineare_algebra {

void initialize() { detail::state() = detail::State{}; }

}  // namespace lineare_algebra
