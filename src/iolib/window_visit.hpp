#pragma once
// A pop-up's visit to window 0 (the help box, the editor): it remembers the selected
// window with its coordinates and colours, window 0's own coordinates and text cursor,
// and whether the text cursor is shown; selects window 0; and gives all of it back,
// so that the pop-up leaves nothing changed behind it.

#include "iolib/iolib.hpp"
#include "platform/machine.hpp"

namespace iolib::detail {

class WindowZeroVisit {
 public:
  WindowZeroVisit() {
    platform::Video& v = platform::pc().video;
    own_ = v.coords();
    fg_ = v.fg();
    bg_ = v.bg();
    cursor_shown_ = v.cursor_shown();
    setscr(0);
    zero_ = v.coords();
    row_ = v.cursor_row();
    col_ = v.cursor_col();
  }
  WindowZeroVisit(const WindowZeroVisit&) = delete;
  WindowZeroVisit& operator=(const WindowZeroVisit&) = delete;
  ~WindowZeroVisit() { end(); }

  // Gives everything back (once; the destructor does it when the visit is left early).
  void end() {
    if (ended_) return;
    ended_ = true;
    platform::Video& v = platform::pc().video;
    v.show_cursor(cursor_shown_);
    v.set_cursor(row_, col_);
    v.set_coords(zero_);
    setscr(window_);
    v.set_coords(own_);
    v.set_colors(fg_, bg_);
  }

 private:
  int window_ = askscr();
  platform::Coords own_, zero_;
  int fg_ = 0, bg_ = 0;
  bool cursor_shown_ = false;
  int row_ = 1, col_ = 1;
  bool ended_ = false;
};

}  // namespace iolib::detail
