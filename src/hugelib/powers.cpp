// Powers: pwr$ and pwr2$ by repeated squaring.

#include <cmath>
#include <vector>

#include "hugelib/number.hpp"
#include "runtime/error.hpp"

namespace hugelib::detail {
namespace {

using Bits = std::vector<bool>;

// The binary digits of a whole magnitude by repeated halving, least significant first.
Bits findbits(Limbs d) {
  Bits bits;
  strip(d);
  while (!(d.size() == 1 && d[0] == 0)) {
    bits.push_back(d[0] % 2 != 0);
    Limb rem = 0;
    for (std::size_t i = d.size(); i-- > 0;) {
      const Limb x = rem * kBase + d[i];
      d[i] = x / 2;
      rem = x % 2;
    }
    strip(d);
  }
  return bits;
}

// The same for a whole double n > 0; halving a double is exact.
Bits findbits2(double n) {
  Bits bits;
  for (double v = n; v >= 1; v = std::floor(v / 2)) bits.push_back(std::fmod(v, 2) != 0);
  return bits;
}

// x^n for the bits of n: r = x r at every 1 bit, x = x x between bits. Every product is
// cut to the precision, so the order of the products is part of the result.
Num power0(Num x, const Bits& bits) {
  Num r = state().one;
  for (std::size_t i = 0; i < bits.size(); ++i) {
    if (bits[i]) r = prod(x, r);
    if (i + 1 < bits.size()) x = prod(x, x);
  }
  return r;
}

}  // namespace

Num pwr(const Num& a, Num b) {
  tailzero(b);
  if (iszero(b)) return state().one;
  if (iszero(a) && !b.neg) return Num{};
  if (b.f == 0) {
    Num r = power0(a, findbits(b.d));
    return b.neg ? quot(state().one, r) : r;
  }
  if (a.neg && !iszero(a))
    runtime::raise(kNegativeToFraction, "Negative number to non-integer power");
  return exp(prod(b, log(a)));
}

Num pwr2(const Num& a, double n) {
  testn(n);
  return power0(a, findbits2(n));
}

}  // namespace hugelib::detail
