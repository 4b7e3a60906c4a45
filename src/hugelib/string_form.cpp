// The string form: packing, unpacking and the argument checks.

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

void writehead(std::string& s, bool negative, std::int64_t f) {
  s.push_back(negative ? '\1' : '\0');
  s.push_back(static_cast<char>(f >> 8 & 0xFF));
  s.push_back(static_cast<char>(f & 0xFF));
}

// Limb i: the 24 bits from bt(i); bytes beyond the end read 0.
Limb read_limb(std::string_view s, std::size_t i) {
  const std::size_t at = (bt(i) - 1) / 8;
  return static_cast<Limb>(byte_at(s, at) << 16 | byte_at(s, at + 1) << 8 | byte_at(s, at + 2));
}

std::size_t limb_count(std::string_view s) { return s.size() <= 3 ? 0 : (s.size() - 1) / 3; }

[[noreturn]] void illegal() { runtime::raise(kIllegalArgument, "Illegal argument"); }

}  // namespace

void test(std::string_view s) {
  const Head h = readhead(s);
  if (h.sign > 1 || s.size() < static_cast<std::size_t>(3 * (h.f + 2))) illegal();
  // A limb above 999999 is not a number of this form; it would print as seven digits.
  for (std::size_t i = 0, n = limb_count(s); i < n; ++i)
    if (read_limb(s, i) >= kBase) illegal();
}

Num readnum(std::string_view s) {
  const Head h = readhead(s);
  Num a;
  a.neg = h.sign != 0;
  a.f = h.f;
  const std::size_t n = std::max(limb_count(s), static_cast<std::size_t>(h.f + 1));
  a.d.assign(n, 0);
  std::uint64_t carry = 0;
  for (std::size_t i = 0; i < n; ++i) {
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
  std::string s;
  s.reserve(3 + 3 * a.d.size());
  writehead(s, a.neg, a.f);
  for (Limb v : a.d) {
    s.push_back(static_cast<char>(v >> 16 & 0xFF));
    s.push_back(static_cast<char>(v >> 8 & 0xFF));
    s.push_back(static_cast<char>(v & 0xFF));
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
