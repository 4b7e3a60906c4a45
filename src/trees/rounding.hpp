#pragma once
// The term's value rounded to 10 decimal places, exactly as the program's general
// rounding does it: the shortest decimal that reads back as the double, rounded half
// away from zero, read back as the nearest double. The fast path here decides from
// v·1e10 alone wherever that cannot differ; near a half the exact decimal is worked out.

#include <cmath>
#include <cstdint>

namespace trees::detail {

double round10_exact(double v) noexcept;

// Pre: v is finite. False where only the exact rounding can decide.
inline bool round10_fast(double v, double& out) noexcept {
  constexpr double kScale = 1e10;
  constexpr double kRound = 0x1.8p52;  // adding and taking it away rounds to whole below 2^51
  const double a = std::fabs(v);
  if (!(a < 0x1p17)) {
    // From 2^19 on, a double's neighbours are more than 1e-10 apart, so its shortest
    // decimal has at most 10 places and the rounding keeps it. Between 2^17 and 2^19
    // the margin below is a whole unit: always exact.
    if (a < 0x1p19) return false;
    out = v;
    return true;
  }
  const double y = v * kScale;
  const double n = (y + kRound) - kRound;  // y to the nearest whole number, below 2^51
  // y and the shortest decimal times 1e10 differ by at most 2^-52·|y|; within four
  // times that of a half, rounding to even and away from zero may part.
  if (std::fabs(y - n) + a * (kScale * 0x1p-50) >= 0.5) return false;
  out = n / kScale;
  return true;
}

// Pre: v is finite.
inline double round10(double v) noexcept {
  double r = 0;
  return round10_fast(v, r) ? r : round10_exact(v);
}

}  // namespace trees::detail
