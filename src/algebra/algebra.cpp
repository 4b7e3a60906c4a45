/*
 * Keeps the module's one State, built on first use and reset by assignment.
 */
#include "algebra/algebra.hpp"

#include "algebra/state.hpp"

namespace algebra {

namespace detail {

State& state() {
  static State s;
  return s;
}

}  // namespace detail

void initialize() { detail::state() = detail::State{}; }

}  // namespace algebra
