// Huge numbers from outside bytes: in$ of arbitrary texts, and arbitrary bytes taken as
// string forms by the arithmetic. Only the module's own numbered errors (and division by
// zero) may come out; a text that in$ accepts must survive out$ and in$ again.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "hugelib/hugelib.hpp"
#include "runtime/error.hpp"

namespace {

bool allowed(int number) {
  return (number >= 100 && number <= 280) || number == runtime::kDivisionByZero;
}

template <typename F>
void guarded(F f) {
  try {
    f();
  } catch (const runtime::Error& e) {
    if (!allowed(e.number())) __builtin_trap();
  }
}

void text_round_trip(std::string_view text) {
  std::string x;
  try {
    x = hugelib::in_s(text);
  } catch (const runtime::Error& e) {
    if (e.number() != hugelib::kNotANumber) __builtin_trap();
    return;
  }
  const std::string out = hugelib::out_s(x);
  if (hugelib::out_s(hugelib::in_s(out)) != out) __builtin_trap();
  if (hugelib::isequal(x, hugelib::in_s(out)) != 1) __builtin_trap();
}

void as_string_forms(std::string_view a, std::string_view b) {
  using namespace hugelib;
  guarded([&] { out_s(a); });
  guarded([&] { approx_s(a); });
  guarded([&] { sum_s(a, b); });
  guarded([&] { dif_s(a, b); });
  guarded([&] { prod_s(a, b); });
  guarded([&] { quot_s(a, b); });
  guarded([&] { mod_s(a, b); });
  guarded([&] { int_s(a); });
  guarded([&] { abs_s(a); });
  guarded([&] { neg_s(a); });
  guarded([&] { sign(a); });
  guarded([&] { isgreater(a, b); });
  guarded([&] { sqr_s(a); });
  guarded([&] { prod2_s(a, 7); });
  guarded([&] { quot2_s(a, 7); });
  guarded([&] { pwr2_s(a, 3); });
  // The functions and real powers only for moderate values: a huge argument is valid
  // but costs time in proportion to its size.
  guarded([&] {
    if (isgreater(abs_s(a), in_s("1000")) == 1) return;
    sin_s(a);
    cos_s(a);
    atn_s(a);
    exp_s(a);
    if (sign(a) > 0) log_s(a);
    guarded([&] { tan_s(a); });
    if (isgreater(abs_s(b), in_s("20")) == 0) pwr_s(a, b);
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool once = (hugelib::initialize(), true);
  (void)once;
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);
  text_round_trip(input);
  const std::size_t half = size / 2;
  as_string_forms(input.substr(0, half), input.substr(half));
  as_string_forms(input, input);
  return 0;
}
