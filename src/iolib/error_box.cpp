// The error box: the text of an error that ended a paragraph, until a key is pressed.

#include <algorithm>
#include <cmath>
#include <string>

#include "iolib/cell_area.hpp"
#include "iolib/iolib.hpp"
#include "iolib/text_cursor.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"

namespace iolib {
namespace {

using namespace platform::cp437::literals;

constexpr int kWidth = 40;  // the line inside the frame
constexpr int kTop = 12;
constexpr int kLeft = 20;

// The message centred in 40 positions, the odd blank in front; cut at 40.
std::string box_line(const std::string& message) {
  const double half = (kWidth - static_cast<double>(message.size())) / 2;
  const auto pad = static_cast<std::size_t>(std::max(0.0, std::floor(half + 0.5)));
  std::string line = std::string(pad, ' ') + message + std::string(kWidth, ' ');
  line.resize(kWidth);
  return line;
}

}  // namespace

void fehleranzeige(const runtime::Error& error) {
  platform::Machine& pc = platform::pc();
  platform::Video& v = pc.video;
  // 1. Window 0, the current window remembered.
  const int window = askscr();
  setscr(0);
  // 2. ESC ends a paragraph silently.
  if (error.number() == runtime::kEsc) {
    setscr(window);
    return;
  }
  // 3. and 4. The box covers rows 12-14, columns 20-61; what it covers comes back when
  // it closes, and so does window 0's text cursor.
  const CellArea under = keep_cells(kLeft, kLeft + kWidth + 1, kTop, kTop + 2);
  const int cursor_row = v.cursor_row(), cursor_col = v.cursor_col();
  std::string rule;
  for (int i = 0; i < kWidth; ++i) rule += "═"_cp437;
  print_at(v, kTop, kLeft, "╔"_cp437 + rule + "╗"_cp437);
  print_at(v, kTop + 1, kLeft, "║"_cp437 + box_line(error.text()) + "║"_cp437);
  print_at(v, kTop + 2, kLeft, "╚"_cp437 + rule + "╝"_cp437);
  // 5. Any key closes the box; the screen and the window come back.
  pc.read_key();  // read directly: ESC and the function keys only close the box
  show_cells(under);
  v.set_cursor(cursor_row, cursor_col);
  setscr(window);
}

}  // namespace iolib
