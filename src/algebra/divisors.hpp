#pragma once
// The divisor set of a natural number, built from its prime factorisation. Internal to
// algebra (and its tests and benchmarks).

#include <cstdint>
#include <vector>

namespace algebra::detail {

// Every divisor of n >= 1 once, in ascending order. Pre: n < 2^53 (a double holds it and
// mat1::teiler factors it). The factors are found by mat1::teiler, which reads a waiting
// key on its long way (ESC raises 666).
std::vector<std::uint64_t> divisor_set(std::uint64_t n);

}  // namespace algebra::detail
