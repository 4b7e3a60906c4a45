// Whatever bytes a terminal sends (keys, pasted text, answers to queries, noise) must
// decode to key codes and replies, never crash, and leave nothing pending for ever.

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "frontend/terminal/key_decoder.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  frontend::terminal::KeyDecoder decoder;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  // Fed in two reads split in the middle, as a terminal may deliver them.
  decoder.feed(bytes.substr(0, size / 2));
  decoder.feed(bytes.substr(size / 2));
  decoder.timeout();
  for (int code : decoder.keys())
    if (code <= 0 || code > 511) __builtin_trap();
  return 0;
}
