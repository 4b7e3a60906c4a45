#include "mat1/prime_range.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <vector>

#include "mat1/mat1.hpp"

namespace mat1 {
namespace {

using u64 = std::uint64_t;
using u32 = std::uint32_t;

// The odd number n = 2k + 1 is bit k % 64 of word k / 64 of the sieve (1 = crossed off).
// A segment of 4096 words (32 KiB, 262144 odd numbers) stays in the first-level cache.
constexpr u64 kSegmentWords = 4096;
// Sieving primes between two polls of the keyboard: well under a millisecond of work.
constexpr std::size_t kPollPrimes = 1 << 16;

// The odd numbers that 3, 5, 7 or 11 divide repeat every 1155 words (64 · 1155 odd
// numbers); a segment starts as a copy of that pattern, so these primes cost no crossing
// off.
constexpr u64 kPeriodWords = 3 * 5 * 7 * 11;
constexpr u64 kFirstSieving = 13;  // the smallest prime crossed off one multiple at a time

const std::vector<u64>& pattern() {
  static const std::vector<u64> kPattern = [] {
    std::vector<u64> words(kPeriodWords);
    for (u64 q : {3u, 5u, 7u, 11u})
      for (u64 k = (q - 1) / 2; k < 64 * kPeriodWords; k += q) words[k / 64] |= u64{1} << (k % 64);
    return words;
  }();
  return kPattern;
}

u64 isqrt(u64 n) {
  auto r = static_cast<u64>(std::sqrt(static_cast<double>(n)));
  while (r * r > n) --r;
  while ((r + 1) * (r + 1) <= n) ++r;
  return r;
}

// The odd multiple of the odd p from which crossing off starts: the first one >= from and
// >= p^2, so that a prime in the interval is never crossed off itself.
u64 first_multiple(u64 p, u64 from) {
  if (p * p >= from) return p * p;
  const u64 r = from % p;
  const u64 m = r == 0 ? from : from + (p - r);
  return m % 2 == 0 ? m + p : m;
}

// The odd numbers of first .. last (first odd, first <= last) that no prime of `primes`
// (odd, from kFirstSieving, ascending, covering every prime up to sqrt(last)) divides,
// except the primes themselves, and that the pattern leaves: emit(n) for each in ascending
// order; poll() after every segment and every kPollPrimes sieving primes.
template <class Emit>
void sieve_odd(u64 first, u64 last, const std::vector<u32>& primes, Emit&& emit, void (*poll)()) {
  const u64 k_first = first / 2, k_last = (last - 1) / 2;
  // next[i]: the k of the next odd multiple of primes[i] to cross off.
  std::vector<u64> next(primes.size());
  for (std::size_t i = 0; i < primes.size(); ++i) {
    next[i] = first_multiple(primes[i], first) / 2;
    if (poll != nullptr && i % kPollPrimes == kPollPrimes - 1) poll();
  }
  const std::vector<u64>& pat = pattern();
  std::vector<u64> seg(kSegmentWords);
  const u64 w_last = k_last / 64;
  for (u64 ws = k_first / 64; ws <= w_last; ws += kSegmentWords) {
    const u64 words = std::min(kSegmentWords, w_last - ws + 1);
    const u64 kb = ws * 64, k_end = kb + 64 * words;
    for (u64 done = 0, w = ws % kPeriodWords; done < words;) {
      const u64 n = std::min(words - done, kPeriodWords - w);
      std::memcpy(seg.data() + done, pat.data() + w, n * sizeof(u64));
      done += n;
      w = 0;
    }
    if (kb == 0) {
      // 1 is no prime; 3, 5, 7 and 11 are.
      seg[0] |= 1;
      seg[0] &= ~(u64{1} << 1 | u64{1} << 2 | u64{1} << 3 | u64{1} << 5);
    }
    for (std::size_t i = 0; i < primes.size(); ++i) {
      const u64 p = primes[i];
      u64 j = next[i];
      for (; j < k_end; j += p) seg[(j - kb) / 64] |= u64{1} << ((j - kb) % 64);
      next[i] = j;
      if (poll != nullptr && i % kPollPrimes == kPollPrimes - 1) poll();
    }
    // The numbers before first and after last are not the interval's.
    if (kb <= k_first) seg[0] |= (u64{1} << (k_first - kb)) - 1;
    if (k_end - 1 > k_last) seg[words - 1] |= ~u64{0} << (k_last % 64) << 1;
    for (u64 x = 0; x < words; ++x)
      for (u64 w = ~seg[x]; w != 0; w &= w - 1)
        emit(2 * (kb + 64 * x + static_cast<u64>(std::countr_zero(w))) + 1);
    if (poll != nullptr) poll();
  }
}

// The odd primes from kFirstSieving up to limit, sieved with the table primes (which
// reach sqrt(limit) for every limit below 2^26.5, the square root of 2^53).
std::vector<u32> sieving_primes(u64 limit, void (*poll)()) {
  std::vector<u32> small;
  const runtime::NumArray& table = prime_table();
  for (int i = 1; i <= 1229; ++i) {
    const auto p = static_cast<u64>(table(i));
    if (p >= kFirstSieving && p * p <= limit) small.push_back(static_cast<u32>(p));
  }
  std::vector<u32> primes;
  if (limit < kFirstSieving) return primes;
  primes.reserve(static_cast<std::size_t>(static_cast<double>(limit) / (std::log(limit) - 1.1)));
  sieve_odd(
      kFirstSieving, limit, small, [&](u64 p) { primes.push_back(static_cast<u32>(p)); }, poll);
  return primes;
}

}  // namespace

bool sieves_interval(u64 a, u64 b) {
  // Finding the primes up to sqrt(b) costs about as much as testing sqrt(b) / 16 odd
  // numbers one by one.
  return b >= a && b - a >= isqrt(b) / 64;
}

namespace detail {

void sieve_primes(u64 a, u64 b, const std::function<void(u64)>& found, void (*poll)()) {
  if (b < 2 || a > b) return;
  if (a <= 2) found(2);
  u64 first = std::max<u64>(a, 3);
  if (first % 2 == 0) ++first;
  if (first > b) return;
  sieve_odd(first, b, sieving_primes(isqrt(b), poll), found, poll);
}

}  // namespace detail

void primes_between(u64 a, u64 b, const std::function<void(u64)>& found, void (*poll)()) {
  if (sieves_interval(a, b)) {
    detail::sieve_primes(a, b, found, poll);
    return;
  }
  if (b < 2 || a > b) return;
  if (a <= 2) found(2);
  u64 first = std::max<u64>(a, 3);
  if (first % 2 == 0) ++first;
  for (u64 n = first; n <= b; n += 2) {
    if (teiler(static_cast<double>(n)) == 1) found(n);
    if (poll != nullptr && n % 64 == 1) poll();
  }
}

}  // namespace mat1
