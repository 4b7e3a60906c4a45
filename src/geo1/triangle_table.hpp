#pragma once
// The full table of a triangle from its corners, and its page: shared by the triangle
// paragraphs of geo1 only.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/array.hpp"

namespace geo1::detail {

struct TriangleTable {
  double a = 0, b = 0, c = 0;             // |BC|, |CA|, |AB|
  double alpha = 0, beta = 0, gamma = 0;  // the angles at A, B, C in degrees
  double u = 0, f = 0;                    // perimeter and area
  double big_r = 0, r = 0;                // circumradius, inradius
  std::array<double, 3> h{}, m{}, w{};    // heights, medians, angle bisectors on a, b, c
  double mx = 0, my = 0;                  // circumcentre
  double ox = 0, oy = 0;                  // incentre
};

// Pre: a 3 x 2 array of the corners A, B, C. A triangle without area raises 3001 (no
// radius), corners that make an arccos argument leave -1 .. 1 raise 3005.
TriangleTable triangle_table(const runtime::NumArray& corners);

// The 19 lines of the table, as the page shows them in window 1.
std::vector<std::string> table_lines(const runtime::NumArray& corners, const TriangleTable& t);

// The worked steps of the table of the corners: the angles not yet known (only α is, unless
// all_angles), perimeter, area, heights, medians, angle bisectors and both radii, each
// with its law and numbers, ending in the page's lines of sides, angles, perimeter and
// area. Raises as triangle_table.
std::vector<std::string> table_steps(const runtime::NumArray& corners, bool all_angles);

// The graphics page with the 19-line table in window 1 and the triangle with its
// circumcircle and incircle in window 2. Raises as triangle_table, before the page is
// drawn.
void plotdreieck(const runtime::NumArray& corners, std::string_view title);

}  // namespace geo1::detail
