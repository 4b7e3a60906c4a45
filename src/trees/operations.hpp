#pragma once
// What each operation of a term computes. The evaluator and the constant folding of the
// program builder share these, so a folded constant is the very number the evaluation
// would have produced. A non-finite result means the evaluation fails.

#include <cfloat>
#include <cmath>
#include <limits>

#include "trees/state.hpp"

namespace trees::detail {

inline constexpr double kFail = std::numeric_limits<double>::quiet_NaN();
inline constexpr double kPiConst = 3.1415926535898;
inline constexpr double kTooBig = 1e10;
inline constexpr double kExpLinear = 1e-07;  // below it, e^a is taken as 1 + a

inline bool failed(double v) noexcept { return !(std::fabs(v) <= DBL_MAX); }

// The results of tan, cot, sec, csc and log are bounded: beyond 1e10 the term counts as
// infinite there (a pole of the tangent that the rounding of its argument missed).
inline double toobig(double v) noexcept { return std::fabs(v) > kTooBig ? kFail : v; }

// a^2 is the correctly rounded square a·a; the library's pow may be one unit off.
inline double power(double a, double b) noexcept { return b == 2 ? a * a : std::pow(a, b); }

inline double op_exp(double a) noexcept { return std::fabs(a) < kExpLinear ? 1 + a : std::exp(a); }
// At ±1 the root below would be a zero divisor.
inline double op_asin(double a) noexcept {
  if (std::fabs(a) == 1) return a * kPiConst / 2;
  return std::atan(a / std::sqrt(1 - a * a));
}
inline double op_tan(double a) noexcept { return toobig(std::tan(a)); }
inline double op_cot(double a) noexcept { return toobig(std::cos(a) / std::sin(a)); }
inline double op_sec(double a) noexcept { return toobig(1 / std::cos(a)); }
inline double op_csc(double a) noexcept { return toobig(1 / std::sin(a)); }
inline double op_log(double a) noexcept { return toobig(std::log(a)); }

// Pre: 1 <= code <= 5.
inline double apply2(int code, double a, double b) noexcept {
  switch (code) {
    case kAdd: return a + b;
    case kSub: return a - b;
    case kMul: return a * b;
    case kDiv: return a / b;
    default: return power(a, b);
  }
}

// Pre: 6 <= code <= 19.
inline double apply1(int code, double a) noexcept {
  switch (code) {
    case kPos: return a;
    case kNeg: return 0 - a;
    case kAbs: return std::fabs(a);
    case kSqr: return std::sqrt(a);
    case kExp: return op_exp(a);
    case kSin: return std::sin(a);
    case kCos: return std::cos(a);
    case kTan: return op_tan(a);
    case kCot: return op_cot(a);
    case kSec: return op_sec(a);
    case kCsc: return op_csc(a);
    case kAtn: return std::atan(a);
    case kAsin: return op_asin(a);
    default: return op_log(a);
  }
}

}  // namespace trees::detail
