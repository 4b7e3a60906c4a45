// Module state, start-up, the constants and the precision.

#include <cmath>

#include "hugelib/hugelib.hpp"
#include "hugelib/number.hpp"
#include "runtime/error.hpp"

namespace hugelib {
namespace detail {

// Holds the one State that the library's calculations share: the working precision and the stored
// constants. initialize fills it and has to run before anything that reads those constants.
// decimals sets how many fractional limbs later results keep, and the small functions at the end
// hand constants out in packed form.
State& state() {
  static State s;
  return s;
}

}  // namespace detail

using namespace detail;

namespace {

// The constants written with 126 decimal places, the digits after them cut off.
constexpr const char* kPi =
    "3.141592653589793238462643383279502884197169399375105820974944592307816406286208998628"
    "034825342117067982148086513282306647093844";
constexpr const char* kE =
    "2.718281828459045235360287471352662497757247093699959574966967627724076630353547594571"
    "382178525166427427466391932003059921817413";
constexpr const char* kSqr2m1 =
    ".4142135623730950488016887242096980785696718753769480731766797379907324784621070388503"
    "87534327641572735013846230912297024924836";
constexpr const char* kLn2 =
    ".6931471805599453094172321214581765680755001343602552541206800094933936219696947156058"
    "63326996418687542001481020570685733685520";

}  // namespace

void initialize() {
  State& s = state();
  s = State{};
  s.zero = in("0");
  s.one = in("1");
  s.two = in("2");
  // quot2 rounds to the current precision, so 126 places (21 limbs) must be set before pi2 and pi4
  // are derived.
  decimals(126);
  s.pi = in(kPi);
  s.twopi = prod2(s.pi, 2);
  s.pi2 = quot2(s.pi, std::uint64_t{2});
  s.pi4 = quot2(s.pi, std::uint64_t{4});
  s.e = in(kE);
  s.sqr2m1 = in(kSqr2m1);
  s.ln2 = in(kLn2);
  decimals(30);
}

void decimals(double d) {
  // Written as a negated test so that NaN, which fails every ordered comparison, is turned away
  // too.
  if (!(d >= 0) || d != std::floor(d) || d > 6.0 * kMaxFracLimbs)
    runtime::raise(kIllegalDecimals, "Illegal argument for decimals");
  state().places = static_cast<int>(d);
  // Rounds up to whole limbs: 30 places give 35 / 6 = 5 limbs, 31 give 36 / 6 = 6.
  state().fraclimbs = (state().places + 5) / 6;
}

std::string zero_s() { return code_str(state().zero); }
std::string one_s() { return code_str(state().one); }
std::string two_s() { return code_str(state().two); }
std::string pi_s() { return code_str(state().pi); }
std::string twopi_s() { return code_str(state().twopi); }
std::string pi2_s() { return code_str(state().pi2); }
std::string pi4_s() { return code_str(state().pi4); }

}  // namespace hugelib
