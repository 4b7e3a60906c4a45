#pragma once
// The worked steps of analysis's result pages, as lines of code page 437 text (see
// iolib/steps_page.hpp). Internal to analysis (and its tests).

#include <string>
#include <vector>

#include "runtime/array.hpp"

namespace analysis::detail {

// The long division p / q (bounds 0 .. degree, q not the zero polynomial) in exact
// fractions, ending in the quotient and the remainder as the page shows them.
std::vector<std::string> division_steps(const runtime::NumArray& p, const runtime::NumArray& q);

}  // namespace analysis::detail
