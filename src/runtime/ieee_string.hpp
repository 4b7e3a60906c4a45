#pragma once
// Numbers packed into strings: 8 bytes, the IEEE double in big-endian byte order (sign and
// exponent in the first byte). Complex numbers are two of them.

#include <string>
#include <string_view>

namespace runtime {

std::string mkd_s(double x);
// A string that is not 8 bytes long, or whose bytes are an infinity or a NaN, raises
// 4020 "Improper NUM string.".
double cvd(std::string_view s);

}  // namespace runtime
