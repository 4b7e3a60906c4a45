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
  for (const auto& group : parsed.groups)
    for (int code : group)
      if (code <= 0 || code > 511) __builtin_trap();
  return 0;
}
