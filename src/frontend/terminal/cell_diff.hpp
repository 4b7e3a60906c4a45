#pragma once
// Sends only what changed: keeps what the terminal shows and writes the cells that
// differ from it, moving the cursor and switching colours as little as it can.

#include <optional>
#include <string>

#include "frontend/terminal/cell_grid.hpp"

namespace frontend::terminal {

class CellPainter {
 public:
  explicit CellPainter(ColorMode mode) : mode_(mode) {}

  // What the terminal shows is no longer known (a new size, an image on it, a resume):
  // the next frame clears the screen and sends every cell.
  void invalidate() { known_ = false; }
  bool known() const { return known_; }
  // Something else moved the terminal's cursor (an image was drawn).
  void forget_cursor() { row_ = -1; }
  // Appends to `out` what turns the terminal's screen into `next` with `cursor`.
  void paint(const CellGrid& next, CursorState cursor, std::string& out);

 private:
  struct Pen {
    platform::Rgb fg, bg;
    bool underline;
  };
  void move_to(int row, int col, const CellGrid& next, std::string& out);
  void set_pen(const TermCell& cell, std::string& out);
  void put_cell(const TermCell& cell, std::string& out);

  ColorMode mode_;
  bool known_ = false;
  CellGrid shown_{};
  std::optional<Pen> pen_;
  // The terminal's cursor; row < 0 when unknown (after the last column, or unsent).
  int row_ = -1;
  int col_ = -1;
  CursorState cursor_{};
};

// The nearest of the 16 ANSI colours (SGR 30-37, 90-97 numbering) to a colour.
int ansi_colour(platform::Rgb c);

}  // namespace frontend::terminal
