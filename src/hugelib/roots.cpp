// Square roots: sqr$ by Newton's iteration from a floating-point start value.

#include <cmath>
#include <cstdint>
#include <string>

#include "hugelib/hugelib.hpp"
#include "hugelib/number.hpp"
#include "runtime/arith.hpp"
#include "runtime/error.hpp"
#include "runtime/number_text.hpp"

namespace hugelib::detail {
namespace {

// The digits of a standard number text placed by a decimal exponent k: the point goes
// after the first digit of the mantissa and moves k places.
std::string place_digits(const std::string& mantissa, std::int64_t k) {
  std::string digits;
  for (char c : mantissa)
    if (c != '.') digits += c;
  if (k >= 0) {
    const auto whole = static_cast<std::size_t>(k + 1);
    if (digits.size() <= whole) return digits + std::string(whole - digits.size(), '0');
    return digits.substr(0, whole) + "." + digits.substr(whole);
  }
  return "." + std::string(static_cast<std::size_t>(-k - 1), '0') + digits;
}

// A text of about six significant digits of the square root of m * 10^e (m the mantissa
// of approx$, 1 <= m < 10).
std::string start_text(double m, std::int64_t e) {
  // Within the range of doubles the whole number goes through one; beyond it (500! is
  // 1.2e1134) the mantissa and an even power of ten are rooted apart.
  if (e > -300 && e < 300) {
    const std::string t =
        runtime::number_text(std::sqrt(m * std::pow(10.0, static_cast<double>(e))));
    const std::size_t at = t.find('e');
    if (at == std::string::npos) return t;
    return place_digits(t.substr(0, at), std::stoll(t.substr(at + 1)));
  }
  const std::int64_t odd = ((e % 2) + 2) % 2;
  const std::string t = runtime::number_text(std::sqrt(m * (odd != 0 ? 10.0 : 1.0)));
  // t is below 10 and has no exponent; "3.16228", "1.", "10." for a mantissa rounded up.
  const std::size_t point = t.find('.');
  const std::int64_t before = point == std::string::npos ? static_cast<std::int64_t>(t.size())
                                                         : static_cast<std::int64_t>(point);
  return place_digits(t, (e - odd) / 2 + before - 1);
}

}  // namespace

Num sqr(const Num& a) {
  if (a.neg && !iszero(a)) runtime::raise(kSqrOfNegative, "Squareroot of a negative number");
  if (iszero(a)) return Num{};
  // 1. The start value from the mantissa and exponent of approx$.
  const std::string approx = approx_s(code_str(a));
  const std::size_t at = approx.find('e');
  double mantissa = 0;
  runtime::try_strict_number(approx.substr(0, at), mantissa);
  Num g = in(start_text(mantissa, std::stoll(approx.substr(at + 1))));
  // 2. Newton's step, rounded at every operation, until it repeats byte for byte.
  NoCheck quiet;
  for (;;) {
    Num old = g;
    g = quot2(sum(quot(a, g), g), std::uint64_t{2});
    if (g == old) return g;
  }
}

}  // namespace hugelib::detail
