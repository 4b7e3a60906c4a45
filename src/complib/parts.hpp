#pragma once
// The parts of a complex string and the packing of a result, shared by complib's files.

#include <string>
#include <string_view>

namespace complib::detail {

struct Parts {
  double re;
  double im;
};

// Decodes both parts (4020 for a string shorter than 16 bytes).
Parts part(std::string_view z);
// Packs a result; a part that is not finite raises the overflow 1000.
std::string packed(double re, double im);

}  // namespace complib::detail
