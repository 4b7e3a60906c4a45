/*
 * Writes the postfix program as a line of blank-separated items, fetched one by one through
 * postfix_item, so the term 2*x reads as the text of 2, then x, then *.
 */
#include <array>
#include <string>
#include <string_view>

#include "runtime/number_text.hpp"
#include "trees/state.hpp"

namespace trees::detail {
namespace {

// By node code; 6 and 7 are the signs.
// clang-format off
constexpr std::array<std::string_view, 20> kItemNames = {
    "?", "+", "-", "*", "/", "^", "pos", "neg", "abs", "sqr",
    "exp", "sin", "cos", "tan", "cot", "sec", "csc", "atn", "asin", "log",
};
// clang-format on

}  // namespace

std::string listcode() {
  std::string out;
  const std::uint32_t n = postfix_count();
  for (std::uint32_t j = 1; j <= n; ++j) {
    if (!out.empty()) out.push_back(' ');
    const int code = postfix_item(j);
    if (code == kConst) {
      // The item after kConst is an index into consts; ++j consumes it, or the loop would read it
      // as a code.
      out += runtime::number_text(state().consts[static_cast<std::size_t>(postfix_item(++j))]);
    } else if (code == kVariable) {
      out.push_back(static_cast<char>('x' + postfix_item(++j) - 1));
    } else if (code > 0 && code < kConst) {
      out += kItemNames[static_cast<std::size_t>(code)];
    } else {
      out += "?";
    }
  }
  return out;
}

}  // namespace trees::detail
