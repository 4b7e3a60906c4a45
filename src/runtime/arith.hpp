#pragma once
// Checked arithmetic. An infinity or a NaN never passes silently: every operation either
// delivers a finite double or raises its numbered error. The number follows the operation
// and its operands, not the result: 0^(-1) is 3003, not an overflow. Results too small
// for a double are IEEE's gradual underflow and end in 0, without an error.
//
// Each operation comes twice. try_<op> is the quiet form for hot paths such as the formula
// evaluator: it returns 0 and stores the result, or returns the error number and leaves
// `out` alone; it never throws. <op> is the signalling form, raising runtime::Error.

#include <cmath>
#include <string_view>

#include "runtime/error.hpp"

namespace runtime {

namespace detail {
inline int finite_or_overflow(double r, double& out) noexcept {
  if (!std::isfinite(r)) return kOverflow;
  out = r;
  return 0;
}
inline void check(int error) {
  if (error != 0) raise(error);
}
// The signalling form of the quiet operation `quiet`: its result, or its error raised.
template <auto quiet, typename... Operands>
double signalling(Operands... operands) {
  double r = 0;
  check(quiet(operands..., r));
  return r;
}
}  // namespace detail

inline int try_add(double a, double b, double& out) noexcept {
  return detail::finite_or_overflow(a + b, out);
}
inline int try_sub(double a, double b, double& out) noexcept {
  return detail::finite_or_overflow(a - b, out);
}
inline int try_mul(double a, double b, double& out) noexcept {
  return detail::finite_or_overflow(a * b, out);
}
// x / 0 is 3001 for every x, 0 / 0 and -0 divisors included.
inline int try_div(double a, double b, double& out) noexcept {
  if (b == 0) return kDivisionByZero;
  return detail::finite_or_overflow(a / b, out);
}
// a^0 = 1 (0^0 included); 0^b with b < 0 is 3003; a negative base with an exponent that is
// not whole is 3002; -0 counts as 0, not as negative.
inline int try_pow(double a, double b, double& out) noexcept {
  if (!std::isfinite(a) || !std::isfinite(b)) return kOverflow;
  if (b == 0) {
    out = 1;
    return 0;
  }
  if (a == 0) {
    if (b < 0) return kZeroToNegative;
    out = 0;
    return 0;
  }
  if (a < 0 && b != std::floor(b)) return kNegativeToFraction;
  return detail::finite_or_overflow(std::pow(a, b), out);
}
inline int try_exp(double x, double& out) noexcept {
  return detail::finite_or_overflow(std::exp(x), out);
}
inline int try_log(double x, double& out) noexcept {
  if (x <= 0) return kLogOfNonPositive;
  return detail::finite_or_overflow(std::log(x), out);
}
inline int try_log10(double x, double& out) noexcept {
  if (x <= 0) return kLogOfNonPositive;
  return detail::finite_or_overflow(std::log10(x), out);
}
// -0 is not negative: sqr(-0) is 0.
inline int try_sqr(double x, double& out) noexcept {
  if (x < 0) return kSqrOfNegative;
  return detail::finite_or_overflow(x == 0 ? 0.0 : std::sqrt(x), out);
}
inline int try_sinh(double x, double& out) noexcept {
  return detail::finite_or_overflow(std::sinh(x), out);
}
inline int try_cosh(double x, double& out) noexcept {
  return detail::finite_or_overflow(std::cosh(x), out);
}

inline double add(double a, double b) { return detail::signalling<try_add>(a, b); }
inline double sub(double a, double b) { return detail::signalling<try_sub>(a, b); }
inline double mul(double a, double b) { return detail::signalling<try_mul>(a, b); }
inline double div(double a, double b) { return detail::signalling<try_div>(a, b); }
inline double pow(double a, double b) { return detail::signalling<try_pow>(a, b); }
inline double exp(double x) { return detail::signalling<try_exp>(x); }
inline double log(double x) { return detail::signalling<try_log>(x); }
inline double log10(double x) { return detail::signalling<try_log10>(x); }
inline double sqr(double x) { return detail::signalling<try_sqr>(x); }
inline double sinh(double x) { return detail::signalling<try_sinh>(x); }
inline double cosh(double x) { return detail::signalling<try_cosh>(x); }

// --- text to number ---------------------------------------------------------------------
// Strict conversion, for the formula compiler and the data lines. The whole text must be
//   number -> [sign] mantissa [exponent]
//   mantissa -> digits ["." [digits]] | "." digits
//   exponent -> ("e" | "E") [sign] digits
// without blanks, so "3." and ".5" are numbers and "", ".", "1.2.3", "1e", "1e+" and " 1"
// are not (4001). Values beyond the double range are 1000; values too small become 0.
int try_strict_number(std::string_view text, double& out) noexcept;
// The text without its leading and trailing blanks.
std::string_view trim_blanks(std::string_view s);
double strict_number(std::string_view text);

// Lenient conversion, for the digit texts of entry fields: blanks around the text are
// ignored, the longest leading part that reads as a number is taken and the rest is
// ignored, and a text without any digit before that point ("", ".", "-", "+.") is 0. So
// "." is 0, "3." is 3, "1e" is 1 and "1.2.3" is 1.2. Only a value beyond the double
// range fails (1000).
int try_lenient_number(std::string_view text, double& out) noexcept;
double lenient_number(std::string_view text);

}  // namespace runtime
