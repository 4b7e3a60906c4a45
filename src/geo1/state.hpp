#pragma once
// The module state of geo1, shared by its own files only: the inputs its paragraphs keep
// from one visit to the next.

#include "runtime/array.hpp"
#include "runtime/module_state.hpp"

namespace geo1::detail {

struct State {
  // a, b, c / p, q, h / α, ß, A of the right triangle.
  runtime::NumArray right_triangle{runtime::Bounds{1, 3}, runtime::Bounds{1, 3}};
  // Sides a, b, c in row 1, the angles opposite them in row 2.
  runtime::NumArray triangle{runtime::Bounds{1, 2}, runtime::Bounds{1, 3}};
  // The corners A, B, C of "Dreiecke aus drei Punkten".
  runtime::NumArray corners{runtime::Bounds{1, 3}, runtime::Bounds{1, 2}};
  // The 14 points of each polygon mask: "Vielecke" cuts its own to the polygon after an
  // input and enlarges it again before the next.
  runtime::NumArray polygon_points{runtime::Bounds{1, 14}, runtime::Bounds{1, 2}};
  runtime::NumArray mapping_points{runtime::Bounds{1, 14}, runtime::Bounds{1, 2}};
  // One mapping per row: kind 0-6, five parameters, the line style of its image.
  runtime::NumArray chain{runtime::Bounds{1, 4}, runtime::Bounds{1, 7}};
};

// The one state of the module for the whole run; initialize() makes it fresh.
inline State& state() { return runtime::module_state<State>(); }

// The number of the last point among points 1 to 12 that is not the origin; 0 when
// there is none. Points 13 and 14 of the mask are not looked at.
int last_corner(const runtime::NumArray& points);

}  // namespace geo1::detail
