// Data lines from arbitrary bytes: parsing, reading every item as a number or a text,
// restoring, and the number conversions behind them. Only runtime::Error may come out,
// and every number read must survive its standard text.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "runtime/arith.hpp"
#include "runtime/data_lines.hpp"
#include "runtime/error.hpp"
#include "runtime/number_text.hpp"

namespace {

void check_number(double x) {
  if (!std::isfinite(x)) __builtin_trap();
  // The standard text is itself a strict number, within 6 significant digits of x.
  const std::string text = runtime::number_text(x);
  double back = 0;
  if (runtime::try_strict_number(text, back) != 0) __builtin_trap();
  if (std::fabs(back - x) > 1e-5 * std::fabs(x)) __builtin_trap();
}

void read_all(runtime::DataReader& data) {
  while (!data.at_end()) {
    try {
      check_number(data.read_number());
    } catch (const runtime::Error&) {
      (void)data.read_text();  // a failed number read keeps the item
    }
  }
  try {
    data.read_text();
    __builtin_trap();  // past the end must raise
  } catch (const runtime::Error& e) {
    if (e.number() != runtime::kEndOfData) __builtin_trap();
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(bytes), size);

  double x = 0;
  if (runtime::try_lenient_number(input, x) == 0) check_number(x);
  if (runtime::try_strict_number(input, x) == 0) check_number(x);

  std::vector<std::string_view> lines;
  for (std::size_t start = 0; start <= input.size();) {
    const std::size_t end = std::min(input.find('\n', start), input.size());
    lines.push_back(input.substr(start, end - start));
    start = end + 1;
  }
  try {
    runtime::DataReader data(lines);
    const std::size_t items = data.items_left();
    read_all(data);
    data.restore();
    if (data.items_left() != items) __builtin_trap();
    data.restore(lines.size() / 2);
    read_all(data);
  } catch (const runtime::Error& e) {
    if (e.number() != runtime::kBadDataLine) __builtin_trap();
  }
  return 0;
}
