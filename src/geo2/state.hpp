#pragma once
// The module state of geo2, shared by its own files only: the inputs its paragraphs keep
// from one visit to the next.

#include "runtime/array.hpp"
#include "runtime/module_state.hpp"

namespace geo2::detail {

struct State {
  // One point per row: A, B, C of the plane, A to D of the sphere.
  runtime::NumArray plane_points{runtime::Bounds{1, 3}, runtime::Bounds{1, 3}};
  runtime::NumArray sphere_points{runtime::Bounds{1, 4}, runtime::Bounds{1, 3}};
  // The column vectors P, u, Q, v of the lines g: P + r·u and h: Q + s·v.
  runtime::NumArray lines{runtime::Bounds{1, 3}, runtime::Bounds{1, 4}};
  // a, b, c, d of each plane, one plane per row.
  runtime::NumArray planes{runtime::Bounds{1, 2}, runtime::Bounds{1, 4}};
  // Centre and radius of each sphere, one sphere per row.
  runtime::NumArray spheres{runtime::Bounds{1, 2}, runtime::Bounds{1, 4}};
  // The plane a, b, c, d in row 1, the sphere's centre and radius in row 2.
  runtime::NumArray plane_sphere{runtime::Bounds{1, 2}, runtime::Bounds{1, 4}};
};

// The one state of the module for the whole run; initialize() makes it fresh.
inline State& state() { return runtime::module_state<State>(); }

}  // namespace geo2::detail
