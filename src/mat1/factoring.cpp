#include "mat1/factoring.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace mat1::detail {
namespace {

__extension__ using u128 = unsigned __int128;
using u64 = std::uint64_t;

// Arithmetic modulo an odd n in Montgomery form (x stands for x·2^64 mod n), so that a
// product needs two multiplications and no division.
class Montgomery {
 public:
  explicit Montgomery(u64 n)
      : n_(n), inv_(inverse(n)), r2_(static_cast<u64>(-static_cast<u128>(n) % n)) {}

  u64 modulus() const { return n_; }
  u64 to(u64 x) const { return mul(x % n_, r2_); }
  u64 one() const { return to(1); }
  // REDC of a·b: t - m·n with m = t·n^-1 mod 2^64 has a zero low half, so the result is
  // the difference of the high halves, never past 2^64 whatever n is.
  u64 mul(u64 a, u64 b) const {
    const u128 t = static_cast<u128>(a) * b;
    const u64 m = static_cast<u64>(t) * inv_;
    const u128 mn = static_cast<u128>(m) * n_;
    const u64 hi = static_cast<u64>(t >> 64), sub = static_cast<u64>(mn >> 64);
    return hi >= sub ? hi - sub : hi - sub + n_;
  }
  // REDC of a·b without the last correction: for a·b < n·2^64 the result lies in
  // (-n, n) and is returned as that value plus 2^64 when negative (the caller adds n).
  u64 redc_lazy(u64 a, u64 b) const {
    const u128 t = static_cast<u128>(a) * b;
    const u64 m = static_cast<u64>(t) * inv_;
    const u128 mn = static_cast<u128>(m) * n_;
    return static_cast<u64>(t >> 64) - static_cast<u64>(mn >> 64);
  }
  u64 add(u64 a, u64 b) const {
    const u64 s = a + b;
    return (s >= n_ || s < a) ? s - n_ : s;
  }
  u64 pow(u64 base, u64 e) const {
    u64 r = one();
    while (e > 0) {
      if (e & 1) r = mul(r, base);
      base = mul(base, base);
      e >>= 1;
    }
    return r;
  }

 private:
  // n^-1 mod 2^64 by Newton's iteration; each step doubles the correct low bits, and
  // n itself is right in the lowest 3 bits of an odd n.
  static u64 inverse(u64 n) {
    u64 x = n;
    for (int i = 0; i < 5; ++i) x *= 2 - n * x;
    return x;
  }
  u64 n_, inv_, r2_;
};

// One Miller-Rabin round: false when the base proves the odd n composite.
bool strong_probable_prime(const Montgomery& m, u64 base, u64 d, int s) {
  const u64 n = m.modulus();
  const u64 one = m.one(), minus_one = m.to(n - 1);
  u64 x = m.pow(m.to(base), d);
  if (x == one || x == minus_one) return true;
  for (int i = 1; i < s; ++i) {
    x = m.mul(x, x);
    if (x == minus_one) return true;
    if (x == one) return false;
  }
  return false;
}

u64 absolute_difference(u64 a, u64 b) { return a > b ? a - b : b - a; }

}  // namespace

bool is_prime(u64 n) {
  if (n < 2) return false;
  for (u64 p : {2u, 3u, 5u, 7u, 11u, 13u, 17u, 19u, 23u, 29u, 31u, 37u}) {
    if (n == p) return true;
    if (n % p == 0) return false;
  }
  if (n < 41 * 41) return true;
  u64 d = n - 1;
  int s = 0;
  while ((d & 1) == 0) {
    d >>= 1;
    ++s;
  }
  const Montgomery m(n);
  // These seven bases decide every n < 2^64 (Sinclair's set); a base that is a multiple
  // of n proves nothing and is left out.
  constexpr std::array<u64, 7> kBases = {2, 325, 9375, 28178, 450775, 9780504, 1795265022};
  for (u64 a : kBases) {
    const u64 b = a % n;
    if (b == 0) continue;
    if (!strong_probable_prime(m, b, d, s)) return false;
  }
  return true;
}

u64 rho_factor(u64 n, void (*poll)()) {
  // Brent's variant: the walk x -> x^2 + c doubles its stride r, and the differences
  // are multiplied together in batches of kBatch so that one gcd serves many steps.
  // A batch that overshoots (gcd = n) is walked again one step at a time; a walk that
  // gives n even so is started again with the next c.
  //
  // Below 2^60 the walk's values are left unreduced in [0, 3n): the REDC of a product
  // below 9n^2 <= n·2^64 lies in (-n, n), so that adding n (and c) makes it positive
  // without a comparison, and a difference of two values is a multiple of a factor p
  // exactly when the residues mod p agree.
  constexpr u64 kBatch = 128;
  const Montgomery m(n);
  const bool lazy = n < (u64{1} << 60);
  for (u64 c0 = 1;; ++c0) {
    const u64 c = m.to(c0), nc = n + c;
    auto step = [&](u64 v) { return lazy ? m.redc_lazy(v, v) + nc : m.add(m.mul(v, v), c); };
    auto times = [&](u64 q, u64 d) { return lazy ? m.redc_lazy(q, d) + n : m.mul(q, d); };
    u64 y = m.to(2), x = y, ys = y, q = m.one(), g = 1;
    for (u64 r = 1; g == 1; r <<= 1) {
      x = y;
      for (u64 i = 0; i < r; ++i) y = step(y);
      for (u64 k = 0; k < r && g == 1; k += kBatch) {
        ys = y;
        const u64 steps = std::min(kBatch, r - k);
        for (u64 i = 0; i < steps; ++i) {
          y = step(y);
          q = times(q, absolute_difference(x, y));
        }
        g = std::gcd(q, n);
        if (poll != nullptr && r >= 1024) poll();
      }
    }
    if (g == n) {
      do {
        ys = step(ys);
        g = std::gcd(absolute_difference(x, ys), n);
      } while (g == 1);
    }
    if (g != n) return g;
  }
}

namespace {

// The prime factors of n >= 2 (with repetition, in no order) appended to `out`.
void split(u64 n, void (*poll)(), std::vector<u64>& out) {
  if (n % 2 == 0) {
    out.push_back(2);
    if (n > 2) split(n / 2, poll, out);
    return;
  }
  for (u64 p = 3; p < 64; p += 2)
    if (n % p == 0) {
      out.push_back(p);
      if (n > p) split(n / p, poll, out);
      return;
    }
  if (is_prime(n)) {
    out.push_back(n);
    return;
  }
  // A square (of a prime, most often) is split without a walk.
  const auto s = static_cast<u64>(std::sqrt(static_cast<double>(n)));
  for (u64 t = s > 0 ? s - 1 : 0; t <= s + 1; ++t)
    if (t * t == n) {
      split(t, poll, out);
      split(t, poll, out);
      return;
    }
  const u64 d = rho_factor(n, poll);
  split(d, poll, out);
  split(n / d, poll, out);
}

}  // namespace

std::vector<u64> prime_factors(u64 n, void (*poll)()) {
  std::vector<u64> primes;
  if (n >= 2) split(n, poll, primes);
  std::sort(primes.begin(), primes.end());
  primes.erase(std::unique(primes.begin(), primes.end()), primes.end());
  return primes;
}

u64 smallest_prime_factor(u64 n, void (*poll)()) {
  if (n % 2 == 0) return 2;
  return prime_factors(n, poll).front();
}

}  // namespace mat1::detail
