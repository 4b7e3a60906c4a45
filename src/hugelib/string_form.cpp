// The string form: packing, unpacking and the argument checks.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>

#include "hugelib/hugelib.hpp"
#include "hugelib/number.hpp"
#include "runtime/error.hpp"

namespace hugelib::detail {
namespace {

struct Head {
  unsigned sign = 0;
  std::int64_t f = 0;
};

unsigned byte_at(std::string_view s, std::size_t i) {
  return i < s.size() ? static_cast<unsigned char>(s[i]) : 0U;
}

// Sign (8 bits at bit 1) and f (16 bits at bit 9); bytes beyond the end read 0.
Head readhead(std::string_view s) {
  return Head{byte_at(s, 0), static_cast<std::int64_t>(byte_at(s, 1) << 8 | byte_at(s, 2))};
}

// Limb i: the 24 bits from bt(i); bytes beyond the end read 0.
Limb read_limb(std::string_view s, std::size_t i) {
  const std::size_t at = (bt(i) - 1) / 8;
  return static_cast<Limb>(byte_at(s, at) << 16 | byte_at(s, at + 1) << 8 | byte_at(s, at + 2));
}

// Limb i when all its bytes are in s.
Limb whole_limb(const unsigned char* u, std::size_t i) {
  const unsigned char* p = u + 3 * i + 3;
  return static_cast<Limb>(p[0] << 16 | p[1] << 8 | p[2]);
}

std::size_t limb_count(std::string_view s) { return s.size() <= 3 ? 0 : (s.size() - 1) / 3; }
// The limbs whose bytes are all in s.
std::size_t whole_limbs(std::string_view s) { return s.size() <= 3 ? 0 : (s.size() - 3) / 3; }

[[noreturn]] void illegal() { runtime::raise(kIllegalArgument, "Illegal argument"); }

}  // namespace

void test(std::string_view s) {
  const Head h = readhead(s);
  if (h.sign > 1 || s.size() < static_cast<std::size_t>(3 * (h.f + 2))) illegal();
  // A limb above 999999 is not a number of this form; it would print as seven digits.
  const auto* u = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t whole = whole_limbs(s);
  Limb largest = 0;
  for (std::size_t i = 0; i < whole; ++i) largest = std::max(largest, whole_limb(u, i));
  for (std::size_t i = whole, n = limb_count(s); i < n; ++i)
    largest = std::max(largest, read_limb(s, i));
  if (largest >= kBase) illegal();
}

Num readnum(std::string_view s) {
  const Head h = readhead(s);
  Num a;
  a.neg = h.sign != 0;
  a.f = h.f;
  const std::size_t n = std::max(limb_count(s), static_cast<std::size_t>(h.f + 1));
  a.d.assign(n, 0);
  std::uint64_t carry = 0;
  const auto* u = reinterpret_cast<const unsigned char*>(s.data());
  const std::size_t whole = std::min(whole_limbs(s), n);
  for (std::size_t i = 0; i < whole; ++i) {
    const std::uint64_t v = whole_limb(u, i) + carry;
    if (v < kBase) {  // the checked form: no carry
      a.d[i] = static_cast<Limb>(v);
      carry = 0;
    } else {
      a.d[i] = static_cast<Limb>(v % kBase);
      carry = v / kBase;
    }
  }
  for (std::size_t i = whole; i < n; ++i) {
    const std::uint64_t v = read_limb(s, i) + carry;
    a.d[i] = static_cast<Limb>(v % kBase);
    carry = v / kBase;
  }
  while (carry != 0) {
    a.d.push_back(static_cast<Limb>(carry % kBase));
    carry /= kBase;
  }
  leadzero(a);
  return a;
}

Num arg(std::string_view s) {
  if (!state().nocheck) test(s);
  return readnum(s);
}

std::string code_str(const Num& a) {
  // Every result the module forms has f within the field; this keeps a fault from
  // writing a corrupt head.
  if (a.f > kMaxFracLimbs) illegal();
  std::string s(3 + 3 * a.d.size(), '\0');
  char* p = s.data();
  p[0] = a.neg ? '\1' : '\0';
  p[1] = static_cast<char>(a.f >> 8 & 0xFF);
  p[2] = static_cast<char>(a.f & 0xFF);
  for (const Limb v : a.d) {
    p += 3;
    p[0] = static_cast<char>(v >> 16 & 0xFF);
    p[1] = static_cast<char>(v >> 8 & 0xFF);
    p[2] = static_cast<char>(v & 0xFF);
  }
  return s;
}

Limbs testn(double n) {
  if (!(n > 0) || !std::isfinite(n) || n != std::floor(n))
    runtime::raise(kNotPositiveInteger, "n must be positive integer");
  // n = mantissa * 2^shift exactly, the mantissa below 2^53.
  int exponent = 0;
  const double fraction = std::frexp(n, &exponent);
  int shift_left = exponent > 53 ? exponent - 53 : 0;
  auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, exponent - shift_left));
  Limbs d;
  for (; mantissa != 0; mantissa /= kBase) d.push_back(static_cast<Limb>(mantissa % kBase));
  for (; shift_left > 0; shift_left -= 16) {
    const int k = shift_left < 16 ? shift_left : 16;
    std::uint64_t carry = 0;
    for (Limb& v : d) {
      const std::uint64_t x = (static_cast<std::uint64_t>(v) << k) + carry;
      v = static_cast<Limb>(x % kBase);
      carry = x / kBase;
    }
    for (; carry != 0; carry /= kBase) d.push_back(static_cast<Limb>(carry % kBase));
  }
  return d;
}

}  // namespace hugelib::detail
