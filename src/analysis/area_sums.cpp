/*
 * Samples both curves through one compiled term and keeps bare sums, which the two line functions
 * multiply by dx only when they format the result.
 */
#include "analysis/area_sums.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "iolib/number_format.hpp"
#include "runtime/number_text.hpp"
#include "trees/trees.hpp"

namespace analysis::detail {

AreaSums integrate(std::string_view f1, std::string_view g, double a, double b, void (*poll)()) {
  AreaSums r;
  std::string term = "y*(";
  term.append(f1).append(")+(1-y)*(").append(g).append(")");
  int nv = 0, ok = 0;
  trees::formula(term, nv, ok);
  r.dx = (b - a) / kMidpoints;
  // Declared outside the loop so that a failed evaluation leaves the previous sample's value
  // standing.
  double x = a + r.dx / 2, u = 0, w = 0;
  for (int i = 1; i <= kMidpoints; ++i) {
    trees::value(x, 1, 0, u, ok);
    trees::value(x, 0, 0, w, ok);
    // Step i = 1 fills rows 1 and 400, i = 200 rows 200 and 201, so the outline closes.
    r.outline(i, 1) = r.outline(2 * kMidpoints + 1 - i, 1) = x;
    r.outline(i, 2) = std::max(u, w);
    r.outline(2 * kMidpoints + 1 - i, 2) = std::min(u, w);
    r.s += u - w;
    r.t += std::fabs(u - w);
    if (poll) poll();
    x += r.dx;
  }
  return r;
}

std::string oriented_line(const AreaSums& sums) {
  return "orientiert = " + iolib::xstr_s(runtime::round_to(sums.s * sums.dx, 2));
}

std::string absolute_line(const AreaSums& sums) {
  return "absolut    = " + iolib::xstr_s(runtime::round_to(sums.t * sums.dx, 2));
}

}  // namespace analysis::detail
