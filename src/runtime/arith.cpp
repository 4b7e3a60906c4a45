#include "runtime/arith.hpp"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace runtime {
namespace {

bool is_digit(char c) { return c >= '0' && c <= '9'; }

// The longest leading part of a text that matches the number grammar of the header.
struct Scan {
  std::size_t length = 0;  // 0: no number at all
  bool negative = false;
  // The decimal magnitude of the mantissa's leading non-zero digit plus the exponent,
  // saturated: a number of that size lies in [10^(order-1), 10^order). Only used to tell
  // an overflow from an underflow, so saturating far outside the double range is harmless.
  long order = 0;
  bool zero = true;  // every mantissa digit is 0
};

Scan scan_number(std::string_view s) {
  constexpr long kSaturate = 100000;
  Scan r;
  std::size_t i = 0;
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) {
    r.negative = s[i] == '-';
    ++i;
  }
  std::size_t digits = 0;
  long int_digits = 0;     // significant digits before the point
  long leading_zeros = 0;  // zeros after the point before the first non-zero digit
  for (; i < s.size() && is_digit(s[i]); ++i, ++digits) {
    if (s[i] != '0') r.zero = false;
    if (!r.zero && int_digits < kSaturate) ++int_digits;
  }
  if (i < s.size() && s[i] == '.') {
    ++i;
    for (; i < s.size() && is_digit(s[i]); ++i, ++digits) {
      if (r.zero && s[i] == '0') {
        if (int_digits == 0 && leading_zeros < kSaturate) ++leading_zeros;
      } else {
        r.zero = false;
      }
    }
  }
  if (digits == 0) return Scan{};
  r.length = i;
  r.order = int_digits > 0 ? int_digits : -leading_zeros;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    std::size_t j = i + 1;
    bool exp_negative = false;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) {
      exp_negative = s[j] == '-';
      ++j;
    }
    long exponent = 0;
    std::size_t exp_digits = 0;
    for (; j < s.size() && is_digit(s[j]); ++j, ++exp_digits) {
      if (exponent < kSaturate) exponent = exponent * 10 + (s[j] - '0');
    }
    if (exp_digits > 0) {
      r.length = j;
      r.order += exp_negative ? -exponent : exponent;
    }
  }
  return r;
}

// Pre: `number` matches the grammar in full (scan.length == number.size()).
int convert(std::string_view number, const Scan& scan, double& out) noexcept {
  if (scan.zero) {
    out = 0;
    return 0;
  }
  if (!number.empty() && number.front() == '+') number.remove_prefix(1);
  double v = 0;
  const auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), v);
  if (ec == std::errc::result_out_of_range) {
    if (scan.order > 0) return kOverflow;
    out = 0;
    return 0;
  }
  if (ec != std::errc() || end != number.data() + number.size() || !std::isfinite(v)) {
    return kOverflow;
  }
  out = v;
  return 0;
}

}  // namespace

std::string_view trim_blanks(std::string_view s) {
  while (!s.empty() && s.front() == ' ') s.remove_prefix(1);
  while (!s.empty() && s.back() == ' ') s.remove_suffix(1);
  return s;
}

int try_strict_number(std::string_view text, double& out) noexcept {
  const Scan scan = scan_number(text);
  if (scan.length == 0 || scan.length != text.size()) return kImproperNumberText;
  return convert(text, scan, out);
}

double strict_number(std::string_view text) {
  double r = 0;
  if (const int error = try_strict_number(text, r); error != 0) raise(error);
  return r;
}

int try_lenient_number(std::string_view text, double& out) noexcept {
  text = trim_blanks(text);
  const Scan scan = scan_number(text);
  if (scan.length == 0) {
    out = 0;
    return 0;
  }
  return convert(text.substr(0, scan.length), scan, out);
}

double lenient_number(std::string_view text) {
  double r = 0;
  if (const int error = try_lenient_number(text, r); error != 0) raise(error);
  return r;
}

}  // namespace runtime
