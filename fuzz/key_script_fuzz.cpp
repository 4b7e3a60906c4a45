// Key scripts come from the command line and from files: any bytes must give keys or
// one clear error, never a crash.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/headless/key_script.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const auto parsed = frontend::headless::parse_key_script(
      std::string_view(reinterpret_cast<const char*>(data), size));
  if (!parsed.error.empty() && !parsed.groups.empty()) __builtin_trap();
  std::size_t keys = 0;
  for (std::size_t g = 0; g < parsed.groups.size(); ++g) {
    if (parsed.groups[g].empty()) __builtin_trap();
    for (int code : parsed.groups[g])
      if (code <= 0 || code > 511) __builtin_trap();
    keys += parsed.groups[g].size();
  }
  if (parsed.groups.keys_from(0) != keys) __builtin_trap();
  return 0;
}
