/*
 * Resets the module by overwriting its one shared state object whole.
 */
#include "analysis/analysis.hpp"

#include "analysis/state.hpp"

namespace analysis {

void initialize() { detail::state() = detail::State{}; }

}  // namespace analysis
