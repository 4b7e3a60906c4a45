#pragma once
// The module state of algebra, shared by its own files only: the inputs its paragraphs
// keep from one visit to the next.

#include <string>

#include "algebra/calculator.hpp"
#include "runtime/array.hpp"
#include "runtime/module_state.hpp"

namespace algebra::detail {

struct State {
  // The augmented matrix of lin_sys, n x (n + 1) after a visit; resized in row-major
  // order, so a later visit shows the earlier numbers again.
  runtime::NumArray linear_system;
  // a, b, c, d, e of glei_4, copied from its mask before each solution.
  runtime::NumArray quartic{runtime::Bounds{1, 5}};
  // a and b of ggt_und_kgv.
  runtime::NumArray gcd_pair{runtime::Bounds{1, 2}, runtime::Bounds{1, 1}};
  // The layout of a fraction text: numerator right-aligned before " / ", denominator
  // left-aligned after it, 15 digits each.
  // clang-format off
  std::string fraction_image = ">###############" " / <###############";
  // clang-format on
  // The stacks of the calculators, kept from one visit to the next, and the base of the
  // positional one (2 at each start).
  Stack positional, huge, complex, fraction;
  double base = 2;
};

// The one state of the module for the whole run; initialize() makes it fresh.
inline State& state() { return runtime::module_state<State>(); }

}  // namespace algebra::detail
