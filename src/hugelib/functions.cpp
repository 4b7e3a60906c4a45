// The elementary functions: reduction of the argument, then a Taylor series summed until
// its next term is zero at the working precision.
//
// The series and reductions run with one guard limb more than the precision (and exp$
// with enough for its power of two), and the result is rounded once at the end. At the
// precision itself, the rounding of every term would add up to several units of the last
// place over the dozens of terms of a series.

#include <cstdint>

#include "hugelib/hugelib.hpp"
#include "hugelib/number.hpp"
#include "runtime/error.hpp"

namespace hugelib::detail {
namespace {

constexpr int kMaxTerms = 1000;

// Runs compute() with guard_limbs more fractional limbs than the precision and rounds
// its result to the precision once.
template <typename Compute>
Num guarded(Compute compute, std::int64_t guard_limbs = 1) {
  const std::int64_t places = state().fraclimbs;
  Num r;
  {
    Precision guard(places + guard_limbs);
    r = compute();
  }
  if (r.f > places) set_places(r, places);
  leadzero(r);
  if (is_zero(r)) r.neg = false;
  return r;
}

// The sine series (from x^1) or the cosine series (from x^0): the terms x^n / n! of
// the one parity, with alternating signs.
Num sin_cos_series(const Num& x, bool sine) {
  const std::uint64_t first = sine ? 1 : 0;
  Num t = state().one, s = sine ? state().zero : state().one;
  for (std::uint64_t n = 1; n <= kMaxTerms; ++n) {
    t = prod(quot2(t, n), x);  // x^n / n!
    if (iszero(t)) break;
    if (n % 4 == first) s = sum(s, t);
    if (n % 4 == first + 2) s = dif(s, t);
  }
  return s;
}
Num sin0(const Num& x) { return sin_cos_series(x, true); }
Num cos0(const Num& x) { return sin_cos_series(x, false); }

// x + x^3/3 + x^5/5 + ..., with alternating signs if asked.
Num odd_powers_series(const Num& x, bool alternating) {
  const Num x2 = prod(x, x);
  Num p = x, s = x;
  for (std::uint64_t n = 1; n <= kMaxTerms; ++n) {
    p = prod(p, x2);
    const Num term = quot2(p, 2 * n + 1);
    if (iszero(term)) break;
    s = alternating && n % 2 == 1 ? dif(s, term) : sum(s, term);
  }
  return s;
}
Num atn0(const Num& x) { return odd_powers_series(x, true); }

Num exp0(const Num& x) {
  Num t = state().one, s = state().one;
  for (std::uint64_t n = 1; n <= kMaxTerms; ++n) {
    t = quot2(prod(t, x), n);
    if (iszero(t)) break;
    s = sum(s, t);
  }
  return s;
}

// ln((1 + z) / (1 - z)).
Num log0(const Num& z) { return prod2(odd_powers_series(z, false), 2); }

}  // namespace

Num sin(Num x) {
  const State& st = state();
  return guarded([&] {
    bool negative = false;
    if (x.neg && !iszero(x)) {
      negative = true;
      x = neg(x);
    }
    // Into [0, pi]: the other half turns by pi and changes the sign.
    x = mod(x, st.twopi);
    Num d = dif(st.pi, x);
    if (d.neg) {
      x = dif(st.twopi, x);
      d = neg(d);
      negative = !negative;
    }
    const Num h = dif(st.pi2, x);
    if (h.neg) x = d;
    // Into [0, pi/4]: above it, the cosine of the distance to pi/2.
    Num s = isgreater(x, st.pi4) ? cos0(h) : sin0(x);
    if (negative) s = neg(s);
    return s;
  });
}

Num cos(Num x) {
  const State& st = state();
  return guarded([&] {
    bool negative = false;
    x = abs(x);
    x = mod(x, st.twopi);
    const Num d = dif(st.pi, x);
    if (d.neg) x = dif(st.twopi, x);
    const Num h = dif(st.pi2, x);
    if (h.neg) {
      x = abs(d);
      negative = true;
    }
    Num s = isgreater(x, st.pi4) ? sin0(abs(h)) : cos0(x);
    if (negative) s = neg(s);
    return s;
  });
}

Num atn(Num x) {
  const State& st = state();
  return guarded([&] {
    Num r;
    const bool negative = sign(x) < 0;
    x = abs(x);
    bool inverted = false;
    if (isgreater(x, st.one)) {
      x = quot(st.one, x);
      inverted = true;
    }
    // Above tan(pi/8): atn x = pi/4 - atn((1 - x) / (1 + x)).
    if (isgreater(x, st.sqr2m1)) {
      r = dif(st.pi4, atn0(quot(dif(st.one, x), sum(st.one, x))));
    } else {
      r = atn0(x);
    }
    if (inverted) r = dif(st.pi2, r);
    if (negative) r = neg(r);
    return r;
  });
}

Num exp(Num x) {
  const State& st = state();
  const bool negative = x.neg && !iszero(x);
  x = abs(x);
  // x = k ln 2 + r, exactly, 0 <= r < ln 2.
  Limbs k;
  Num r;
  split(x, st.ln2, k, r);
  Num whole{false, 0, k};
  leadzero(whole);
  // y 2^k has about k log10(2) digits before the point, and the error of y grows with
  // it; the guard limbs cover them. A negative x needs none: 1 / (y 2^k) keeps the
  // relative error of y.
  std::int64_t guard_limbs = 1;
  if (!negative && !iszero(whole)) {
    double value = 0;
    for (std::size_t i = k.size(); i-- > 0;) value = value * kBase + k[i];
    guard_limbs += static_cast<std::int64_t>(value * 0.30103 / 6) + 1;
  }
  return guarded(
      [&] {
        Num y = exp0(r);
        if (!iszero(whole)) y = prod(y, pwr(st.two, whole));
        if (negative) y = quot(st.one, y);
        return y;
      },
      guard_limbs);
}

Num log(Num x) {
  const State& st = state();
  if (sign(x) <= 0) runtime::raise(kLogOfNonPositive, "Zero or negative argument for log$");
  return guarded([&] {
    bool inverted = false;
    if (isgreater(st.one, x)) {
      x = quot(st.one, x);
      inverted = true;
    }
    double k = 0;
    while (isgreater(x, st.two)) {
      x = quot2(x, std::uint64_t{2});
      ++k;
    }
    // 1 <= x <= 2, so |z| <= 1/3.
    Num r = log0(quot(dif(x, st.one), sum(x, st.one)));
    if (k > 0) r = sum(r, prod2(st.ln2, k));
    if (inverted) r = neg(r);
    return r;
  });
}

}  // namespace hugelib::detail
