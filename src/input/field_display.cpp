// Mask fields on the screen, the vector frame, the line blanker and the message box.

#include "input/field_display.hpp"

#include <functional>
#include <string>

#include "iolib/cell_area.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "iolib/text_cursor.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"

namespace input {
namespace {

using iolib::print_at;

using namespace platform::cp437::literals;

// The image in a prompt: 0-based positions of its first and last character.
struct ImageSpan {
  std::size_t first;
  std::size_t last;
  bool found;
};

ImageSpan find_image(std::string_view prompt) {
  const std::size_t a = prompt.find_first_of("<>#");
  const std::size_t b = prompt.find_last_of('#');
  if (a == std::string_view::npos || b == std::string_view::npos || b < a) return {0, 0, false};
  return {a, b, true};
}

}  // namespace

void show(int row, int column, std::string_view prompt, std::string_view content,
          std::string_view cls) {
  platform::Video& v = platform::pc().video;
  const ImageSpan span = find_image(prompt);
  // A prompt without an image is all lead text.
  const std::string_view lead = span.found ? prompt.substr(0, span.first) : prompt;
  const std::string_view trail = span.found ? prompt.substr(span.last + 1) : std::string_view();
  std::string field;
  if (span.found)
    field = iolib::format_text(prompt.substr(span.first, span.last - span.first + 1), content);
  const int field_col = column + static_cast<int>(span.first);
  const int trail_col = column + static_cast<int>(span.last) + 1;
  const int field_width = static_cast<int>(span.last - span.first + 1);

  if (platform::is_text_mode(v.mode())) {
    iolib::disp(row, column, lead, "n");
    if (span.found) iolib::show_field(row, field_col, field_width, field, cls);
    iolib::disp(row, trail_col, trail, "n");
    return;
  }
  print_at(v, row, column, lead);
  if (span.found) iolib::show_field(row, field_col, field_width, field, cls);
  print_at(v, row, trail_col, trail);
}

void vrahmen(int row, int column) {
  const std::string blanks(9, ' ');
  iolib::disp(row, column, "┌"_cp437 + blanks + "┐"_cp437, "n");
  for (int r = row + 1; r <= row + 3; ++r)
    iolib::disp(r, column, "│"_cp437 + blanks + "│"_cp437, "n");
  iolib::disp(row + 4, column, "└"_cp437 + blanks + "┘"_cp437, "n");
}

void clrline(int first, int last) {
  const std::string blanks(68, ' ');
  for (int row = first; row <= last; ++row) iolib::disp(row, 6, blanks, "n");
}

void meldung(int row, int column, std::string_view message) {
  meldung(row, column, message, [] { iolib::getkey(); });
}

void meldung(int row, int column, std::string_view message, const std::function<void()>& read_key) {
  const int w = static_cast<int>(message.size()) + 2;
  // In the graphics mode the pixels are kept as well, so the box leaves no trace there.
  const iolib::CellArea under = iolib::keep_cells(column, column + w, row - 1, row + 1);
  const std::string blanks(static_cast<std::size_t>(w), ' ');
  iolib::disp(row - 1, column, blanks, "i");
  iolib::disp(row, column, " " + std::string(message) + " ", "i");
  iolib::disp(row + 1, column, blanks, "i");
  try {
    read_key();
  } catch (const runtime::Error&) {
    iolib::show_cells(under);  // ESC leaves the paragraph with the box gone
    throw;
  }
  iolib::show_cells(under);
}

}  // namespace input
