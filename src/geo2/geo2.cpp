// The module state and the initialiser.

#include "geo2/geo2.hpp"
#include "geo2/state.hpp"

namespace geo2 {

void initialize() { detail::state() = detail::State{}; }

}  // namespace geo2
