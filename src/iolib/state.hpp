#pragma once
// The module state of iolib, shared by its own files only.

#include <string>

namespace iolib::detail {

struct State {
  std::string graphics_mode = "EGAHIRES";  // chosen by init; every switch to graphics uses it
  int attr_n = 14;
  int attr_m = 30;
  int attr_h = 30;
  int current_window = 0;  // the number last selected with setscr
  int full_screen = 0;     // 1 after F3 on the last page of a paragraph, 0 after F4
};

State& state();

}  // namespace iolib::detail
