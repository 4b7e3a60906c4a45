// The help box: the legend of the global keys over whatever the screen shows, until a
// key is pressed.

#include <array>
#include <string>

#include "iolib/iolib.hpp"
#include "iolib/state.hpp"
#include "iolib/text_cursor.hpp"
#include "iolib/window_visit.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/data_lines.hpp"

namespace iolib {
namespace {

using namespace platform::cp437::literals;

constexpr int kLegendLines = 12;
constexpr int kTop = 7;  // legend line k stands at row 6 + k
constexpr int kLeft = 23;
constexpr int kRight = 56;  // 34 characters a line

const std::string& legend_data() {
  static const std::string line = R"(" ╔══════════════════════════════╗ ",)"
                                  R"(" ║ F3  = Vollbild ein (Analysis)║ ",)"
                                  R"(" ║ F4  = Vollbild aus (Analysis)║ ",)"
                                  R"(" ║ F5  = Texteditor aufrufen    ║ ",)"
                                  R"(" ║ F6  = Texteditor verlassen   ║ ",)"
                                  R"(" ║ F9  = Hardcopy mit  9 Nadeln ║ ",)"
                                  R"(" ║ F10 = Hardcopy mit 24 Nadeln ║ ",)"
                                  R"(" ║                              ║ ",)"
                                  R"(" ║ Ctrl Y = Eingabefeld löschen ║ ",)"
                                  R"(" ║ Ctrl X = Alle Felder löschen ║ ",)"
                                  R"(" ║  ESC   = Hauptmenü           ║ ",)"
                                  R"(" ╚══════════════════════════════╝ ")"_cp437;
  return line;
}

std::array<std::string, kLegendLines> read_legend() {
  runtime::DataReader data(legend_data());
  std::array<std::string, kLegendLines> legend;
  for (std::string& l : legend) l = data.read_text();
  return legend;
}

// Draws the box in the graphics mode, window 0 selected with the cell coordinates, from
// the cache; the first time the cache is made from the legend (dark text on a light
// ground) and the place put back before the box is shown from it. The printed cells reach
// a few pixels beyond the kept box, so a box left as printed would differ from the cached
// ones wherever a drawing lies under those edges.
void draw_graphics_box(platform::Video& v, const std::array<std::string, kLegendLines>& legend,
                       const platform::Picture& under) {
  detail::State& s = detail::state();
  if (s.help_box_mode != v.mode()) {
    for (int k = 0; k < kLegendLines; ++k)
      print_at(v, kTop + k, kLeft, legend[static_cast<std::size_t>(k)]);
    const platform::Picture printed = v.keep(23, 7, 56, 18);
    v.box(23.5, 7, 55.7, 18, platform::BoxMode::area);
    v.show(printed, 23, 18, platform::ShowMode::exclusive_or);
    s.help_box = v.keep(23, 7, 56, 18);
    // The text record of the legend, for front ends that show the graphics page as text:
    // the cached picture carries only the record cells it covers wholly, rows 8-17.
    s.help_record = textkeep(kLeft, kRight, kTop, kTop + kLegendLines - 1);
    s.help_box_mode = v.mode();
    v.show(under, 22, 19, platform::ShowMode::copy);
  }
  v.show(s.help_box, 23, 18, platform::ShowMode::copy);
  textshow(s.help_record, kLeft, kTop);
}

}  // namespace

void help() {
  platform::Machine& pc = platform::pc();
  platform::Video& v = pc.video;
  // 1. The legend, the current window and whether a graphics page shows.
  const std::array<std::string, kLegendLines> legend = read_legend();
  const int window = askscr();
  const bool graphics = v.mode() == graphics_mode();

  if (!graphics) {
    // 2. to 5. in the text mode.
    const std::string saved = textkeep(kLeft, kRight, kTop, kTop + kLegendLines - 1);
    for (int k = 0; k < kLegendLines; ++k)
      disp(kTop + k, kLeft, legend[static_cast<std::size_t>(k)], "i");
    pc.read_key();  // read directly: the global keys do not act inside the help
    textshow(saved, kLeft, kTop);
    setscr(window);
    return;
  }

  // 3. Window 0 with the cell coordinates: cell (row r, column c) sits at (c, r). Window
  // 0's own coordinates, its text cursor and the colours are given back as well, so the
  // help leaves nothing changed behind it.
  detail::WindowZeroVisit visit;
  v.set_coords({1, 80, 25, 1});
  const platform::Picture under = v.keep(22, 6, 57, 19);
  draw_graphics_box(v, legend, under);

  // 4. Any key closes the box.
  pc.read_key();

  // 5. The place under the box put back.
  v.show(under, 22, 19, platform::ShowMode::copy);
  visit.end();
}

}  // namespace iolib
