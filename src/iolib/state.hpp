#pragma once
// The module state of iolib, shared by its own files only.

#include <string>

#include "platform/video.hpp"

namespace iolib::detail {

struct State {
  std::string graphics_mode = "EGAHIRES";  // chosen by init; every switch to graphics uses it
  int attr_n = 14;
  int attr_m = 30;
  int attr_h = 30;
  int current_window = 0;  // the number last selected with setscr
  int full_screen = 0;     // 1 after F3 on the last page of a paragraph, 0 after F4
  // The finished help box in the graphics mode, kept after its first use together with
  // the text record of its legend; empty at start.
  platform::Picture help_box;
  std::string help_record;
  std::string help_box_mode;  // the graphics mode the box was drawn in
};

State& state();

}  // namespace iolib::detail
