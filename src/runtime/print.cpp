/*
 * Output goes straight to the given video, with the cursor as the sole record of position, and the
 * overloads without a video forward to the current machine's.
 */
#include "runtime/print.hpp"

#include "platform/machine.hpp"
#include "runtime/number_text.hpp"

namespace runtime {

void print_text(platform::Video& video, std::string_view cp437) {
  for (const char c : cp437) video.put_char(static_cast<std::uint8_t>(c));
}

void print_number(platform::Video& video, double x) {
  const std::string item = printed_number(x);
  const int used = video.cursor_col() - 1;
  // At used 0 no break is made, since a fresh row would give an overlong number no more room.
  if (used > 0 && used + static_cast<int>(item.size()) > video.line_width()) video.new_line();
  print_text(video, item);
}

void print_zone(platform::Video& video) {
  const int used = video.cursor_col() - 1;
  // With the cursor in column 17, used is 16 and next_zone 32, so 16 blanks follow.
  const int next_zone = (used / kZoneWidth + 1) * kZoneWidth;  // columns used before it
  if (next_zone >= video.line_width()) {
    video.new_line();
    return;
  }
  for (int i = 0; i < kZoneWidth && video.cursor_col() - 1 < next_zone; ++i) video.put_char(' ');
}

void print_line_end(platform::Video& video) { video.new_line(); }

void print_text(std::string_view cp437) { print_text(platform::pc().video, cp437); }
void print_number(double x) { print_number(platform::pc().video, x); }
void print_zone() { print_zone(platform::pc().video); }
void print_line_end() { print_line_end(platform::pc().video); }

Print::Print() : video_(platform::pc().video) {}

}  // namespace runtime
