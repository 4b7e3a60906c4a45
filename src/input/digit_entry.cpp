// Entry of a number as the digit text of a positional system.

#include <algorithm>
#include <cstdint>
#include <string>

#include "input/field_display.hpp"
#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "platform/keys.hpp"

namespace input {
namespace {

namespace key = platform::key;

constexpr std::string_view kDigits = "0123456789ABCDEF";

// Ctrl B switches the calculator's base; the others are its operators and movements.
constexpr int kEndingKeys[] = {key::ctrl_b, key::enter, key::ctrl_x, key::up, key::down,
                               key::f2,     '*',        '+',         '-',     '/',
                               '^',         'V',        'X'};

// The fewest digits of the base that reach 10^12: 40 in base 2, 12 in base 10. Counted
// in whole numbers, as a quotient of logarithms lands on either side of 12 for base 10.
std::size_t most_digits(int base) {
  constexpr std::uint64_t kReach = 1'000'000'000'000;
  std::size_t n = 0;
  for (std::uint64_t p = 1; p < kReach; p *= static_cast<std::uint64_t>(base)) ++n;
  return n;
}

int upper(int k) { return k >= 'a' && k <= 'z' ? k - 'a' + 'A' : k; }

}  // namespace

int getpad(int row, int column, std::string_view prompt, std::string& digits, int base) {
  base = std::clamp(base, 2, 16);
  const std::string_view allowed = kDigits.substr(0, static_cast<std::size_t>(base));
  const std::size_t most = most_digits(base);
  int first_key = 0;
  std::string no_sign;
  for (;;) {
    const std::size_t lead = digits.find_first_not_of('0');
    if (lead != std::string::npos) digits.erase(0, lead);  // zeros only stay as they are
    show(row, column, prompt, digits, "i");
    const int k = iolib::getkey();
    if (std::ranges::find(kEndingKeys, k) != std::end(kEndingKeys)) {
      show(row, column, prompt, digits, "n");
      return k;
    }
    const int c = upper(k);
    if (c < 256 && allowed.find(static_cast<char>(c)) != std::string_view::npos) {
      // The first digit replaces the text even when the text is full.
      iolib::testflag(first_key, digits, no_sign);
      if (digits.size() < most) digits.push_back(static_cast<char>(c));
    } else if (k == key::backspace) {
      if (!digits.empty()) digits.pop_back();
    } else if (k == key::ctrl_y || k == key::del) {
      digits = "0";
    }
  }
}

}  // namespace input
