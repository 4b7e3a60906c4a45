#pragma once
// The module state of lineare_algebra, shared by its own files only: the vectors and
// matrices its paragraphs keep from one visit to the next.

#include "runtime/array.hpp"
#include "runtime/module_state.hpp"

namespace lineare_algebra::detail {

struct State {
  // Column vectors side by side, 3 x k.
  runtime::NumArray scalar_vectors{runtime::Bounds{1, 3}, runtime::Bounds{1, 2}};  // sprod
  runtime::NumArray cross_vectors{runtime::Bounds{1, 3}, runtime::Bounds{1, 2}};   // vprod
  runtime::NumArray triple_vectors{runtime::Bounds{1, 3}, runtime::Bounds{1, 3}};  // spat
  // u, v, w and the target t: the augmented matrix of a·u + b·v + c·w = t.
  runtime::NumArray combination{runtime::Bounds{1, 3}, runtime::Bounds{1, 4}};
  // The matrix of matinv and its order (0 before the first pass); resized in row-major
  // order, so a later pass or visit shows the earlier numbers again.
  runtime::NumArray inversion;
  double inversion_order = 0;
  // The two factors of matmult.
  runtime::NumArray factor_a, factor_b;
};

// The one state of the module for the whole run; initialize() makes it fresh.
inline State& state() { return runtime::module_state<State>(); }

}  // namespace lineare_algebra::detail
