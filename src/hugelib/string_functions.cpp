// The public functions on string forms: unpack (checking unless the checks are
// suspended), compute, pack.

#include <string>
#include <string_view>

#include "hugelib/hugelib.hpp"
#include "hugelib/number.hpp"
#include "runtime/error.hpp"

namespace hugelib {

using namespace detail;

namespace {

// compute on the unpacked arguments with the checks of what it calls suspended; the
// arguments are checked as they are unpacked.
template <typename Compute>
std::string unchecked(Compute compute, std::string_view a) {
  // arg looks at state().nocheck, so the unpacking has to come before the NoCheck object exists;
  // the other way round test would be skipped and a malformed string would reach compute.
  const Num x = arg(a);
  NoCheck quiet;
  return code_str(compute(x));
}
template <typename Compute>
std::string unchecked(Compute compute, std::string_view a, std::string_view b) {
  // a is tested first, then b, and only then are the checks suspended.
  const Num x = arg(a), y = arg(b);
  NoCheck quiet;
  return code_str(compute(x, y));
}

}  // namespace

std::string sum_s(std::string_view a, std::string_view b) { return code_str(sum(arg(a), arg(b))); }
std::string dif_s(std::string_view a, std::string_view b) { return code_str(dif(arg(a), arg(b))); }
std::string prod_s(std::string_view a, std::string_view b) {
  return code_str(prod(arg(a), arg(b)));
}
std::string prod2_s(std::string_view a, double n) {
  std::string r;
  // On true, r already holds the packed result and neither arg nor code_str runs here; on false r
  // is dropped and a takes the ordinary way through prod2.
  if (detail::prod2_direct(a, n, r)) return r;
  return code_str(prod2(arg(a), n));
}
std::string quot_s(std::string_view a, std::string_view b) {
  return code_str(quot(arg(a), arg(b)));
}
std::string quot2_s(std::string_view a, double n) { return code_str(quot2(arg(a), n)); }

std::string mod_s(std::string_view a, std::string_view b) { return unchecked(detail::mod, a, b); }
std::string pwr_s(std::string_view a, std::string_view b) { return unchecked(detail::pwr, a, b); }
std::string pwr2_s(std::string_view a, double n) { return code_str(pwr2(arg(a), n)); }
std::string sqr_s(std::string_view a) { return code_str(sqr(arg(a))); }
std::string int_s(std::string_view a) { return code_str(int_(arg(a))); }
std::string abs_s(std::string_view a) { return code_str(abs(arg(a))); }
std::string neg_s(std::string_view a) { return code_str(neg(arg(a))); }
int sign(std::string_view a) { return detail::sign(arg(a)); }
int iszero(std::string_view a) { return detail::iszero(arg(a)) ? 1 : 0; }
// Equal means that dif leaves zero, so strings with different bytes can be equal, for instance
// when one carries extra zero limbs at its end.
int isequal(std::string_view a, std::string_view b) {
  return detail::iszero(dif(arg(a), arg(b))) ? 1 : 0;
}
int isgreater(std::string_view a, std::string_view b) {
  return detail::isgreater(arg(a), arg(b)) ? 1 : 0;
}

// Each function but tan$ suspends the checks of what it calls.
std::string sin_s(std::string_view x) { return unchecked(detail::sin, x); }
std::string cos_s(std::string_view x) { return unchecked(detail::cos, x); }

std::string tan_s(std::string_view x) {
  try {
    // The guards inside sin_s and cos_s have ended once their strings are returned, so quot_s
    // tests both again unless the caller has suspended the checks.
    return quot_s(sin_s(x), cos_s(x));
  } catch (const runtime::Error&) {
    // A malformed x raises in sin_s or cos_s and also lands here, so the caller sees kBadTan, not
    // kIllegalArgument.
    runtime::raise(kBadTan, "Bad value for tan$");
  }
}

std::string atn_s(std::string_view x) { return unchecked(detail::atn, x); }
std::string exp_s(std::string_view x) { return unchecked(detail::exp, x); }
std::string log_s(std::string_view x) { return unchecked(detail::log, x); }

}  // namespace hugelib
