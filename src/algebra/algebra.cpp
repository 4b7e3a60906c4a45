#include "algebra/algebra.hpp"

#include "algebra/state.hpp"

namespace algebra {

void initialize() { detail::state() = detail::State{}; }

}  // namespace algebra
