#pragma once
// A fresh machine with iolib set up as the program has it after its start, and the text
// screen read back as code page 437 bytes.

#include <string>

#include "iolib/iolib.hpp"
#include "platform/machine.hpp"

namespace testing_support {

inline void start_iolib(platform::Adapter adapter) {
  platform::reset_pc(adapter);
  iolib::initialize();
  iolib::init();
}

// n characters of row `row` from column `col` (in a graphics mode: the text record).
inline std::string cells_text(int row, int col, int n) {
  std::string s;
  for (int c = col; c < col + n; ++c)
    s += static_cast<char>(platform::pc().video.text().at(row, c).ch);
  return s;
}

}  // namespace testing_support
