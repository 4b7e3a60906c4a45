// Windows, attribute classes and the graphics mode.

#include <array>

#include "iolib/iolib.hpp"
#include "iolib/state.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"

namespace iolib {
namespace detail {

State& state() {
  static State s;
  return s;
}

}  // namespace detail

using detail::state;

namespace {

constexpr int kAttrInverse = 112;  // black on light grey
constexpr int kAttrRed = 4;        // the shaded background of the title screen

constexpr int kCanvas = 5;
constexpr int kUserWindow = 6;
constexpr int kWindow3 = 3;

// The windows init opens, as screen fractions (x from the left, y from the bottom).
struct WindowTable {
  int number;
  platform::Region region;
};
constexpr std::array<WindowTable, 6> kWindows = {{
    {1, {0.0625, 0.975, 0.1, 0.88}},   // the text area inside the page frame
    {2, {0.4375, 0.975, 0.1, 0.88}},   // its right part
    {3, {0.0, 1.0, 0.0, 1.0}},         // free, reopened by openwindow3
    {4, {0.0625, 0.4375, 0.1, 0.88}},  // its left part
    {5, {0.0, 1.0, 0.0, 1.0}},         // the canvas of a drawing
    {6, {0.0, 1.0, 0.0, 1.0}},         // the user window of a drawing
}};

void reopen(int k, double left, double right, double bottom, double top) {
  platform::Video& v = platform::pc().video;
  v.close_window(k);
  v.open_window(k, {left, right, bottom, top});
  setscr(k);
}

}  // namespace

void initialize() {
  state() = detail::State{};
  // Progress on the still plain screen, in window 0, ending its line.
  platform::Video& v = platform::pc().video;
  for (char c : std::string_view("RECHNIKA .")) v.put_char(static_cast<std::uint8_t>(c));
  v.new_line();
}

void init() {
  platform::Video& v = platform::pc().video;
  // 1. Windows 1-6, then window 0 again. Windows 1 and 4 keep their full width (73 and
  // 30 columns) as their right margin.
  for (const WindowTable& w : kWindows) v.open_window(w.number, w.region);
  setscr(0);

  // 2. The graphics mode: whatever the adapter gives for EGAHIRES; a CGA answers with
  // MEDRES, and then HIRES is taken.
  v.set_mode("EGAHIRES");
  if (v.mode() == "MEDRES") v.set_mode("HIRES");
  state().graphics_mode = v.mode();

  // 3. The attribute classes.
  const platform::ClassAttributes& a = v.mode_facts().classes;
  state().attr_n = a.n;
  state().attr_m = a.m;
  state().attr_h = a.h;
}

int attribute(std::string_view cls) {
  if (cls.empty()) return -1;
  switch (cls.front()) {
    case 'n': return state().attr_n;
    case 'm': return state().attr_m;
    case 'h': return state().attr_h;
    case 'i': return kAttrInverse;
    case 'r': return kAttrRed;
    default: return -1;
  }
}

void disp(int row, int col, std::string_view text, std::string_view cls) {
  const int attr = attribute(cls);
  if (attr >= 0) attrprint(row, col, text, attr);
}

void setscr(int window) {
  platform::Video& v = platform::pc().video;
  if (window < 1 || window > 6 || !v.select_window(window)) {
    window = 0;
    v.select_window(0);
  }
  state().current_window = window;
  v.set_colors(state().attr_n, 0);
}

int askscr() { return state().current_window; }
int askvoll() { return state().full_screen; }
const std::string& graphics_mode() { return state().graphics_mode; }

void graphmode() {
  platform::pc().video.set_mode(state().graphics_mode);
  setscr(0);
}

void opencanvas(double left, double right, double bottom, double top) {
  reopen(kCanvas, left, right, bottom, top);
}
void openuserwindow(double left, double right, double bottom, double top) {
  reopen(kUserWindow, left, right, bottom, top);
}
void openwindow3(double left, double right, double bottom, double top) {
  reopen(kWindow3, left, right, bottom, top);
}

void gotocanvas() {
  if (!platform::pc().video.window_open(kCanvas))
    runtime::raise(kNoCanvas, "No canvas window yet.");
  setscr(kCanvas);
}

void gotouserwindow() { setscr(kUserWindow); }

CharSize charsize() {
  const platform::Video& v = platform::pc().video;
  CharSize s{};
  s.width = v.window_width();
  s.height = v.window_height();
  s.rows = v.text_rows();
  s.columns = v.text_columns();
  s.cell_width = s.columns > 0 ? s.width / s.columns : 0;
  s.cell_height = s.rows > 0 ? s.height / s.rows : 0;
  return s;
}

void plottext(double x, double y, std::string_view text) {
  if (text.empty()) return;
  platform::Video& v = platform::pc().video;
  const int window = askscr();
  const platform::Coords coords = v.coords();

  // Print the text at row 1 of window 0 with pixel coordinates, keep it as a picture,
  // and put back what was there.
  setscr(0);
  const int row = v.cursor_row(), col = v.cursor_col();
  const int w = v.window_width(), h = v.window_height();
  v.set_coords({0, static_cast<double>(w - 1), 0, static_cast<double>(h - 1)});
  const platform::Geometry g = v.geometry();
  const double right = static_cast<double>(static_cast<int>(text.size()) * g.cell_w - 1);
  const double top = h - 1, bottom = h - g.cell_h;
  const platform::Picture under = v.keep(0, top, right, bottom);
  v.box(0, top, right, bottom, platform::BoxMode::clear);
  v.set_cursor(1, 1);
  for (char c : text) v.put_char(static_cast<std::uint8_t>(c));
  const platform::Picture printed = v.keep(0, top, right, bottom);
  v.show(under, 0, bottom, platform::ShowMode::copy);
  v.set_cursor(row, col);

  setscr(window);
  v.set_coords(coords);
  v.show(printed, x, y, platform::ShowMode::exclusive_or);
}

void highlight(int on) {
  if (state().graphics_mode != "HIRES") return;
  platform::Video& v = platform::pc().video;
  const platform::Coords coords = v.coords();
  const double w = v.window_width(), h = v.window_height();
  v.set_coords({1, w, 1, h});
  // Every dot is also set one pixel to its right: one-pixel lines become two wide.
  const platform::Picture whole = v.keep(1, 1, w, h);
  v.show(whole, 2, 1, platform::ShowMode::inclusive_or);
  if (on == 1) {
    v.line(1, 1, 1, h);
    v.line(w, 1, w, h);
  }
  v.set_coords(coords);
}

}  // namespace iolib
