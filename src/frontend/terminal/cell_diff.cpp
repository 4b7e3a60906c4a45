/*
 * Compares the wanted grid with the one last sent and appends escape sequences and characters for
 * the cells that differ. For each such cell paint() calls move_to(), set_pen() and put_cell() in
 * that order, and these share the tracked cursor place and pen, which must match what was really
 * sent. The text cursor is hidden before the first changed cell and restored at the end. When the
 * screen is unknown, it is cleared and every cell is sent.
 */
#include "frontend/terminal/cell_diff.hpp"

#include <charconv>

#include "platform/cp437.hpp"

namespace frontend::terminal {
namespace {

using platform::kColumns;
using platform::kRows;

// Gaps of up to this many unchanged cells in the pen's colours are sent again rather
// than jumped over: a cursor move costs about as much.
constexpr int kMaxResend = 3;

// Twelve characters hold any 32-bit int with its sign, so the conversion cannot run out of room
// and ec is not looked at.
void append_number(std::string& out, int n) {
  char digits[12];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, end);
}

// The EGA's colour order is blue-green-red, ANSI's red-green-blue.
constexpr int kEgaToAnsi[8] = {0, 4, 2, 6, 1, 5, 3, 7};

// Appends bare SGR parameters; set_pen() supplies the opening, the separators and the closing 'm'.
void append_colour(std::string& out, platform::Rgb c, bool background, ColorMode mode) {
  if (mode == ColorMode::truecolor) {
    out += background ? "48;2;" : "38;2;";
    append_number(out, c.r);
    out += ';';
    append_number(out, c.g);
    out += ';';
    append_number(out, c.b);
    return;
  }
  int ansi = ansi_colour(c);
  // Colours 8 to 15 use the bright range: 12 as a background gives 100 + 4 = 104.
  int base = ansi < 8 ? (background ? 40 : 30) : (background ? 100 : 90);
  append_number(out, base + ansi % 8);
}

}  // namespace

int ansi_colour(platform::Rgb c) {
  const auto& palette = platform::ega_palette();
  int best = 0;
  long best_distance = -1;
  for (int i = 0; i < 16; ++i) {
    const platform::Rgb p = palette[static_cast<std::size_t>(i)];
    long dr = c.r - p.r, dg = c.g - p.g, db = c.b - p.b;
    long d = dr * dr + dg * dg + db * db;
    // The strict comparison keeps the lower index when two entries are equally near.
    if (best_distance < 0 || d < best_distance) {
      best = i;
      best_distance = d;
    }
  }
  // Bit 3 is brightness and stays as it is: entry 9 gives 4 + 8 = 12.
  return kEgaToAnsi[best % 8] + (best & 8);
}

void CellPainter::paint(const CellGrid& next, CursorState cursor, std::string& out) {
  const bool full = !known_;
  if (full) {
    out +=
        "\x1B[0m"   // default colours
        "\x1B[2J";  // clear the screen
    // The reset changed the terminal's colours, so the first cell must send its full pen again.
    pen_.reset();
    row_ = -1;
  }
  bool cursor_hidden = false;
  for (int row = 0; row < kRows; ++row) {
    for (int col = 0; col < kColumns; ++col) {
      const auto i = static_cast<std::size_t>(row * kColumns + col);
      if (!full && next[i] == shown_[i]) continue;
      if (!cursor_hidden && known_ && cursor_.visible) {
        out += "\x1B[?25l";  // hide the cursor while cells change
        cursor_hidden = true;
      }
      move_to(row, col, next, out);
      set_pen(next[i], out);
      put_cell(next[i], out);
    }
  }
  shown_ = next;

  // A cursor hidden during the loop counts as not visible, so it is placed and shown again even if
  // it has not moved.
  bool was_visible = known_ && cursor_.visible && !cursor_hidden;
  if (cursor.visible) {
    if (!was_visible || row_ != cursor.row || col_ != cursor.col) {
      move_to(cursor.row, cursor.col, next, out);
    }
    if (!was_visible) out += "\x1B[?25h";  // show the cursor
  } else if (!known_ || cursor_.visible) {
    if (!cursor_hidden) out += "\x1B[?25l";  // hide the cursor
  }
  cursor_ = cursor;
  known_ = true;
}

void CellPainter::move_to(int row, int col, const CellGrid& next, std::string& out) {
  if (row_ == row && col_ == col) return;
  if (row_ == row && col_ < col) {
    int gap = col - col_;
    bool resend = gap <= kMaxResend && pen_.has_value();
    // Runs before set_pen(), so the pen is still that of the last cell sent. From column 10 to 13
    // the three cells between are sent if they match it; to column 14 it is a jump of 4.
    for (int c = col_; resend && c < col; ++c) {
      const TermCell& cell = next[static_cast<std::size_t>(row * kColumns + c)];
      resend = cell.fg == pen_->fg && cell.bg == pen_->bg && cell.underline == pen_->underline;
    }
    if (resend) {
      for (int c = col_; c < col; ++c)
        put_cell(next[static_cast<std::size_t>(row * kColumns + c)], out);
      return;
    }
    out += "\x1B[";  // cursor forward
    if (gap > 1) append_number(out, gap);
    out += 'C';
    col_ = col;
    return;
  }
  // An unknown row of -1 matches no real row, so it ends up here with an absolute position.
  out += "\x1B[";  // cursor position (1-based)
  append_number(out, row + 1);
  if (col > 0) {
    out += ';';
    append_number(out, col + 1);
  }
  out += 'H';
  row_ = row;
  col_ = col;
}

void CellPainter::set_pen(const TermCell& cell, std::string& out) {
  bool fg = !pen_ || pen_->fg != cell.fg;
  bool bg = !pen_ || pen_->bg != cell.bg;
  bool ul = !pen_ || pen_->underline != cell.underline;
  if (!fg && !bg && !ul) return;
  out += "\x1B[";  // select graphic rendition
  bool first = true;
  auto separate = [&] {
    if (!first) out += ';';
    first = false;
  };
  if (ul) {
    separate();
    out += cell.underline ? "4" : "24";  // underline on / off
  }
  if (fg) {
    separate();
    append_colour(out, cell.fg, false, mode_);
  }
  if (bg) {
    separate();
    append_colour(out, cell.bg, true, mode_);
  }
  out += 'm';
  pen_ = Pen{cell.fg, cell.bg, cell.underline};
}

void CellPainter::put_cell(const TermCell& cell, std::string& out) {
  if (cell.ch < 0x80) {
    // Control characters become a blank, as they could move the cursor or start a sequence and
    // break the tracked column.
    out += cell.ch >= 0x20 && cell.ch != 0x7F ? static_cast<char>(cell.ch) : ' ';
  } else {
    platform::cp437::append_utf8(out, cell.ch);
  }
  // After the last column the cursor waits to wrap: its place is not to be relied on.
  if (++col_ >= kColumns) row_ = -1;
}

}  // namespace frontend::terminal
