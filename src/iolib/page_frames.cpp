// The two page frames every paragraph writes in: the text page and the graphics page.

#include <string>

#include "iolib/iolib.hpp"
#include "iolib/text_cursor.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"

namespace iolib {
namespace {

using namespace platform::cp437::literals;

constexpr int kInner = 76;  // the run between the frame's corners
constexpr int kHelpColumn = 67;

std::string frame_line(std::string_view left, std::string_view fill, std::string_view right) {
  std::string line = " " + platform::cp437::from_utf8(left);
  const std::string f = platform::cp437::from_utf8(fill);
  for (int i = 0; i < kInner; ++i) line += f;
  return line + platform::cp437::from_utf8(right);
}

struct FrameLines {
  std::string top = frame_line("╔", "═", "╗");
  std::string separator = frame_line("╠", "═", "╣");
  std::string side = frame_line("║", " ", "║");
  std::string bottom = frame_line("╚", "═", "╝");
};

const FrameLines& lines() {
  static const FrameLines l;
  return l;
}

std::string title_line(std::string_view title) {
  return " ║   RECHNIKA : "_cp437 + std::string(title);
}

const std::string& help_note() {
  static const std::string note = "F1 = Help   ║"_cp437;
  return note;
}

}  // namespace

void text(std::string_view title, int paging_mode) {
  platform::pc().video.set_mode("MONO");
  const FrameLines& f = lines();
  disp(1, 1, f.top, "n");
  disp(2, 1, title_line(title), "n");
  disp(2, kHelpColumn, help_note(), "n");
  disp(3, 1, f.separator, "n");
  disp(4, 1, f.side, "n");
  const std::string side = textkeep(1, 79, 4, 4);
  for (int row = 5; row <= 24; ++row) textshow(side, 1, row);
  if (paging_mode > 0) {
    disp(23, 1, f.separator, "n");
    disp(24, 66, "ESC = Menü"_cp437, "n");
    if (paging_mode == 1) disp(24, 6, "Weiter mit PgDn", "n");
    if (paging_mode == 2) disp(24, 6, "PgDn = Seite weiter,  PgUp = Seite zurück"_cp437, "n");
  }
  disp(25, 1, f.bottom, "n");
  setscr(1);
  platform::pc().video.clear_window();
}

void graphik(std::string_view title) {
  graphmode();
  platform::Video& v = platform::pc().video;
  const double w = v.window_width(), h = v.window_height();
  v.set_coords({0, w - 1, 0, h - 1});

  const FrameLines& f = lines();
  print_at(v, 1, 1, f.top);
  print_at(v, 2, 1, title_line(title));
  print_at(v, 2, kHelpColumn, help_note());
  print_at(v, 3, 1, f.separator);
  print_at(v, 4, 1, f.side);

  // Row 4 as a picture, copied into rows 5 to 24 (pixel rows count from the bottom).
  const int ch = v.geometry().cell_h;
  auto row_bottom = [&](int row) { return h - row * ch; };
  const platform::Picture side = v.keep(0, row_bottom(4) + ch - 1, w - 1, row_bottom(4));
  for (int row = 5; row <= 24; ++row) v.show(side, 0, row_bottom(row), platform::ShowMode::copy);
  // The bottom line stands on row 24 without a line end, so window 0 never scrolls even
  // where the screen holds only 24 whole rows.
  print_at(v, 24, 1, f.bottom);

  setscr(1);
  v.clear_window();
}

}  // namespace iolib
