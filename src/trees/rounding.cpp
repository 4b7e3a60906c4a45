#include "trees/rounding.hpp"

#include <array>
#include <charconv>
#include <cstdlib>

namespace trees::detail {

// The general rounding on a digit buffer, so that no string is allocated.
double round10_exact(double v) noexcept {
  std::array<char, 40> text{};
  const auto written =
      std::to_chars(text.data(), text.data() + text.size(), v, std::chars_format::scientific);
  // text: [-]d[.ddd]e±xx -> digits d1 d2 ... and v = 0.d1d2... · 10^exponent
  std::array<char, 40> digits{};
  int count = 0;
  const char* p = text.data();
  const bool negative = *p == '-';
  if (negative) ++p;
  for (; *p != 'e'; ++p) {
    if (*p != '.') digits[static_cast<std::size_t>(count++)] = *p;
  }
  int exponent = 0;
  ++p;
  if (*p == '+') ++p;
  std::from_chars(p, written.ptr, exponent);
  exponent += 1;

  const int keep = exponent + 10;
  if (keep >= count) return v;
  if (keep < 0) return 0;
  const bool up = digits[static_cast<std::size_t>(keep)] >= '5';
  count = keep;
  if (up) {
    int i = count;
    while (i > 0 && digits[static_cast<std::size_t>(i - 1)] == '9')
      digits[static_cast<std::size_t>(--i)] = '0';
    if (i == 0) {
      // A carry out of the first digit: 0.99..95 becomes 1 one place higher.
      digits[0] = '1';
      count = 1;
      ++exponent;
    } else {
      ++digits[static_cast<std::size_t>(i - 1)];
    }
  }
  if (count == 0) return 0;
  // Read back as the whole number d1...dcount times 10^(exponent - count).
  std::array<char, 64> back{};
  char* q = back.data();
  if (negative) *q++ = '-';
  for (int i = 0; i < count; ++i) *q++ = digits[static_cast<std::size_t>(i)];
  *q++ = 'e';
  q = std::to_chars(q, back.data() + back.size(), exponent - count).ptr;
  double r = 0;
  std::from_chars(back.data(), q, r);
  return r;
}

}  // namespace trees::detail
