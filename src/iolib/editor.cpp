// The screen editor: free text over whatever the screen shows, until F6. The typed text
// stays on the screen; only the banner's place is put back.

#include <algorithm>
#include <string>

#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "iolib/text_cursor.hpp"
#include "iolib/window_visit.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"

namespace iolib {
namespace {

namespace key = platform::key;

constexpr int kFirstRow = 4;
constexpr int kFirstColumn = 6;
constexpr int kBannerRow = 2;
constexpr int kBannerLeft = 53;
constexpr int kBannerRight = 78;
constexpr int kLeftHalfEnd = 40;  // columns below it belong to the left half

// The cursor inside the writing area.
struct Cursor {
  int row = kFirstRow;
  int col = kFirstColumn;
  int last_row;
  int last_col;

  void next_row() {
    col = kFirstColumn;
    row = std::min(row + 1, last_row);
  }
};

}  // namespace

void editor() {
  platform::Machine& pc = platform::pc();
  platform::Video& v = pc.video;
  const bool graphics = v.mode() == graphics_mode();

  // 1. Window 0; in the graphics mode with the coordinates x 1-81, y 25-1, so that cell
  // (row r, column c) sits at (c, r), and the two halves of the screen under the writing
  // area kept, to bring the drawing back under erased characters.
  detail::WindowZeroVisit visit;
  std::string banner_cells;
  platform::Picture left_half, right_half, banner_area;
  if (!graphics) {
    banner_cells = textkeep(kBannerLeft, kBannerRight, kBannerRow, kBannerRow);
  } else {
    v.set_coords({1, 81, 25, 1});
    left_half = v.keep(1, 4, 40, 25);
    right_half = v.keep(40, 4, 81, 25);
    banner_area = v.keep(53, 1, 80, 4);
  }

  // 2. In the title line of the page frame.
  const std::string_view image = "########################";
  show_field(kBannerRow, kBannerLeft, static_cast<int>(image.size()),
             format_text(image, "F6 = Editor verlassen"), "i");

  // 3. The cursor inside the writing area, shown.
  Cursor c{.last_row = v.text_rows() - 1, .last_col = v.text_columns() - 4};
  v.show_cursor(true);

  // 4. Typed characters in place, the keys moving the cursor, until F6.
  for (;;) {
    v.set_cursor(c.row, c.col);
    const int k = pc.read_key();  // read directly: no global keys, ESC is a key like any
    if (k >= 32 && k <= 253) {
      v.put_char(static_cast<std::uint8_t>(k));
      if (c.col >= c.last_col)
        c.next_row();
      else
        ++c.col;
      continue;
    }
    bool erased = false;
    switch (k) {
      case key::home: c.col = kFirstColumn; break;
      case key::end: c.col = c.last_col; break;
      case key::pgup: c.row = kFirstRow; break;
      case key::pgdn: c.row = c.last_row; break;
      case key::up: c.row = std::max(c.row - 1, kFirstRow); break;
      case key::down: c.row = std::min(c.row + 1, c.last_row); break;
      case key::left: c.col = std::max(c.col - 1, kFirstColumn); break;
      case key::right: c.col = std::min(c.col + 1, c.last_col); break;
      case key::backspace:
        if (c.col > kFirstColumn) {
          --c.col;
          v.set_cursor(c.row, c.col);
          v.put_char(' ');
          erased = true;
        }
        break;
      case key::del:
        v.put_char(' ');
        erased = true;
        break;
      case key::enter: c.next_row(); break;
      default: break;
    }
    // The printed blank erased the cell's drawing too; the kept half brings it back.
    if (erased && graphics) {
      if (c.col < kLeftHalfEnd)
        v.show(left_half, 1, 25, platform::ShowMode::inclusive_or);
      else
        v.show(right_half, 40, 25, platform::ShowMode::inclusive_or);
    }
    if (k == key::f6) break;
  }

  // 5. The banner's place put back.
  if (!graphics)
    textshow(banner_cells, kBannerLeft, kBannerRow);
  else
    v.show(banner_area, 53, 4, platform::ShowMode::copy);  // with the banner's text record
  visit.end();
}

}  // namespace iolib
