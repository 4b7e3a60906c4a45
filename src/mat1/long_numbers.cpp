// Long decimal numbers: their display in digit groups, their entry into a field, and the
// factorial of a huge number.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "hugelib/hugelib.hpp"
#include "input/field_display.hpp"
#include "input/value_entry.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "mat1/mat1.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/arith.hpp"
#include "runtime/error.hpp"

namespace mat1 {
namespace {

namespace key = platform::key;

// Characters of a text longer than this are shown as a mantissa and a power of ten, or
// cut after the decimals that fit.
constexpr std::size_t kLongest = 48;
// The mantissa of the power-of-ten form: one digit, the point and 37 decimals.
constexpr std::size_t kMantissa = 39;
// The power of ten behind the mantissa; "\xF9" is the dot operator of code page 437.
// clang-format off
constexpr std::string_view kExponentImage = " \xF9" "10^<###";
// clang-format on

// Rounds the digit text s (digits and at most one point) half up to its first `keep`
// characters. A carry out of the first digit puts a "1" in front.
std::string rounded(std::string s, std::size_t keep) {
  if (s.size() <= keep) return s;
  const bool up = s[keep] >= '5' && s[keep] <= '9';
  s.resize(keep);
  if (!up) return s;
  for (std::size_t i = s.size(); i-- > 0;) {
    if (s[i] == '.') continue;
    if (s[i] != '9') {
      ++s[i];
      return s;
    }
    s[i] = '0';
  }
  return "1" + s;
}

// Digits in groups of three, counted from the point in both directions.
std::string grouped(const std::string& s) {
  const std::size_t point = s.find('.');
  const std::string whole = s.substr(0, point);
  std::string out;
  for (std::size_t i = 0; i < whole.size(); ++i) {
    if (i > 0 && (whole.size() - i) % 3 == 0) out += ' ';
    out += whole[i];
  }
  if (point == std::string::npos) return out;
  out += '.';
  const std::string fraction = s.substr(point + 1);
  for (std::size_t i = 0; i < fraction.size(); ++i) {
    if (i > 0 && i % 3 == 0) out += ' ';
    out += fraction[i];
  }
  return out;
}

constexpr std::string_view kEndingCharacters = "*+-/^!aceflpstvwx";
constexpr int kEndingKeys[] = {key::enter, key::f2, key::up, key::down, key::ctrl_x, key::ctrl_y};

bool ends_long_entry(int k) {
  if (k > 0 && k < 256 && kEndingCharacters.find(static_cast<char>(k)) != std::string_view::npos)
    return true;
  return std::ranges::find(kEndingKeys, k) != std::end(kEndingKeys);
}

void poll_keyboard() {
  if (platform::pc().key_waiting()) iolib::getkey();
}

}  // namespace

std::string long_s(std::string_view t) {
  // 1. Sign, leading zeros, a "0" before a leading point.
  std::string s(t);
  const bool negative = !s.empty() && s.front() == '-';
  if (negative) s.erase(0, 1);
  s.erase(0, std::min(s.find_first_not_of('0'), s.size()));
  if (s.empty() || s.front() == '.') s.insert(0, "0");

  // 2. A long text: the power-of-ten form when the point stands too far right, then the
  // digits that fit, rounded at the first one left out.
  std::string exponent;
  if (s.size() > kLongest) {
    std::size_t keep = kLongest;
    const std::size_t point = s.find('.');
    if (point == std::string::npos || point + 1 >= kLongest) {
      std::string digits = s;
      if (point != std::string::npos) digits.erase(point, 1);
      int e = static_cast<int>(point == std::string::npos ? s.size() : point) - 1;
      keep = kMantissa;
      std::string m = rounded(digits.substr(0, 1) + "." + digits.substr(1), keep);
      if (m.size() > keep) {  // 9.99... rounded to 10.00...: one more power of ten
        m = "1." + m.substr(3, keep - 2);
        ++e;
      }
      s = m;
      exponent = iolib::using_s(kExponentImage, {std::to_string(e)});
      exponent.erase(exponent.find_last_not_of(' ') + 1);
    } else {
      s = rounded(s, keep);
      s.resize(std::min(s.size(), keep));  // a carry that added a digit in front
    }
  }

  // 3. Trailing zeros after the point go; the point stays.
  if (s.find('.') != std::string::npos) s.erase(s.find_last_not_of('0') + 1);

  // 4. Sign, digit groups and exponent.
  return (negative ? "-" : "") + grouped(s) + exponent;
}

int getlong(int row, int column, std::string_view prompt, std::string& text) {
  // 1. The field width; Num Lock and Caps Lock off.
  const auto width = static_cast<std::size_t>(input::field_length(prompt));
  iolib::num_lock(0);
  iolib::caps_lock(0);
  int first_key = 0;
  std::string none;
  int k = 0;
  // 2. Keys until one ends the entry.
  for (;;) {
    input::show(row, column, prompt, long_s(text), "i");
    platform::pc().video.show_cursor(false);
    k = iolib::getkey();
    if (ends_long_entry(k)) break;
    if (k == key::backspace) {
      if (!text.empty()) text.pop_back();
    } else if (k == key::del) {
      text = "0";
    } else if (k >= '0' && k <= '9') {
      iolib::testflag(first_key, text, none);
      text.push_back(static_cast<char>(k));
      if (text.size() > width) text.resize(width);
    } else if (k == '.') {
      iolib::testflag(first_key, text, none);
      if (text.find('.') == std::string::npos) text.push_back('.');
    }
  }
  // 3. Zeros only after the point: the point and the zeros go. An emptied text is 0.
  if (const std::size_t point = text.find('.');
      point != std::string::npos && text.find_first_not_of('0', point + 1) == std::string::npos)
    text.resize(point);
  if (text.empty() || text == "-") text = "0";
  // 4. The field shown plainly as a long number.
  input::show(row, column, prompt, long_s(text), "n");
  return k;
}

std::string fak_s(std::string_view n) {
  // 1. Whole numbers from 0 to 500 only.
  if (hugelib::isgreater(n, hugelib::in_s("500"))) runtime::raise(runtime::kOverflow, "");
  if (hugelib::sign(n) < 0 || !hugelib::isequal(hugelib::int_s(n), n))
    runtime::raise(hugelib::kNotPositiveInteger, "n must be positive integer");
  const auto m =
      static_cast<std::uint64_t>(runtime::lenient_number(hugelib::out_s(hugelib::int_s(n))));

  // 2-3. Limbs of five decimal digits, lowest first, multiplied by m, m - 1, ..., 2.
  constexpr std::uint64_t kBase = 100000;
  std::vector<std::uint64_t> limbs{1};
  for (std::uint64_t k = m; k >= 2; --k) {
    std::uint64_t carry = 0;
    for (std::uint64_t& limb : limbs) {
      const std::uint64_t p = limb * k + carry;
      limb = p % kBase;
      carry = p / kBase;
    }
    for (; carry > 0; carry /= kBase) limbs.push_back(carry % kBase);
    poll_keyboard();
  }

  // 4. Five digits a limb, the highest without its leading zeros.
  std::string digits = std::to_string(limbs.back());
  for (std::size_t i = limbs.size() - 1; i-- > 0;) {
    const std::string five = std::to_string(limbs[i]);
    digits += std::string(5 - five.size(), '0') + five;
  }
  return hugelib::in_s(digits);
}

}  // namespace mat1
