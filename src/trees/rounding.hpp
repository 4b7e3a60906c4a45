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
  // From 2^19 on, a double's neighbours are more than 1e-10 apart, so its shortest
  // decimal has at most 10 places and the rounding keeps it.
  if (std::fabs(v) >= 0x1p19) {
    out = v;
    return true;
  }
  const double y = v * kScale;  // below 2^53: whole numbers exact
  const double t = static_cast<double>(static_cast<std::int64_t>(y));
  const double f = std::fabs(y - t);
  // y and the shortest decimal times 1e10 differ by at most 2^-52·|y|; the margin is
  // four times that.
  if (std::fabs(f - 0.5) <= std::fabs(y) * 0x1p-50) return false;
  // Away from the halves, adding ±0.5 before cutting off the fraction cannot cross a
  // whole number by its own rounding; it saves a branch that random values mispredict.
  out = static_cast<double>(static_cast<std::int64_t>(y + std::copysign(0.5, y))) / kScale;
  return true;
}

// Pre: v is finite.
inline double round10(double v) noexcept {
  double r = 0;
  return round10_fast(v, r) ? r : round10_exact(v);
}

}  // namespace trees::detail
