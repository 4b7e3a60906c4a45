#pragma once
// Number theory on 64-bit whole numbers for teiler: a deterministic Miller-Rabin test and
// Pollard-Brent rho with Montgomery multiplication. Internal to mat1 (and its tests and
// benchmarks).

#include <cstdint>
#include <vector>

namespace mat1::detail {

// Whether n is prime; exact for every n < 2^64.
bool is_prime(std::uint64_t n);

// The smallest prime factor of n >= 2 (n itself when prime). Meant for numbers whose
// small factors the caller has already tried: it splits n with rho until only primes
// are left. `poll` (may be null) is called every few hundred rho steps.
std::uint64_t smallest_prime_factor(std::uint64_t n, void (*poll)() = nullptr);

// The distinct prime factors of n in ascending order (none for n < 2).
std::vector<std::uint64_t> prime_factors(std::uint64_t n, void (*poll)() = nullptr);

// A factor d of the odd composite n with 1 < d < n.
std::uint64_t rho_factor(std::uint64_t n, void (*poll)() = nullptr);

}  // namespace mat1::detail
