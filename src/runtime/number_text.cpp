/*
 * Rounds doubles and turns them into text by way of a decimal digit string. to_decimal takes the
 * digits from std::to_chars, keep_digits rounds them as characters, and append_positive_text or
 * to_double turns the result into text or back into a double. Whole numbers below kWholeLimit skip
 * the Decimal.
 */
#include "runtime/number_text.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <string_view>

namespace runtime {
namespace {

constexpr int kSignificant = 6;
constexpr int kMaxPlacesBelowOne = 6;
constexpr double kWholeLimit = 1e12;  // whole numbers below it are written in full

void strip_trailing_zeros(Decimal& d) {
  while (!d.digits.empty() && d.digits.back() == '0') d.digits.pop_back();
  // Resets sign and exponent too, so that zero has one form for the defaulted ==: -0.004 to two
  // places becomes plain zero.
  if (d.digits.empty()) d = Decimal{};
}

// Keeps the first `keep` digits, rounding half away from zero on the next one.
Decimal keep_digits(Decimal d, int keep) {
  if (keep >= static_cast<int>(d.digits.size())) return d;
  // The first dropped place is then a zero before the first digit: 5 to hundreds has keep -1. With
  // keep 0 the first digit still decides, so 50 to hundreds gives 100.
  if (keep < 0) return Decimal{};
  const bool up = d.digits[static_cast<std::size_t>(keep)] >= '5';
  d.digits.resize(static_cast<std::size_t>(keep));
  if (up) {
    // Carry from the right; a carry out of the first digit gives "1" one place higher.
    std::size_t i = d.digits.size();
    while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
    // 9.996 to two places keeps 999, which turned into 000; the 1 and the raised exponent make it
    // 0.1 * 10^2 = 10.
    if (i == 0) {
      d.digits.insert(d.digits.begin(), '1');
      ++d.exponent;
    } else {
      ++d.digits[i - 1];
    }
  }
  strip_trailing_zeros(d);
  return d;
}

std::string whole_digits(double x) {
  std::array<char, 32> buf{};
  const auto r = std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::fixed, 0);
  return std::string(buf.data(), r.ptr);
}

// Built by appending: GCC 12 warns falsely (-Wrestrict) on "literal" + std::string at -O3.
void append_positive_text(std::string& out, double x) {
  if (x == std::floor(x) && x < kWholeLimit) {
    out += whole_digits(x);
    return;
  }
  // The layout follows the exponent after rounding, which a carry may have raised: 999999.7
  // becomes digit 1 with exponent 7 and is written 1.e+6.
  const Decimal d = round_significant(to_decimal(x), kSignificant);
  const std::string_view g = d.digits;
  const int e = d.exponent;
  const int count = static_cast<int>(g.size());
  if (e >= 0 && e <= kSignificant) {
    const auto before = static_cast<std::size_t>(std::min(e, count));
    out.append(g.substr(0, before));
    out.append(static_cast<std::size_t>(e) - before, '0');
    out.push_back('.');
    out.append(g.substr(before));
    return;
  }
  // count - e is the number of places needed: 0.0000123 has 3 digits and exponent -4, needs 7 and
  // becomes 1.23e-5.
  if (e < 0 && count - e <= kMaxPlacesBelowOne) {
    out.push_back('.');
    out.append(static_cast<std::size_t>(-e), '0');
    out.append(g);
    return;
  }
  const int exponent = e - 1;
  out.append(g.substr(0, 1));
  out.push_back('.');
  out.append(g.substr(1));
  out.append(exponent >= 0 ? "e+" : "e");
  out.append(std::to_string(exponent));
}

}  // namespace

Decimal to_decimal(double x) {
  if (x == 0) return Decimal{};
  std::array<char, 40> buf{};
  const auto r =
      std::to_chars(buf.data(), buf.data() + buf.size(), x, std::chars_format::scientific);
  const std::string_view s(buf.data(), static_cast<std::size_t>(r.ptr - buf.data()));
  Decimal d;
  std::size_t i = 0;
  if (s[i] == '-') {
    d.negative = true;
    ++i;
  }
  const std::size_t e_at = s.find('e');
  for (; i < e_at; ++i) {
    if (s[i] != '.') d.digits.push_back(s[i]);
  }
  int exponent = 0;
  // std::from_chars accepts a minus sign but no plus, so a plus is stepped over.
  std::from_chars(s.data() + e_at + (s[e_at + 1] == '+' ? 2 : 1), s.data() + s.size(), exponent);
  // The point moves from behind the first digit to before it: 250 is 2.5e+02 and gets exponent 3.
  d.exponent = exponent + 1;
  strip_trailing_zeros(d);
  return d;
}

Decimal round_significant(Decimal d, int significant) {
  return keep_digits(std::move(d), significant);
}

Decimal round_places(Decimal d, int places) {
  const int keep = d.exponent + places;
  return keep_digits(std::move(d), keep);
}

double round_to(double x, int places) {
  // to_decimal looks for an exponent, which the texts of infinities and NaN lack.
  if (!std::isfinite(x)) return x;
  return to_double(round_places(to_decimal(x), places));
}

double to_double(const Decimal& d) {
  if (d.digits.empty()) return 0;
  std::string text(d.negative ? "-." : ".");
  text.append(d.digits);
  text.push_back('e');
  text.append(std::to_string(d.exponent));
  double v = 0;
  const auto r = std::from_chars(text.data(), text.data() + text.size(), v);
  // v is left unchanged on this error, so the exponent's sign tells overflow from underflow.
  if (r.ec == std::errc::result_out_of_range) {
    const double huge = d.exponent > 0 ? HUGE_VAL : 0.0;
    return d.negative ? -huge : huge;
  }
  return v;
}

std::string number_text(double x) {
  if (std::isnan(x)) return "nan";
  if (x == 0) return "0";
  std::string out;
  if (x < 0) out.push_back('-');
  if (std::isinf(x)) {
    out.append("inf");
  } else {
    append_positive_text(out, std::fabs(x));
  }
  return out;
}

std::string printed_number(double x) {
  std::string out;
  if (!(x < 0)) out.push_back(' ');
  out.append(number_text(x));
  out.push_back(' ');
  return out;
}

}  // namespace runtime
