// Formulas of the worked steps with the numbers put in.

#include "geo1/step_text.hpp"

#include <cctype>
#include <cmath>

#include "iolib/number_format.hpp"
#include "platform/cp437.hpp"
#include "runtime/number_text.hpp"

namespace geo1::detail {
namespace {

// Named separately because isalpha does not count these bytes as letters in the standard "C"
// locale.
constexpr unsigned char kAlpha = 0xE0, kBeta = 0xE1;  // α and ß in code page 437

bool name_start(char ch) {
  // isalpha is undefined for negative values, which bytes from 0x80 up have where char is signed.
  const auto c = static_cast<unsigned char>(ch);
  return std::isalpha(c) != 0 || c == '_' || c == kAlpha || c == kBeta;
}
// Digits count only after the first character, so the 2 in "c / 2" is no name.
bool name_part(char ch) {
  return name_start(ch) || std::isdigit(static_cast<unsigned char>(ch)) != 0;
}

}  // namespace

std::string step_number(double v) { return iolib::xstr_s(runtime::round_to(v, 4)); }

std::string step_equals(double v) {
  // The rounding absorbs the noise of binary fractions (2.4000000000000004 is 2.4).
  const double shown = runtime::round_to(v, 4);
  // The tolerance is relative above 1 and absolute below. 1.8 passes; 36.8698976 shown as 36.8699
  // is off by about 2.4e-6 and gets "≈".
  return std::fabs(shown - v) <= 1e-9 * std::fmax(1.0, std::fabs(v)) ? " = " : " \xF7 ";
}

// One pass from left to right, in which inserted values are not scanned again: "a² / c" becomes
// "3² / 5". It works byte by byte and so needs code page 437 text.
std::string put_in(std::string_view formula,
                   const std::function<std::optional<std::string>(std::string_view)>& value_of) {
  std::string out;
  std::size_t i = 0;
  while (i < formula.size()) {
    if (!name_start(formula[i])) {
      out += formula[i++];
      continue;
    }
    std::size_t end = i + 1;
    while (end < formula.size() && name_part(formula[end])) ++end;
    const std::string_view name = formula.substr(i, end - i);
    const std::optional<std::string> value = value_of(name);
    out += value ? *value : std::string(name);
    i = end;
  }
  return out;
}

void push_formula(std::vector<std::string>& lines, const std::string& left,
                  const std::string& right) {
  constexpr std::size_t kColumns = 73;  // of the steps page
  if (left.size() + 1 + right.size() <= kColumns) {
    lines.push_back(left + " " + right);
    return;
  }
  lines.push_back(left);
  const std::size_t equals = left.find(" = ");
  // For "    p = a² / c" the " = " is found at 5, so 6 blanks put the next sign right under the
  // first.
  const std::string indent(equals == std::string::npos ? 8 : equals + 1, ' ');
  // Still too long: the result goes on a third line, its sign under the others.
  std::size_t cut = right.rfind(" = ");
  const std::size_t about = right.rfind(" \xF7 ");
  // Takes whichever of the two signs comes last, as that one precedes the result.
  if (cut == std::string::npos || (about != std::string::npos && about > cut)) cut = about;
  if (indent.size() + right.size() > kColumns && cut != std::string::npos && cut > 0) {
    lines.push_back(indent + right.substr(0, cut));
    // Skips the blank before the sign, so the sign itself starts at the indent.
    lines.push_back(indent + right.substr(cut + 1));
    return;
  }
  lines.push_back(indent + right);
}

// Stored under the converted name, because put_in looks up names cut from converted text. Naming a
// quantity again replaces its value.
void StepWriter::let(const std::string& name, double value, bool angle) {
  values_[platform::cp437::from_utf8(name)] = step_number(value) + (angle ? "\xF8" : "");
}

void StepWriter::line(std::string_view text) { lines_.push_back(platform::cp437::from_utf8(text)); }

void StepWriter::formula(const std::string& name, std::string_view rhs, double value, bool angle) {
  const std::string r = platform::cp437::from_utf8(rhs);
  const std::string numbers = put_in(r, [&](std::string_view n) -> std::optional<std::string> {
    const auto it = values_.find(n);
    if (it == values_.end()) return std::nullopt;
    return it->second;
  });
  // Comes after put_in, so a right-hand side that names the quantity itself shows its previous
  // value.
  let(name, value, angle);
  push_formula(lines_, "    " + platform::cp437::from_utf8(name) + " = " + r,
               "= " + numbers + step_equals(value) + text_of(name));
}

void StepWriter::arccos(const std::string& name, double cosine, double value) {
  let(name, value, true);
  // The cosine is shown to 4 decimals, but the sign before the result depends only on how the
  // angle rounds.
  lines_.push_back("    " + platform::cp437::from_utf8(name) + " = arccos " + step_number(cosine) +
                   step_equals(value) + text_of(name));
}

// Gives an empty text for a quantity not named yet.
std::string StepWriter::text_of(const std::string& name) const {
  const auto it = values_.find(platform::cp437::from_utf8(name));
  return it == values_.end() ? "" : it->second;
}

}  // namespace geo1::detail
