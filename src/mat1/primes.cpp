// The prime table and the smallest divisor.

#include <cmath>
#include <cstdint>
#include <limits>
#include <vector>

#include "iolib/iolib.hpp"
#include "mat1/factoring.hpp"
#include "mat1/mat1.hpp"
#include "mat1/prime_sieve.hpp"
#include "platform/machine.hpp"
#include "runtime/print.hpp"

namespace mat1 {
namespace {

using u64 = std::uint64_t;

// An odd table prime prepared for the divisibility test without division: for odd p,
// n is a multiple of p exactly when n·p^-1 (mod 2^64) <= (2^64 - 1) / p.
struct OddPrime {
  u64 value;
  u64 inverse;
  u64 limit;
  u64 square;
};

struct State {
  runtime::NumArray table;
  std::vector<OddPrime> odd;  // the table without 2
  // The last number split by rho and its distinct prime factors: a factorisation loop
  // asks next for its cofactors, whose factors are among these.
  u64 split = 0;
  std::vector<u64> split_primes;
};

State& state() {
  static State s;
  return s;
}

u64 inverse_mod_2_64(u64 p) {
  u64 x = p;
  for (int i = 0; i < 5; ++i) x *= 2 - p * x;
  return x;
}

void poll_keyboard() {
  if (platform::pc().key_waiting()) iolib::getchr("*");
}

}  // namespace

void initialize() {
  runtime::print_text("RECHNIKA ..");
  State s;
  std::vector<double> primes = {2};
  for (int n = 3; n < 10000; n += 2) {
    const unsigned bit = static_cast<unsigned>(n - 1);
    const bool composite = (detail::kPrimeSieve[bit / 8] >> (7 - bit % 8)) & 1U;
    if (!composite) primes.push_back(n);
  }
  s.table.redim({1, static_cast<int>(primes.size())});
  for (std::size_t i = 0; i < primes.size(); ++i) {
    s.table(static_cast<int>(i) + 1) = primes[i];
    if (i == 0) continue;
    const u64 p = static_cast<u64>(primes[i]);
    s.odd.push_back({p, inverse_mod_2_64(p), std::numeric_limits<u64>::max() / p, p * p});
  }
  state() = std::move(s);
  runtime::print_text(".");
  runtime::print_line_end();
}

const runtime::NumArray& prime_table() { return state().table; }

double teiler(double n) {
  // What trial division would find, worked out directly where it would never finish or
  // could not divide: no number that is not whole has a divisor, every double from 2^53
  // on is even, and of a negative number only the first test (by 2) can succeed.
  if (!std::isfinite(n) || n != std::floor(n)) return 1;
  if (n < 0) return std::fmod(n, 2.0) == 0 ? 2 : 1;
  if (n >= 0x1p53) return 2;
  const u64 m = static_cast<u64>(n);
  if (m % 2 == 0) return 2;  // 0 included
  if (m < 4) return 1;
  // Each prime is tried before its square is compared with m, so that the walk stops
  // behind the first prime whose square exceeds m: a prime m never meets itself.
  for (const OddPrime& p : state().odd) {
    if (m * p.inverse <= p.limit) return static_cast<double>(p.value);
    if (p.square > m) return 1;
  }
  // No factor up to 9973 and m >= 9973^2: trial division would go on with the odd numbers
  // from 9977 and stop at the smallest prime factor, or at sqrt(m) for a prime.
  State& s = state();
  if (m < s.split && s.split % m == 0) {
    // A cofactor: m has no factor in the table, so every prime factor of m is one of the
    // split number's; the smallest that divides m is m's smallest. (The same number
    // again is split again.)
    for (const u64 p : s.split_primes)
      if (m % p == 0) return p == m ? 1 : static_cast<double>(p);
  }
  if (detail::is_prime(m)) return 1;
  poll_keyboard();
  std::vector<u64> primes = detail::prime_factors(m, poll_keyboard);
  s.split = m;
  s.split_primes = std::move(primes);
  return static_cast<double>(s.split_primes.front());
}

}  // namespace mat1
