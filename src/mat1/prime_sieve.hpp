#pragma once
// The sieve of the numbers 1 .. 10000 that module start-up turns into the prime table.

#include <array>
#include <cstdint>

namespace mat1::detail {

extern const std::array<std::uint8_t, 1250> kPrimeSieve;

}  // namespace mat1::detail
