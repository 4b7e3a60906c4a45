#pragma once
// The triangle computations behind the paragraphs, without the screen: shared by the
// triangle paragraphs of geo1 only. Angles are in degrees.

#include <array>
#include <string>
#include <vector>

#include "runtime/array.hpp"

namespace geo1::detail {

// a, b, c, p, q, h, α, ß, A of a right triangle with the right angle at C: c the
// hypotenuse, h the height on it, p next to B and q next to A its parts, α and ß the
// angles at A and B, A the area.
using RightTriangle = std::array<double, 9>;
// The nine quantities from the two of them that are > 0 (the others count as not given).
// Raises 2 "Keine oder keine eindeutige Lösung" when there are not exactly two, when
// the pair fixes no triangle (a and q, b and p, p and A, q and A, α and ß), or when the
// values describe no right triangle (every quantity must come out positive); the
// checked arithmetic raises its own errors (3001, 3005) on the way. With `steps`, the
// worked steps are written there: the given pair, then each quantity as computed, the law
// that gives it and the formula with the numbers put in.
RightTriangle rechtwinklig(const RightTriangle& given, std::vector<std::string>* steps = nullptr);

// Sides a, b, c and the angles α, β, γ opposite them; a value that is 0 is not given.
struct GivenTriangle {
  std::array<double, 3> side{};
  std::array<double, 3> angle{};
};

// The corners (3 x 2 arrays) of the triangles three given values describe, ns of them
// sides (1 .. 3): A = (1/1), B = (1 + c/1) and C above AB. Where two sides and an angle
// opposite one of them leave two triangles, both; `second` is then the one with the
// shorter third side, or empty where that one fails (second_exists false). With two
// sides the names are first turned round until the given angle is α, and the corners
// are named after that turn. Raises 1 "Keine Lösung" when the values describe no
// triangle (an angle of 180 or more, two angles that leave none for the third, a side
// that does not come out positive); the checked arithmetic and arccos raise 3001 and
// 3005 where a square root or an arccos fails.
// The steps of each solution say how its sides and angles came from the given values
// (under the names after the turn); all_angles tells whether they name all three angles
// or only α.
struct TriangleSolutions {
  runtime::NumArray first;
  bool ambiguous = false;
  bool second_exists = false;
  runtime::NumArray second;
  std::vector<std::string> first_steps, second_steps;
  bool all_angles = false;
};
TriangleSolutions dreieck(GivenTriangle t, int ns);

}  // namespace geo1::detail
