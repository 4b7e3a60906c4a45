#include "analysis/analysis.hpp"

#include "analysis/state.hpp"

namespace analysis {

namespace detail {

State& state() {
  static State s;
  return s;
}

}  // namespace detail

void initialize() { detail::state() = detail::State{}; }

}  // namespace analysis
