/*
 * Puts the module's shared state back to its defaults, then fills the calculator stacks with zero
 * in each one's own text form.
 */
#include "algebra/algebra.hpp"

#include "algebra/state.hpp"
#include "complib/complib.hpp"
#include "hugelib/hugelib.hpp"
#include "iolib/number_format.hpp"

namespace algebra {

void initialize() {
  detail::State& s = detail::state();
  // Must come first: it overwrites the whole state, including the stacks set below and the
  // fraction_image that bruch_s reads.
  s = detail::State{};
  s.positional = {"0", "0", "0", "0"};
  const std::string huge_zero = hugelib::in_s("0");
  s.huge = {huge_zero, huge_zero, huge_zero, huge_zero};
  const std::string complex_zero = complib::comp_s(0, 0);
  s.complex = {complex_zero, complex_zero, complex_zero, complex_zero};
  const std::string fraction_zero = iolib::bruch_s(s.fraction_image, 0, 1);
  s.fraction = {fraction_zero, fraction_zero, fraction_zero, fraction_zero};
}

}  // namespace algebra
