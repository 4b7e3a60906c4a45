// Quotients: quotient_int (the exact integer division every quotient rests on), quot$,
// quot2$, mod$.

#include <algorithm>
#include <cstddef>
#include <cstdint>

#include "hugelib/number.hpp"
#include "runtime/error.hpp"

namespace hugelib::detail {
namespace {

__extension__ using Wide = unsigned __int128;
using Word = std::uint64_t;
using SWord = std::int64_t;

// u / v for a single-limb v; returns the remainder.
Limb short_divide(Limbs& u, Limb v) {
  Word rem = 0;
  for (std::size_t i = u.size(); i-- > 0;) {
    const Word x = rem * kBase + u[i];
    u[i] = static_cast<Limb>(x / v);
    rem = x % v;
  }
  return static_cast<Limb>(rem);
}

// Knuth's algorithm D in base 10^6. Pre: v has n >= 2 limbs, top limb non-zero;
// u >= v.
void long_divide(const Limbs& u_in, const Limbs& v_in, Limbs& q, Limbs& r) {
  const std::size_t n = v_in.size(), m = u_in.size() - n;
  // D1: normalise so that the top limb of v is at least half the base.
  const Word scale = kBase / (static_cast<Word>(v_in.back()) + 1);
  Limbs u(u_in.size() + 1, 0), v(n, 0);
  Word carry = 0;
  for (std::size_t i = 0; i < u_in.size(); ++i) {
    const Word x = u_in[i] * scale + carry;
    u[i] = static_cast<Limb>(x % kBase);
    carry = x / kBase;
  }
  u.back() = static_cast<Limb>(carry);
  carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
    const Word x = v_in[i] * scale + carry;
    v[i] = static_cast<Limb>(x % kBase);
    carry = x / kBase;
  }
  q.assign(m + 1, 0);
  const Word v1 = v[n - 1], v2 = v[n - 2];
  for (std::size_t j = m + 1; j-- > 0;) {
    // D3: estimate the quotient limb from the top two limbs, correct it by the third.
    const Word top = static_cast<Word>(u[j + n]) * kBase + u[j + n - 1];
    Word qhat = top / v1, rhat = top % v1;
    while (qhat >= kBase || qhat * v2 > rhat * kBase + u[j + n - 2]) {
      --qhat;
      rhat += v1;
      if (rhat >= kBase) break;
    }
    // D4: multiply and subtract.
    SWord borrow = 0;
    Word pcarry = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const Word p = qhat * v[i] + pcarry;
      pcarry = p / kBase;
      SWord t = static_cast<SWord>(u[i + j]) - static_cast<SWord>(p % kBase) - borrow;
      borrow = t < 0 ? 1 : 0;
      u[i + j] = static_cast<Limb>(t + borrow * kBase);
    }
    SWord t = static_cast<SWord>(u[j + n]) - static_cast<SWord>(pcarry) - borrow;
    if (t < 0) {
      // D6: the estimate was one too large; add v back.
      --qhat;
      Word c = 0;
      for (std::size_t i = 0; i < n; ++i) {
        const Word x = static_cast<Word>(u[i + j]) + v[i] + c;
        c = x >= kBase ? 1 : 0;
        u[i + j] = static_cast<Limb>(x - c * kBase);
      }
      t += static_cast<SWord>(c);
    }
    u[j + n] = static_cast<Limb>(t);
    q[j] = static_cast<Limb>(qhat);
  }
  // D8: the remainder is the low part of u, unnormalised.
  r.assign(u.begin(), u.begin() + static_cast<std::ptrdiff_t>(n));
  short_divide(r, static_cast<Limb>(scale));
  strip(q);
  strip(r);
}

// 2 R >= B judged on the leading twelve digits of both, as approx0 gives them.
bool half_or_more(const Limbs& r, const Limbs& b) {
  const Approx ar = approx0(Num{false, 0, r}), ab = approx0(Num{false, 0, b});
  if (ar.m == 0) return false;
  Wide lhs = static_cast<Wide>(2 * ar.m), rhs = static_cast<Wide>(ab.m);
  const std::int64_t diff = ar.e - ab.e;
  if (diff >= 3) return true;
  if (diff <= -3) return false;
  for (std::int64_t i = 0; i < diff; ++i) lhs *= kBase;
  for (std::int64_t i = 0; i > diff; --i) rhs *= kBase;
  return lhs >= rhs;
}

Limbs with_low_zeros(const Limbs& a, std::int64_t k) {
  Limbs r(static_cast<std::size_t>(k), 0);
  r.insert(r.end(), a.begin(), a.end());
  strip(r);
  return r;
}

[[noreturn]] void division_by_zero() { runtime::raise(runtime::kDivisionByZero); }

Num finish_quotient(Limbs q, bool negative) {
  Num r;
  const std::int64_t places = state().fraclimbs;
  if (static_cast<std::int64_t>(q.size()) < places + 1)
    q.resize(static_cast<std::size_t>(places + 1), 0);
  r.d = std::move(q);
  r.f = places;
  r.neg = negative && !is_zero(r);
  return r;
}

}  // namespace

Approx approx0(const Num& a) {
  std::size_t i = a.d.size();
  while (i > 0 && a.d[i - 1] == 0) --i;
  if (i == 0) return {};
  --i;
  if (i == 0) return {a.d[0], -a.f};
  return {static_cast<std::int64_t>(a.d[i]) * kBase + a.d[i - 1],
          static_cast<std::int64_t>(i) - a.f - 1};
}

void quotient_int(const Limbs& a_in, const Limbs& b_in, Limbs& q, Limbs& r) {
  Limbs a = a_in, b = b_in;
  strip(a);
  strip(b);
  if (compare(a, b) < 0) {
    q.assign(1, 0);
    r = a;
    return;
  }
  // Zero limbs at the bottom of b leave the quotient alone; their part of a goes to the
  // remainder unchanged.
  std::size_t k = 0;
  while (b[k] == 0) ++k;
  const Limbs low(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(k));
  a.erase(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(k));
  b.erase(b.begin(), b.begin() + static_cast<std::ptrdiff_t>(k));
  if (b.size() == 1) {
    const Limb rem = short_divide(a, b[0]);
    q = std::move(a);
    strip(q);
    r.assign(1, rem);
  } else {
    long_divide(a, b, q, r);
  }
  if (k > 0) {
    r.insert(r.begin(), low.begin(), low.end());
    strip(r);
  }
}

Num quot(const Num& a, const Num& b) {
  if (is_zero(b)) division_by_zero();
  const std::int64_t places = state().fraclimbs;
  // Scaled to integers whose quotient carries `places` fractional limbs.
  Limbs x, y;
  if (places + b.f >= a.f) {
    x = with_low_zeros(a.d, places + b.f - a.f);
    y = with_low_zeros(b.d, 0);
  } else {
    x = with_low_zeros(a.d, 0);
    y = with_low_zeros(b.d, a.f - places - b.f);
  }
  Limbs q, r;
  quotient_int(x, y, q, r);
  Num result = finish_quotient(std::move(q), a.neg != b.neg);
  if (half_or_more(r, y)) {
    round_up(result);
    result.neg = a.neg != b.neg;
  }
  return result;
}

Num quot2(const Num& a, std::uint64_t n) {
  Num r = a;
  set_places(r, state().fraclimbs);
  Wide rem = 0;
  for (std::size_t i = r.d.size(); i-- > 0;) {
    const Wide x = rem * kBase + r.d[i];
    r.d[i] = static_cast<Limb>(x / n);
    rem = x % n;
  }
  leadzero(r);
  if (2 * rem >= n) round_up(r);
  if (is_zero(r)) r.neg = false;
  return r;
}

Num quot2(const Num& a, double n) {
  const Limbs divisor = testn(n);
  if (divisor.size() <= 3) {
    std::uint64_t v = 0;
    for (std::size_t i = divisor.size(); i-- > 0;) v = v * kBase + divisor[i];
    return quot2(a, v);
  }
  Num scaled = a;
  set_places(scaled, state().fraclimbs);
  Limbs q, r;
  quotient_int(scaled.d, divisor, q, r);
  Num result = finish_quotient(std::move(q), a.neg);
  // 2 rem >= n exactly.
  Limbs twice = multiply(r, Limbs{2});
  strip(twice);
  if (compare(twice, divisor) >= 0) {
    round_up(result);
    result.neg = a.neg;
  }
  return result;
}

void split(const Num& a, const Num& b, Limbs& q, Num& r) {
  const std::int64_t f = std::max(a.f, b.f);
  Limbs rem;
  quotient_int(with_low_zeros(a.d, f - a.f), with_low_zeros(b.d, f - b.f), q, rem);
  r = Num{false, f, std::move(rem)};
  if (static_cast<std::int64_t>(r.d.size()) < f + 1) r.d.resize(static_cast<std::size_t>(f + 1), 0);
  leadzero(r);
}

Num mod(const Num& a, const Num& b) {
  if (is_zero(b)) division_by_zero();
  Limbs q;
  Num r;
  split(a, b, q, r);
  if (r.f > state().fraclimbs) set_places(r, state().fraclimbs);
  if (is_zero(r)) return Num{};
  if (!a.neg && !b.neg) return r;
  if (a.neg && b.neg) return neg(r);
  Num bb = b;
  return a.neg ? dif(bb, r) : sum(bb, r);
}

}  // namespace hugelib::detail
