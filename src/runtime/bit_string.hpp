#pragma once
// Bit-field strings: a byte string used as a bit array. Bit 1 is the most significant bit
// of the first byte; a field of n bits holds an unsigned number, its most significant bit
// first. Writing past the end extends the string with zero bytes; reading past the end
// gives zero bits. The formula compiler keeps its nodes this way and the huge numbers
// their limbs.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace runtime {

inline constexpr int kMaxFieldBits = 64;

// The field of `count` bits (0 .. 64) from bit `first` (1-based). A `first` of 0 or a
// count outside 0 .. 64 raises 5001.
std::uint64_t read_bits(std::string_view s, std::size_t first, int count);
// Stores the low `count` bits of value there; higher bits of value are ignored.
void write_bits(std::string& s, std::size_t first, int count, std::uint64_t value);

}  // namespace runtime
