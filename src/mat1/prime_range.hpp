#pragma once
// The primes of an interval by a segmented sieve of Eratosthenes: the same numbers, in the
// same order, that testing each odd number with teiler would give, far faster on long
// intervals.

#include <cstdint>
#include <functional>

namespace mat1 {

// Calls found(p) for every prime p with a <= p <= b in ascending order (1 is no prime).
// Pre: b < 2^53. `poll` (may be null) is called after every stretch of work of well under
// a millisecond, so that a key can end the listing; an exception it throws leaves the
// listing at once.
void primes_between(std::uint64_t a, std::uint64_t b,
                    const std::function<void(std::uint64_t)>& found, void (*poll)() = nullptr);

// Whether primes_between sieves [a, b] rather than testing its odd numbers one by one:
// a short interval far out costs less by testing than by finding the primes up to sqrt(b).
bool sieves_interval(std::uint64_t a, std::uint64_t b);

namespace detail {
// primes_between by the sieve whatever the interval (for tests and benchmarks).
void sieve_primes(std::uint64_t a, std::uint64_t b, const std::function<void(std::uint64_t)>& found,
                  void (*poll)() = nullptr);
}  // namespace detail

}  // namespace mat1
