// The paper read back from printer bytes: the control file of F8 puts bytes of the
// user's choosing into the stream, so any bytes must give a sheet of the stated size,
// never a crash or a sheet without bound.

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/paper.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size == 0) return 0;
  const auto model = (data[0] & 1) != 0 ? platform::PrinterModel::twentyfour_needles
                                        : platform::PrinterModel::nine_needles;
  const platform::Paper p = platform::read_paper(std::span(data + 1, size - 1), model);
  if (p.width <= 0 || p.height <= 0 || p.height > platform::kPaperMaxRows) __builtin_trap();
  if (p.ink.size() != static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height))
    __builtin_trap();
  return 0;
}
