// The page of the worked steps and the key of the result pages that have them.

#include "iolib/steps_page.hpp"

#include <algorithm>
#include <string>

#include "iolib/iolib.hpp"
#include "iolib/text_cursor.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"

namespace iolib {
namespace {

using namespace platform::cp437::literals;
namespace key = platform::key;

constexpr int kFirstRow = 4;
constexpr int kFirstColumn = 6;
constexpr int kIndent = 4;  // of the rest of a broken line

// The announcement on the result pages: title row, left of "F1 = Help" at column 67.
constexpr int kNoteRow = 2;
constexpr int kNoteColumn = 51;
constexpr std::string_view kNote = "F7 = Rechenweg";

void break_line(const std::string& line, StepLines& rows) {
  std::string rest = line;
  int width = kStepColumns;
  while (static_cast<int>(rest.size()) > width) {
    std::size_t cut = rest.rfind(' ', static_cast<std::size_t>(width));
    if (cut == std::string::npos || cut <= static_cast<std::size_t>(kIndent) ||
        rest.find_first_not_of(' ') >= cut)
      cut = static_cast<std::size_t>(width);  // no blank to break at: the row is filled
    std::string head = rest.substr(0, cut);
    head.erase(head.find_last_not_of(' ') + 1);
    rows.push_back(head);
    const std::size_t next = rest.find_first_not_of(' ', cut);
    rest = next == std::string::npos ? "" : std::string(kIndent, ' ') + rest.substr(next);
    if (rest.empty()) return;
  }
  rows.push_back(rest);
}

std::string padded(const std::string& row) {
  std::string s = row.substr(0, static_cast<std::size_t>(kStepColumns));
  s.resize(static_cast<std::size_t>(kStepColumns), ' ');
  return s;
}

// The bottom line: which rows stand, and the keys.
void bottom_line(int top, int count) {
  std::string where;
  if (count > kStepRows) {
    where = "Zeilen " + std::to_string(top + 1) + " bis " +
            std::to_string(std::min(top + kStepRows, count)) + " von " + std::to_string(count) +
            "   PgDn PgUp \x18 \x19 Home End";
  }
  where.resize(56, ' ');
  disp(24, kFirstColumn, where, "n");
  disp(24, 66, "ESC = zurück"_cp437, "n");
}

void show_rows(const StepLines& rows, int top) {
  for (int i = 0; i < kStepRows; ++i) {
    const auto k = static_cast<std::size_t>(top + i);
    disp(kFirstRow + i, kFirstColumn, padded(k < rows.size() ? rows[k] : ""), "n");
  }
  bottom_line(top, static_cast<int>(rows.size()));
}

// getkey, with ESC as a key of its own (it closes the page, not the paragraph).
int page_key() {
  try {
    return getkey();
  } catch (const runtime::Error& e) {
    if (e.number() != runtime::kEsc) throw;
    return key::esc;
  }
}

bool announcement_room() {
  const platform::TextScreen& t = platform::pc().video.text();
  for (int c = kNoteColumn; c < kNoteColumn + static_cast<int>(kNote.size()); ++c)
    if (t.at(kNoteRow, c).ch != ' ') return false;
  return true;
}

// Writes the announcement where its cells are blank; true when it stands.
bool announce() {
  if (!announcement_room()) return false;
  platform::Video& v = platform::pc().video;
  if (!v.graphics()) {
    disp(kNoteRow, kNoteColumn, kNote, "n");
    return true;
  }
  // In a graphics mode through window 0's text cursor, as the page frame is printed.
  const int window = askscr();
  const int fg = v.fg(), bg = v.bg();
  setscr(0);
  print_at(v, kNoteRow, kNoteColumn, kNote);
  setscr(window);
  v.set_colors(fg, bg);
  return true;
}

// The text page as it stands, to be put back after the steps.
struct TextPage {
  std::string mode;
  std::string cells;
  int window = 0;
  int row = 1, col = 1;
};

TextPage keep_text_page() {
  platform::Video& v = platform::pc().video;
  return {v.mode(), textkeep(1, 80, 1, 25), askscr(), v.cursor_row(), v.cursor_col()};
}

void show_text_page(const TextPage& p) {
  platform::Video& v = platform::pc().video;
  v.set_mode(p.mode);
  textshow(p.cells, 1, 1);
  setscr(p.window);
  v.set_cursor(p.row, p.col);
}

}  // namespace

StepLines step_rows(const StepLines& lines) {
  StepLines rows;
  for (const std::string& line : lines) break_line(line, rows);
  return rows;
}

void rechenweg(const StepLines& lines) {
  const StepLines rows = step_rows(lines);
  const int count = static_cast<int>(rows.size());
  const int last_top = std::max(count - kStepRows, 0);
  text("Rechenweg", 0);
  disp(23, 1, " ╠"_cp437 + std::string(76, static_cast<char>(0xCD)) + "╣"_cp437, "n");
  int top = 0;
  show_rows(rows, top);
  for (;;) {
    const int k = page_key();
    int next = top;
    switch (k) {
      case key::home: next = 0; break;
      case key::end: next = last_top; break;
      case key::up: next = std::max(top - 1, 0); break;
      case key::down: next = std::min(top + 1, last_top); break;
      case key::pgup: next = std::max(top - kStepRows, 0); break;
      case key::pgdn: next = std::min(top + kStepRows, last_top); break;
      default: return;
    }
    if (next != top) show_rows(rows, top = next);
  }
}

int getkey_with_steps(const std::function<StepLines()>& steps,
                      const std::function<void()>& redraw) {
  platform::Video& v = platform::pc().video;
  std::string covered =
      textkeep(kNoteColumn, kNoteColumn + static_cast<int>(kNote.size()) - 1, kNoteRow, kNoteRow);
  bool shown = announce();
  for (;;) {
    const int k = getkey();
    if (k != key::f7) {
      if (shown && !v.graphics()) textshow(covered, kNoteColumn, kNoteRow);
      return k;
    }
    if (v.graphics()) {
      const platform::Video kept = v;
      const int window = askscr();
      rechenweg(steps());
      if (redraw) {
        redraw();
      } else {
        v.put_back(kept);
        setscr(window);
      }
    } else {
      if (shown) textshow(covered, kNoteColumn, kNoteRow);
      const TextPage page = keep_text_page();
      rechenweg(steps());
      show_text_page(page);
    }
    covered =
        textkeep(kNoteColumn, kNoteColumn + static_cast<int>(kNote.size()) - 1, kNoteRow, kNoteRow);
    shown = announce();
  }
}

}  // namespace iolib
