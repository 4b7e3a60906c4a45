// Texts: in$, out$, approx$, and the limbs as a numeric array.

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

#include "hugelib/hugelib.hpp"
#include "hugelib/number.hpp"
#include "runtime/number_text.hpp"

namespace hugelib {
namespace detail {
namespace {

[[noreturn]] void not_a_number() { runtime::raise(kNotANumber, "String is not a number"); }

void dig_test(std::string_view s) {
  if (!std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; })) not_a_number();
}

// Expects at most six characters already checked by dig_test, so the result stays below 10^6, one
// limb.
Limb group_value(std::string_view digits) {
  Limb v = 0;
  for (char c : digits) v = v * 10 + static_cast<Limb>(c - '0');
  return v;
}

// Six digits with leading zeros.
std::string formnum(Limb v) {
  std::string s(6, '0');
  for (std::size_t i = 6; i-- > 0; v /= 10) s[i] = static_cast<char>('0' + v % 10);
  return s;
}

}  // namespace

// Limbs are stored lowest first, with the a.f fractional ones before the whole ones: "-1.5" gives
// d = {500000, 1}, f = 1 and neg set.
Num in(std::string_view text) {
  Num a;
  if (!text.empty() && text.front() == '-') {
    a.neg = true;
    text.remove_prefix(1);
  }
  if (text.empty() || text == ".") not_a_number();
  std::string_view whole = text, fraction;
  if (const std::size_t point = text.find('.'); point != std::string_view::npos) {
    whole = text.substr(0, point);
    fraction = text.substr(point + 1);
    if (whole.empty()) whole = "0";
  }
  dig_test(whole);
  dig_test(fraction);  // a second point is no digit
  // Rounded up to whole limbs, so seven decimals take two; the limit is tested before any limb is
  // stored.
  const std::size_t groups = (fraction.size() + 5) / 6;
  if (static_cast<std::int64_t>(groups) > kMaxFracLimbs) not_a_number();
  a.f = static_cast<std::int64_t>(groups);
  a.d.clear();
  std::string padded(fraction);
  // Zeros go on the right because the fraction is aligned at the point: "5" means 500000
  // millionths.
  padded.resize(groups * 6, '0');
  for (std::size_t g = groups; g-- > 0;)
    a.d.push_back(group_value(std::string_view(padded).substr(g * 6, 6)));
  // The whole part is grouped from its right end, so only the top group may be shorter than six
  // digits: "1234567" gives 234567, then 1.
  for (std::size_t end = whole.size(); end > 0; end = end > 6 ? end - 6 : 0) {
    const std::size_t start = end > 6 ? end - 6 : 0;
    a.d.push_back(group_value(whole.substr(start, end - start)));
  }
  leadzero(a);
  // "-0" loses its sign here.
  if (is_zero(a)) a.neg = false;
  return a;
}

}  // namespace detail

using namespace detail;

std::string in_s(std::string_view text) { return code_str(in(text)); }

std::string out_s(std::string_view x) {
  const Num a = arg(x);
  std::string s = a.neg ? "-" : "";
  const auto f = static_cast<std::size_t>(a.f);
  // Only the top limb is printed without padding; every lower one needs its six digits, or {5, 1}
  // would read 15 instead of 1000005.
  s += std::to_string(a.d.back());
  for (std::size_t i = a.d.size() - 1; i-- > f;) s += formnum(a.d[i]);
  if (f > 0) {
    s += '.';
    for (std::size_t i = f; i-- > 0;) s += formnum(a.d[i]);
  }
  return s;
}

std::string approx_s(std::string_view a_s) {
  const Num a = arg(a_s);
  const Approx ap = approx0(a);
  std::int64_t k = 0;
  for (std::int64_t m = ap.m; m >= 10; m /= 10) ++k;
  // x = m / 10^k to 6 places, half up, as a whole number of millionths.
  auto to_places = [](std::int64_t m, std::int64_t digits_below) {
    // No digits to drop, so scale up instead; with p = 1 below, p / 2 would be 0 and every value
    // would round up.
    if (digits_below <= 0) {
      for (std::int64_t i = 0; i < -digits_below; ++i) m *= 10;
      return m;
    }
    std::int64_t p = 1;
    for (std::int64_t i = 0; i < digits_below; ++i) p *= 10;
    return m / p + (m % p >= p / 2 ? 1 : 0);
  };
  std::int64_t x = to_places(ap.m, k - 6);
  // For m = 99999995, k is 7 and x becomes 10000000; dropping a digit gives 1000000 and k = 8,
  // hence mantissa 1.
  if (x >= 10000000) {  // rounding carried over to 10
    x = to_places(x, 1);
    ++k;
  }
  std::string s = a.neg && ap.m != 0 ? "-" : "";
  s += runtime::number_text(static_cast<double>(x) / 1e6);
  s += 'e';
  s += runtime::number_text(static_cast<double>(6 * ap.e + k));
  return s;
}

// Element 0 gets the lowest limb; limbs above n are dropped, and sign and point position are not
// passed on.
void to_list(std::string_view a_s, int n, runtime::NumArray& list) {
  const Num a = arg(a_s);
  if (list.rows() != runtime::Bounds{0, n}) list.redim(runtime::Bounds{0, n});
  for (int i = 0; i <= n; ++i) {
    const auto at = static_cast<std::size_t>(i);
    list(i) = at < a.d.size() ? a.d[at] : 0;
  }
}

}  // namespace hugelib
