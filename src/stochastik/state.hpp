#pragma once
// The module state of stochastik, shared by its own files only: the inputs its
// paragraphs keep from one visit to the next.

#include "runtime/array.hpp"
#include "runtime/module_state.hpp"

namespace stochastik::detail {

struct State {
  // The 70 values of stat, in the shape of its grid (14 rows of 5).
  runtime::NumArray measured{runtime::Bounds{1, 14}, runtime::Bounds{1, 5}};
  // The value pairs of regres: 45 x 2 while they are typed, the n pairs used after.
  runtime::NumArray pairs{runtime::Bounds{1, 45}, runtime::Bounds{1, 2}};
  // Regression type, dx, dy.
  runtime::NumArray regression{runtime::Bounds{1, 1}, runtime::Bounds{1, 3}};
  // The masks' values: n, k of kombi; n, p of bino; n, m, r of hyper.
  runtime::NumArray selection{runtime::Bounds{1, 1}, runtime::Bounds{1, 2}};
  runtime::NumArray binomial{runtime::Bounds{1, 1}, runtime::Bounds{1, 2}};
  runtime::NumArray hypergeometric{runtime::Bounds{1, 1}, runtime::Bounds{1, 3}};
};

// The one state of the module for the whole run; initialize() makes it fresh.
inline State& state() { return runtime::module_state<State>(); }

// A key typed during the work: ESC leaves the paragraph, the global keys are served,
// any other key is consumed.
void poll_keyboard();

}  // namespace stochastik::detail
