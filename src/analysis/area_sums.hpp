#pragma once
// The sums of "Integralrechnung": the composite midpoint rule with 200 subintervals over
// f1 - g, oriented and absolute, and the outline of the area between the two curves
// from the same 200 samples.

#include <string>
#include <string_view>

#include "runtime/array.hpp"

namespace analysis::detail {

inline constexpr int kMidpoints = 200;

struct AreaSums {
  double dx = 0;  // (b - a) / 200, negative for b < a
  double s = 0;   // the sum of f1 - g over the midpoints
  double t = 0;   // the sum of |f1 - g|
  // 400 x 2: points 1 .. 200 along the upper curve from left to right, 401 - i below
  // point i on the lower curve, so that the polygon runs back from right to left.
  runtime::NumArray outline{runtime::Bounds{1, 2 * kMidpoints}, runtime::Bounds{1, 2}};
};

// Compiles the one term "y*(f1)+(1-y)*(g)", which is f1 at y = 1 and g at y = 0, and
// samples it at the midpoints a + dx/2, a + 3dx/2, ... A value that is not defined keeps
// the one of the sample before (0 at the first). `poll` runs after every sample (ESC
// raises 666 out of it). A term that does not compile leaves every value 0.
AreaSums integrate(std::string_view f1, std::string_view g, double a, double b,
                   void (*poll)() = nullptr);

// "orientiert = " and "absolut    = " with the integral rounded to 2 decimals.
std::string oriented_line(const AreaSums& sums);
std::string absolute_line(const AreaSums& sums);

// Page 3 of the paragraph without its wait for a key: the terms, the interval and the
// coordinate system of range record A (or the whole screen, with the full-screen flag),
// both graphs, the sums of the stored terms and interval unless they are valid, the
// hatched area and the two result lines.
void integration_page();

}  // namespace analysis::detail
