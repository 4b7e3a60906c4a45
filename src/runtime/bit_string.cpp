/*
 * Reads and writes unsigned fields of up to 64 bits at any bit position of a byte string. Both
 * directions walk the field from its most significant bit, asking step_at for the part that lies
 * in the current byte. Reading appends each part to the result; writing replaces just those bits
 * and leaves their neighbours as they were.
 */
#include "runtime/bit_string.hpp"

#include <algorithm>

#include "runtime/error.hpp"

namespace runtime {
namespace {

void check_field(std::size_t first, int count) {
  if (first == 0 || count < 0 || count > kMaxFieldBits) raise(kSubscriptOutOfRange);
}

// The field is handled a byte at a time: each step takes the bits of the field that lie
// in one byte, `take` of them, starting `offset` bits below that byte's top bit.
struct Step {
  std::size_t byte;
  int offset;
  int take;
  unsigned mask() const { return (1u << take) - 1u; }
  int shift() const { return 8 - offset - take; }
};

// Bits 7 to 10 need two steps: offset 6, take 2, shift 0 in byte 0, then offset 0, take 2, shift 6
// in byte 1.
Step step_at(std::size_t bit, int remaining) {
  const int offset = static_cast<int>(bit % 8);
  return Step{bit / 8, offset, std::min(8 - offset, remaining)};
}

}  // namespace

std::uint64_t read_bits(std::string_view s, std::size_t first, int count) {
  check_field(first, count);
  std::uint64_t result = 0;
  std::size_t bit = first - 1;
  for (int remaining = count; remaining > 0;) {
    const Step st = step_at(bit, remaining);
    const unsigned byte = st.byte < s.size() ? static_cast<unsigned char>(s[st.byte]) : 0u;
    result = (result << st.take) | ((byte >> st.shift()) & st.mask());
    bit += static_cast<std::size_t>(st.take);
    remaining -= st.take;
  }
  return result;
}

void write_bits(std::string& s, std::size_t first, int count, std::uint64_t value) {
  check_field(first, count);
  if (count == 0) return;
  const std::size_t last_byte = (first - 1 + static_cast<std::size_t>(count) - 1) / 8;
  if (s.size() <= last_byte) s.resize(last_byte + 1, '\0');
  std::size_t bit = first - 1;
  for (int remaining = count; remaining > 0;) {
    const Step st = step_at(bit, remaining);
    // take is at least 1 here, so the shift stays within 63 even for a 64-bit field; the mask
    // drops the higher bits, already stored or outside the field.
    const auto chunk = static_cast<unsigned>(value >> (remaining - st.take)) & st.mask();
    auto byte = static_cast<unsigned char>(s[st.byte]);
    byte = static_cast<unsigned char>((byte & ~(st.mask() << st.shift())) | (chunk << st.shift()));
    s[st.byte] = static_cast<char>(byte);
    bit += static_cast<std::size_t>(st.take);
    remaining -= st.take;
  }
}

}  // namespace runtime
