// Sums, signs, comparisons and the integer part.

#include <algorithm>

#include "hugelib/number.hpp"

namespace hugelib::detail {

// Sums and differences work on magnitudes with separate signs, and the comparison rests on them.
// Operands are first shifted to the same number of fractional limbs; equal signs add, unequal
// signs subtract the smaller magnitude from the larger. The result is then rounded to the shared
// precision.
Num sum(const Num& a_in, const Num& b_in) {
  Num a = a_in, b = b_in;
  const std::int64_t f = std::max(a.f, b.f);
  shift(a, f - a.f);
  shift(b, f - b.f);
  Num r;
  if (a.neg == b.neg) {
    r = add0(a, b);
    r.neg = a.neg;
  } else if (isabsgreater(a, b)) {
    r = subtract0(a, b);
    r.neg = a.neg;
  } else {
    r = subtract0(b, a);
    r.neg = b.neg;
  }
  r.f = f;
  if (f > state().fraclimbs) set_places(r, state().fraclimbs);
  leadzero(r);
  if (is_zero(r)) r.neg = false;
  return r;
}

Num dif(const Num& a, const Num& b) { return sum(a, neg(b)); }

Num neg(Num a) {
  if (!iszero(a)) a.neg = !a.neg;
  return a;
}

Num abs(Num a) {
  a.neg = false;
  return a;
}

bool iszero(const Num& a) {
  Num t = a;
  tailzero(t);
  return t.f == 0 && t.d.size() == 1 && t.d[0] == 0;
}

int sign(const Num& a) {
  if (iszero(a)) return 0;
  return a.neg ? -1 : 1;
}

bool isgreater(const Num& a, const Num& b) {
  const Num d = dif(a, b);
  return !d.neg && !iszero(d);
}

Num int_(Num a) {
  tailzero(a);
  if (a.f > 0) {
    a.d.erase(a.d.begin(), a.d.begin() + a.f);
    a.f = 0;
    // Dropping the fraction moves toward zero, so a negative number goes one further: -2.5 gives
    // -3. The tailzero above keeps -2.0 at -2.
    if (a.neg) round_up(a);
  }
  leadzero(a);
  if (is_zero(a)) a.neg = false;
  return a;
}

}  // namespace hugelib::detail
