/*
 * Packs a double into 8 bytes and back by shifting its 64-bit pattern, so the byte order of the
 * string does not depend on the host's.
 */
#include "runtime/ieee_string.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

#include "runtime/error.hpp"

namespace runtime {

inline constexpr std::size_t kNumBytes = 8;

std::string mkd_s(double x) {
  const auto bits = std::bit_cast<std::uint64_t>(x);
  std::string s(kNumBytes, '\0');
  for (std::size_t i = 0; i < kNumBytes; ++i) {
    s[i] = static_cast<char>((bits >> (8 * (kNumBytes - 1 - i))) & 0xFFu);
  }
  return s;
}

double cvd(std::string_view s) {
  if (s.size() != kNumBytes) raise(kImproperNumString);
  std::uint64_t bits = 0;
  // Without the cast, a byte from 0x80 up could sign-extend over the bits already gathered.
  for (const char c : s) bits = (bits << 8) | static_cast<unsigned char>(c);
  const auto x = std::bit_cast<double>(bits);
  if (!std::isfinite(x)) raise(kImproperNumString);
  return x;
}

}  // namespace runtime
