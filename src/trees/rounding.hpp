#pragma once
// The term's value rounded to 10 decimal places, exactly as the program's general
// rounding does it: the shortest decimal that reads back as the double, rounded half
// away from zero, read back as the nearest double. The fast path here decides from
// v·1e10 alone wherever that cannot differ; near a half the exact decimal is worked out.

#include <cmath>
#include <cstdint>

namespace trees::detail {

double round10_exact(double v) noexcept;

// The cases the plain rounding of v·1e10 leaves open, for 0 < a = |v| < 2^19. Let t be
// a·1e10 exactly and h the half unit of a scaled the same way: the shortest decimal of a,
// scaled, lies within h of t. When a whole number lies that close, the shortest decimal
// has at most 10 places and the result is v. Otherwise the result is floor(t) or one more,
// and only when floor(t) + 0.5 lies within h does the shortest decimal's choice matter:
// then it is the tenth nearest to t (11 places are the fewest), and it rounds up from
// floor(t) + 0.45 on. Boundaries that depend on how a tie reads back go to the digits.
[[gnu::noinline]] inline bool round10_near(double v, double a, double& out) noexcept {
  constexpr double kScale = 1e10;     // 2^10 · 9765625: 24 significant bits
  constexpr double kSlack = 0x1p-30;  // far above the error of r, far below any distance
  std::uint64_t bits = 0;
  __builtin_memcpy(&bits, &a, sizeof bits);
  const int exponent = static_cast<int>(bits >> 52) - 1023;
  // A power of two has the narrower half unit below; very small numbers never come here.
  if ((bits & ((std::uint64_t{1} << 52) - 1)) == 0 || exponent < -60) return false;
  // t = p1 + p2 exactly: a split into its upper 26 and lower 27 significant bits, each
  // times 1e10 exact.
  const std::uint64_t hi_bits = bits & ~((std::uint64_t{1} << 27) - 1);
  double hi = 0;
  __builtin_memcpy(&hi, &hi_bits, sizeof hi);
  const double lo = a - hi;
  const double p1 = hi * kScale, p2 = lo * kScale;
  const double y = p1 + p2, e = (p1 - y) + p2;  // y + e = t, |y| >= |p1 - y|
  const auto whole = static_cast<double>(static_cast<std::int64_t>(y));  // floor: 0 <= y < 2^53
  double r = (y - whole) + e;  // t - floor(y), exact up to 2^-53
  double n = whole;
  if (r < 0) {
    r += 1;
    n -= 1;
  } else if (r >= 1) {
    r -= 1;
    n += 1;
  }
  double h = kScale;  // 1e10 · 2^(exponent - 53), built without a library call
  const std::uint64_t scale_bits = static_cast<std::uint64_t>(exponent - 53 + 1023) << 52;
  double factor = 0;
  __builtin_memcpy(&factor, &scale_bits, sizeof factor);
  h *= factor;
  const double to_whole = r < 1 - r ? r : 1 - r;
  if (std::fabs(to_whole - h) < kSlack) return false;
  if (to_whole < h) {
    out = v;
    return true;
  }
  const double m = r - 0.5;
  if (std::fabs(std::fabs(m) - h) < kSlack) return false;
  bool up = m > 0;
  if (std::fabs(m) < h) {
    if (std::fabs(r - 0.45) < kSlack) return false;
    up = r >= 0.45;
  }
  const double rounded = (n + (up ? 1 : 0)) / kScale;
  out = rounded == 0 ? 0.0 : std::copysign(rounded, v);
  return true;
}

// The common case: 0 <= |v| < 2^17 and v·1e10 not near a half. False for everything
// else, NaN and the infinities included, so that a caller may test failure only there.
inline bool round10_quick(double v, double& out) noexcept {
  constexpr double kScale = 1e10;
  constexpr double kRound = 0x1.8p52;  // adding and taking it away rounds to whole below 2^51
  const double a = std::fabs(v);
  if (!(a < 0x1p17)) return false;
  const double y = v * kScale;
  const double n = (y + kRound) - kRound;  // y to the nearest whole number, below 2^51
  // y and the shortest decimal times 1e10 differ by at most 2^-52·|y|; within four
  // times that of a half, rounding to even and away from zero may part.
  if (!(std::fabs(y - n) + a * (kScale * 0x1p-50) < 0.5)) return false;
  out = n / kScale;
  return true;
}

// Pre: v is finite. False where only the exact rounding can decide.
inline bool round10_fast(double v, double& out) noexcept {
  if (round10_quick(v, out)) return true;
  // From 2^19 on, a double's neighbours are more than 1e-10 apart, so its shortest
  // decimal has at most 10 places and the rounding keeps it.
  const double a = std::fabs(v);
  if (a < 0x1p19) return round10_near(v, a, out);
  out = v;
  return true;
}

// Pre: v is finite.
inline double round10(double v) noexcept {
  double r = 0;
  return round10_fast(v, r) ? r : round10_exact(v);
}

}  // namespace trees::detail
