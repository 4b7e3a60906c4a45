#pragma once
// What the terminal can do, asked once after entering raw mode: the queries go out in
// one write with the primary device attributes (DA1) last, and the answers are read
// until the DA1 answer arrives (under tmux their order is not reliable).

#include <string>
#include <string_view>

#include "frontend/terminal/tmux.hpp"

namespace frontend::terminal {

struct Capabilities {
  bool sixel = false;           // DA1 has a parameter 4
  bool kitty_graphics = false;  // the graphics query was answered OK
  bool kitty_keyboard = false;  // the keyboard flags query was answered
  bool synchronized = false;    // mode 2026 is known to the terminal
  int cell_w = 0;               // pixels of a character cell; 0 when not told
  int cell_h = 0;
  int area_w = 0;  // pixels of the text area; 0 when not told
  int area_h = 0;
  bool answered = false;  // the DA1 answer came
  // Inside tmux with passthrough on: sixel and kitty_graphics are the outer terminal's,
  // and the image sequences go to it wrapped.
  Passthrough tmux;
};

// The queries. `graphics_query`: include the kitty graphics query (terminals that do not
// know APC strings, like the Linux console, would print it). `through_tmux`: ask the
// terminal outside tmux for the kitty graphics too, through the passthrough (tmux hands
// its answer on; the outer terminal's other answers it keeps to itself).
std::string probe_queries(bool graphics_query, bool through_tmux = false);

// Takes one answer (a whole sequence as the key decoder keeps it) into `caps`.
void take_reply(std::string_view reply, Capabilities& caps);

}  // namespace frontend::terminal
