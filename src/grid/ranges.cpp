// Axis ranges: the scale, nice linear ranges, tick positions and coarser ticks.

#include <algorithm>
#include <cmath>
#include <utility>

#include "grid/state.hpp"
#include "runtime/arith.hpp"
#include "runtime/error.hpp"
#include "runtime/number_text.hpp"

namespace grid {
namespace {

// More powers of ten than a double has: a bound for the searches over them.
constexpr int kMaxPowers = 700;

double power_of_ten(int k) { return std::pow(10.0, k); }

// INT(log10(v)) for v > 0, exact at the powers of ten themselves; 0 for anything else.
int decade_of(double v) {
  if (!(v > 0) || !std::isfinite(v)) return 0;
  int k = static_cast<int>(std::floor(std::log10(v)));
  if (power_of_ten(k + 1) <= v) ++k;
  if (power_of_ten(k) > v) --k;
  return k;
}

void order(double& lo, double& hi) {
  if (lo > hi) std::swap(lo, hi);
}

Ticks linear_ticks(double lo, double hi) {
  // 1. An empty range is widened: to 0 .. 1 at 0, otherwise to reach from 0.
  if (lo == hi) {
    if (lo == 0) {
      hi = 1;
    } else {
      lo = 0;
    }
  }
  order(lo, hi);
  // 2. At least two intervals for a range across 0, one otherwise.
  const int m = lo < 0 && 0 < hi ? 2 : 1;
  // 3. The decade of the span, and the ticks of a power of ten counted.
  int k = decade_of(hi - lo);
  auto low = [&](int e) { return std::floor(runtime::round_to(lo / power_of_ten(e), 5)); };
  auto high = [&](int e) { return std::ceil(runtime::round_to(hi / power_of_ten(e), 5)); };
  auto count = [&](int e) { return high(e) - low(e); };
  // 4. Half steps when both ends sit on whole or half multiples of p and the range spans
  // 1.5 to 5 of them.
  {
    const double p = power_of_ten(k);
    const double l = runtime::round_to(lo / p, 5), h = runtime::round_to(hi / p, 5);
    const double dl = low(k) - l, dh = h - high(k);
    if ((dl == 0 || dl == -0.5) && (dh == 0 || dh == -0.5) && 3 <= 2 * (h - l) &&
        2 * (h - l) <= 10) {
      return {lo, hi, p / 2};
    }
  }
  // 5. The largest power of ten whose interval count exceeds m.
  if (count(k) == m) {
    for (int i = 0; i < kMaxPowers && count(k) <= m; ++i) --k;
  } else {
    for (int i = 0; i < kMaxPowers && count(k) != m; ++i) ++k;
    --k;
  }
  // 6. The ticks of that power of ten.
  const double p = power_of_ten(k);
  Ticks t{p * low(k), p * high(k), p};
  // 7. Fewer than seven intervals: half steps, and tenths where still fewer than four.
  if ((t.b - t.a) / t.step < 7) {
    t.step /= 2;
    if (hi <= t.b - t.step) t.b -= t.step;
    if (lo >= t.a + t.step) t.a += t.step;
    if ((t.b - t.a) / t.step < 4) t.step /= 5;
  }
  // 8. a the last tick at or below lo, b the first at or above hi.
  while (t.b - t.step >= hi) t.b -= t.step;
  while (t.a + t.step <= lo) t.a += t.step;
  return t;
}

}  // namespace

void setskala(double code) {
  detail::State& st = detail::state();
  st.hlog = code == 2 || code == 3;
  st.vlog = code == 1 || code == 3;
}

void sethrange(double a, double b) {
  detail::State& st = detail::state();
  st.hmin = std::min(a, b);
  st.hmax = std::max(a, b);
  if (!st.hlog) nicerange(st.hmin, st.hmax);
}

void setvrange(double a, double b) {
  detail::State& st = detail::state();
  st.vmin = std::min(a, b);
  st.vmax = std::max(a, b);
  if (!st.vlog) nicerange(st.vmin, st.vmax);
}

Range askhrange() { return {detail::state().hmin, detail::state().hmax}; }
Range askvrange() { return {detail::state().vmin, detail::state().vmax}; }

void nicerange(double& lo, double& hi) {
  // 1. An empty range is widened by 1.
  const double given_lo = lo, given_hi = hi;
  if (hi == lo) hi = hi + 1;
  // 2. Eight significant digits.
  for (double* v : {&lo, &hi}) {
    if (*v != 0) *v = runtime::to_double(runtime::round_significant(runtime::to_decimal(*v), 8));
  }
  // 3. Ends that rounding made equal are an error.
  if (lo == hi) {
    runtime::raise(kBadRange, "Can't handle this graph range:  " + runtime::number_text(given_lo) +
                                  " to " + runtime::number_text(given_hi));
  }
  // 4. Whole ends less than 15 apart stay.
  if (lo == std::floor(lo) && hi == std::floor(hi) && std::abs(hi - lo) < 15) return;
  // 5. The power of ten of the larger end.
  const double a0 = lo, b0 = hi;
  double p = power_of_ten(decade_of(std::max(std::abs(lo), std::abs(hi))));
  // 6. Upper end.
  double q = std::floor(hi / p), r = hi - q * p;
  if (r > 0) hi = (q == 0 || q == 1) && r < p / 2 ? 1.5 * p : (q + 1) * p;
  // 7. Lower end.
  q = std::floor(lo / p);
  r = lo - q * p;
  lo = q * p;
  if (q == -1 && r > p / 2) lo = lo + 0.5 * p;
  // 8. Enough when the given range fills three quarters of the new one.
  if (std::abs(a0 - b0) / std::abs(lo - hi) >= 0.75) return;
  // 9. A tenth of p at least, and less than the span.
  int k = decade_of(p) - 1;
  while (power_of_ten(k) >= std::abs(a0 - b0)) --k;
  p = power_of_ten(k);
  lo = p * std::floor(runtime::round_to(a0 / p, 5));
  hi = p * std::ceil(runtime::round_to(b0 / p, 5));
}

Ticks ticks(double log, double lo, double hi) {
  if (log == 0) return linear_ticks(lo, hi);
  const double a = std::floor(runtime::log10(lo));
  const double b = std::ceil(runtime::log10(0.99 * hi));
  return {a, b, 1};
}

namespace detail {

Ticks ultticks(double log, double lo, double hi) {
  Ticks t = ticks(log, lo, hi);
  // 1. The power of ten above the step's decade.
  t.step = power_of_ten(decade_of(t.step) + 1);
  // 2. The ends on multiples of the coarser step.
  if (log == 0) {
    t.a = std::floor(lo / t.step) * t.step;
    t.b = std::ceil(hi / t.step) * t.step;
  } else {
    t.a = std::floor(t.a / t.step) * t.step;
    t.b = std::ceil(t.b / t.step) * t.step;
  }
  return t;
}

}  // namespace detail
}  // namespace grid
