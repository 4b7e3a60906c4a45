// Entry of natural numbers, integers and reals into a field.

#include <cmath>
#include <numbers>
#include <string>

#include "input/entry_keys.hpp"
#include "input/field_display.hpp"
#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/keys.hpp"
#include "runtime/arith.hpp"
#include "runtime/number_text.hpp"

namespace input {
namespace {

namespace key = platform::key;

// Declared from the narrowest to the widest, because action compares kinds with >=; another order
// would give keys to the wrong kinds.
enum class Kind { natural, integer, real };

enum class Act { ignore, end, digit, backspace, clear, sign, point, pi };

// The range test comes before the cast, which would cut a larger key code to a char: 344 would
// pass as "X" (88).
bool in_set(std::string_view set, int k) {
  return k > 0 && k < 256 && set.find(static_cast<char>(k)) != std::string_view::npos;
}

// A key acts so from the kind `from` on (natural < integer < real).
struct KeyRule {
  int key;
  Act act;
  Kind from;
};
constexpr KeyRule kKeyRules[] = {
    {key::backspace, Act::backspace, Kind::natural},
    {key::ctrl_y, Act::clear, Kind::natural},
    {key::del, Act::clear, Kind::natural},
    {'-', Act::sign, Kind::integer},
    {',', Act::point, Kind::real},
    {'.', Act::point, Kind::real},
    {'P', Act::pi, Kind::real},
    {'p', Act::pi, Kind::real},
};

// The operators and function letters of the calculators.
constexpr std::string_view kOperatorKeys = " *+-/^XxVv";
// Without "p", so that it still types pi in operator mode; upper-case "V" and "X" end a real
// through kOperatorKeys.
constexpr std::string_view kRealOperatorKeys = " *+-/^aceklstvwx";

// The ending tests come before the rules, so in operator mode "-" never reaches its sign rule.
Act action(int k, Kind kind, bool operator_mode) {
  if (operator_mode && kind == Kind::real && in_set(kRealOperatorKeys, k)) return Act::end;
  if (detail::ends_number_entry(k) || (operator_mode && in_set(kOperatorKeys, k))) return Act::end;
  if (k >= '0' && k <= '9') return Act::digit;
  for (const KeyRule& r : kKeyRules)
    if (r.key == k && kind >= r.from) return r.act;
  return Act::ignore;
}

// The shown text of a value, split into sign and digits.
void start_text(double value, Kind kind, std::string& sign, std::string& digits) {
  switch (kind) {
    case Kind::natural: digits = iolib::xstr_s(value); break;
    case Kind::integer:
      digits = iolib::xstr_s(value);
      if (!digits.empty() && digits.front() == '-') {
        sign = "-";
        digits.erase(0, 1);
      }
      break;
    case Kind::real:
      if (value < 0) sign = "-";
      // Formatted without the sign, so that a leading point stands at the front: -0.5 written as
      // ".5" becomes sign "-" and digits "0.5".
      digits = runtime::number_text(std::fabs(value));
      if (!digits.empty() && digits.front() == '.') digits.insert(0, "0");
      break;
  }
}

// value is written only when the entry ends, so an error that leaves through getkey keeps the
// caller's number.
int number_entry(int row, int column, std::string_view prompt, double& value, std::string_view cls,
                 Kind kind) {
  const bool operator_mode = cls.find("op") != std::string_view::npos;
  const auto length = static_cast<std::size_t>(field_length(prompt));
  std::string sign;
  std::string digits;
  start_text(value, kind, sign, digits);
  if (digits.empty()) digits = "0";
  // Taken after an empty text became "0". The comparison is by text, not by keys typed: 12 changed
  // to 13 and back to 12 also keeps the exact value.
  const std::string unchanged = sign + digits;
  int first_key = 0;
  for (;;) {
    // Backspace and clear can leave no digits; the "0" put back here is what lets Backspace call
    // pop_back without a test.
    if (digits.empty()) digits = "0";
    show(row, column, prompt, sign + digits, "i");
    const int k = iolib::getkey();
    switch (action(k, kind, operator_mode)) {
      case Act::end: {
        // A text as it was shown keeps the value: the text of a long or huge number is
        // rounded or a row of "*", and reading it back would change the value.
        const std::string shown = sign + digits;
        double typed = 0;
        // A text that does not convert leaves value as it was. A negative zero from "-0" compares
        // equal to 0 and is stored as plain 0.0.
        if (shown != unchanged && runtime::try_lenient_number(shown, typed) == 0)
          value = typed == 0 ? 0.0 : typed;
        show(row, column, prompt, iolib::xstr_s(value), cls);
        return k;
      }
      case Act::digit:
        iolib::testflag(first_key, digits, sign);
        // A lone "0" is only a placeholder: 0 then 5 gives "5", while "0." keeps its zero and goes
        // on to "0.5".
        if (digits == "0") digits.clear();
        digits.push_back(static_cast<char>(k));
        // The limit does not count the sign. With length 0 each digit is cut away again and the
        // field goes back to "0".
        if (digits.size() > length) digits.resize(length);
        break;
      case Act::backspace:
        // The sign goes one step after the last digit: "-5" becomes "-0", and the next Backspace
        // makes it "0".
        if (digits == "0") sign.clear();
        digits.pop_back();
        break;
      case Act::clear:
        digits.clear();
        sign.clear();
        break;
      case Act::sign:
        iolib::testflag(first_key, digits, sign);
        sign = sign.empty() ? "-" : "";
        break;
      case Act::point:
        iolib::testflag(first_key, digits, sign);
        // Comma and point are both stored as ".", so this one search drops a second of either.
        if (digits.find('.') == std::string::npos) digits.push_back('.');
        break;
      case Act::pi:
        digits = runtime::number_text(std::numbers::pi);
        sign.clear();
        break;
      case Act::ignore: break;
    }
  }
}

}  // namespace

// For "A (>########" the first mark is at 3 and the last "#" at 11, which gives 8; a bare "###"
// gives only 2.
int field_length(std::string_view prompt) {
  const std::size_t a = prompt.find_first_of("<>#");
  const std::size_t b = prompt.find_last_of('#');
  if (a == std::string_view::npos || b == std::string_view::npos || b < a) return 0;
  return static_cast<int>(b - a);
}

int getnat(int row, int column, std::string_view prompt, double& value, std::string_view cls) {
  return number_entry(row, column, prompt, value, cls, Kind::natural);
}

int getint(int row, int column, std::string_view prompt, double& value, std::string_view cls) {
  return number_entry(row, column, prompt, value, cls, Kind::integer);
}

int getreal(int row, int column, std::string_view prompt, double& value, std::string_view cls) {
  return number_entry(row, column, prompt, value, cls, Kind::real);
}

}  // namespace input
