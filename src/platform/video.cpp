/*
 * Keeps what the virtual PC shows in step across three stores: the text cells, the frame buffer
 * and the labels. Opening a window or switching the mode turns screen fractions into a pixel
 * rectangle, from which text output, scrolling and clearing then work for the current window. A
 * printed character enters the cell record in any mode and is also drawn as a glyph in graphics
 * modes. Windows count pixel rows from the bottom and the frame buffer from the top, so positions
 * are flipped on the way. Changes to the visible result raise the generation count.
 */
#include "platform/video.hpp"

#include <algorithm>
#include <cmath>

#include "platform/raster.hpp"

namespace platform {
namespace {

// The pixel of a window edge at the fraction f of an axis n pixels long.
int edge_pixel(double f, int n) { return static_cast<int>(raster::round_half_up(f * (n - 1))); }

double clamp_fraction(double v) {
  if (!(v >= 0)) return 0;  // NaN too
  return std::min(v, 1.0);
}

}  // namespace

// facts_ is looked up from mode_, so mode_ has to stay declared before it in the class. The frame
// buffer takes the adapter's size rather than the mode's, which is why a mode switch only clears
// it and never resizes it.
Video::Video(Adapter adapter)
    : adapter_(adapter),
      mode_(adapter_is_monochrome(adapter) ? "MONO" : "80"),
      facts_(find_video_mode(mode_)),
      frame_(static_cast<std::size_t>(adapter_geometry(adapter).width *
                                      adapter_geometry(adapter).height),
             0) {
  windows_[0].open = true;
  place(windows_[0]);
  labels_.fill(Cell{0, 0});
}

// --- modes ---------------------------------------------------------------------------

void Video::set_mode(std::string_view name) {
  const VideoMode* granted =
      name == "EGAHIRES" ? &adapter_graphics_mode(adapter_) : find_video_mode(name);
  // Both refusals, an unknown name and a mode without this adapter's bit in its mask, come before
  // any state is touched.
  if (granted == nullptr || (granted->granted & adapter_bit(adapter_)) == 0) return;
  facts_ = granted;
  // The name comes from the granted row, not from the request: asking for EGAHIRES can leave
  // another name here, depending on the adapter.
  mode_ = std::string(granted->name);
  text_.clear(7);
  labels_.fill(Cell{0, 0});
  std::fill(frame_.begin(), frame_.end(), std::uint8_t{0});
  // Closed windows are placed too. This has to follow the change of facts_, because place() takes
  // its geometry from there.
  for (Window& w : windows_) {
    w.row = 1;
    w.col = 1;
    place(w);
  }
  pen_down_ = false;
  cursor_shown_ = false;
  ++generation_;
}

bool Video::graphics() const { return !facts_->text; }

Geometry Video::geometry() const { return facts_->geometry; }

int Video::width() const { return adapter_geometry(adapter_).width; }
int Video::height() const { return adapter_geometry(adapter_).height; }

std::uint8_t Video::frame_pixel(int x, int y_from_top) const {
  if (x < 0 || y_from_top < 0 || x >= width() || y_from_top >= height()) return 0;
  return frame_[static_cast<std::size_t>(y_from_top * width() + x)];
}

// --- windows ---------------------------------------------------------------------------

void Video::place(Window& w) const {
  // Both edges are rounded to pixels on their own and both belong to the window. At 640 pixels the
  // region 0.5 .. 1 gives columns 320 .. 639, so hp is 320; the region 0 .. 0.5 ends on column 320
  // as well, so such neighbours share a column.
  const Geometry g = geometry();
  const int x1 = edge_pixel(w.region.right, g.width);
  const int y1 = edge_pixel(w.region.top, g.height);
  w.x0 = edge_pixel(w.region.left, g.width);
  w.y0 = edge_pixel(w.region.bottom, g.height);
  w.hp = x1 - w.x0 + 1;
  w.vp = y1 - w.y0 + 1;
}

void Video::open_window(int k, Region r) {
  if (k < 0 || k >= kWindows) return;
  Region c{clamp_fraction(r.left), clamp_fraction(r.right), clamp_fraction(r.bottom),
           clamp_fraction(r.top)};
  if (c.left > c.right) std::swap(c.left, c.right);
  if (c.bottom > c.top) std::swap(c.bottom, c.top);
  Window& w = windows_[static_cast<std::size_t>(k)];
  // Opening a window that is already open starts it afresh: its coordinates, margin and cursor are
  // lost.
  w = Window{};
  w.open = true;
  w.region = c;
  place(w);
  pen_down_ = false;
}

// Window 0 is the whole screen and stays open. Closing the current window makes window 0
// current.
void Video::close_window(int k) {
  if (k <= 0 || k >= kWindows) return;
  windows_[static_cast<std::size_t>(k)].open = false;
  if (current_ == k) {
    current_ = 0;
    pen_down_ = false;
    ++generation_;  // the visible cursor belongs to the current window
  }
}

bool Video::window_open(int k) const {
  return k >= 0 && k < kWindows && windows_[static_cast<std::size_t>(k)].open;
}

bool Video::select_window(int k) {
  if (!window_open(k)) return false;
  current_ = k;
  pen_down_ = false;
  ++generation_;
  return true;
}

Region Video::region() const { return cur().region; }

void Video::set_coords(Coords c) {
  cur().coords = c;
  pen_down_ = false;
}

Coords Video::coords() const { return cur().coords; }
int Video::window_width() const { return cur().hp; }
int Video::window_height() const { return cur().vp; }
// Zero when the window is lower than one cell; put_char and new_line test for that before they
// move the cursor.
int Video::text_rows() const { return cur().vp / geometry().cell_h; }
int Video::text_columns() const { return cur().hp / geometry().cell_w; }

void Video::set_margin(int k, int columns) {
  if (k < 0 || k >= kWindows) return;
  windows_[static_cast<std::size_t>(k)].margin = std::max(columns, 1);
}

int Video::line_width() const { return std::min(cur().margin, text_columns()); }

// Snaps the text area to the screen's cell grid. With 14-pixel cells and a window whose top is
// pixel row 174, the first text cell has its centre at 174 + 6 = 180, and 180 / 14 + 1 gives
// screen row 13.
int Video::area_screen_row(const Window& w) const {
  const Geometry g = geometry();
  const int top = g.height - (w.y0 + w.vp);  // the window's top pixel row, from the top
  return (top + (g.cell_h - 1) / 2) / g.cell_h + 1;
}

int Video::area_screen_col(const Window& w) const {
  const Geometry g = geometry();
  return (w.x0 + (g.cell_w - 1) / 2) / g.cell_w + 1;
}

Video::PixelRect Video::window_rect() const {
  const Window& w = cur();
  const int top = geometry().height - (w.y0 + w.vp);
  return {w.x0, top, w.x0 + w.hp - 1, top + w.vp - 1};
}

// --- colours ---------------------------------------------------------------------------

void Video::set_colors(int fg, int bg) {
  fg_ = fg & 15;
  bg_ = bg & 15;
}

// --- text in the current window --------------------------------------------------------

void Video::set_cursor(int row, int col) {
  Window& w = cur();
  // The inner max keeps the upper bound at 1 or more in a window smaller than a cell; std::clamp
  // is undefined when its bounds cross.
  w.row = std::clamp(row, 1, std::max(text_rows(), 1));
  w.col = std::clamp(col, 1, std::max(text_columns(), 1));
  ++generation_;
}

int Video::cursor_row() const { return cur().row; }
int Video::cursor_col() const { return cur().col; }

// Moves the text area's rows up by one and clears the new last row.
void Video::scroll_area() {
  const Window& w = cur();
  const int rows = text_rows();
  const int cols = text_columns();
  const int r0 = area_screen_row(w);
  const int c0 = area_screen_col(w);
  text_.scroll_up(r0, c0, r0 + rows - 1, c0 + cols - 1, text_attr());
  if (graphics()) {
    // Labels are dropped, not moved, since they are tied to the pixel position where their glyph
    // was drawn.
    forget_labels(window_rect());
    const Geometry g = geometry();
    const PixelRect wr = window_rect();
    const int span = cols * g.cell_w;
    const int last = wr.top + rows * g.cell_h - 1;  // the last pixel row of whole cells
    // Runs from the top down so that source rows are read before they are overwritten. With two
    // rows of 14 pixels from row 0, last is 27: rows 14 .. 27 move to 0 .. 13, then rows 14 .. 27
    // are filled with bg.
    for (int y = wr.top; y + g.cell_h <= last; ++y) {
      auto from = frame_.begin() + (y + g.cell_h) * width() + wr.left;
      std::copy(from, from + span, frame_.begin() + y * width() + wr.left);
    }
    fill_abs({wr.left, last - g.cell_h + 1, wr.left + span - 1, last}, bg_);
  }
  ++generation_;
}

void Video::advance_row() {
  Window& w = cur();
  w.col = 1;
  if (w.row >= text_rows())
    scroll_area();
  else
    ++w.row;
}

void Video::put_char(std::uint8_t ch) {
  const int width_cols = line_width();
  if (width_cols <= 0 || text_rows() <= 0) return;
  Window& w = cur();
  // The wrap waits for the next character, so filling the last cell of the last row does not
  // scroll yet. It also catches a cursor left beyond a margin that was narrowed later.
  if (w.col > width_cols) advance_row();
  const int row = area_screen_row(w) + w.row - 1;
  const int col = area_screen_col(w) + w.col - 1;
  const std::uint8_t attr = text_attr();
  text_.put(row, col, Cell{ch, attr});
  if (graphics()) {
    const Geometry g = geometry();
    const PixelRect wr = window_rect();
    // The glyph goes to the window's exact pixel position, while the record above uses the nearest
    // grid cell; the two can differ by part of a cell when the window is not aligned to cells.
    draw_glyph(ch, wr.left + (w.col - 1) * g.cell_w, wr.top + (w.row - 1) * g.cell_h, fg_, bg_,
               true, wr);
  }
  ++w.col;
  ++generation_;
}

void Video::new_line() {
  if (text_rows() <= 0) return;
  advance_row();
  ++generation_;
}

void Video::clear_window() {
  Window& w = cur();
  if (graphics()) {
    const PixelRect wr = window_rect();
    fill_abs(wr, bg_);
    blank_record(wr);
  } else {
    const int r0 = area_screen_row(w);
    const int c0 = area_screen_col(w);
    // In a window lower than a cell the bottom row is r0 - 1, and clear_rect then blanks nothing.
    text_.clear_rect(r0, c0, r0 + text_rows() - 1, c0 + text_columns() - 1, text_attr());
  }
  w.row = 1;
  w.col = 1;
  pen_down_ = false;
  ++generation_;
}

// --- absolute cells --------------------------------------------------------------------

void Video::write_cell(int row, int col, std::uint8_t ch, std::uint8_t attr) {
  if (row < 1 || row > kRows || col < 1 || col > kColumns) return;
  text_.put(row, col, Cell{ch, attr});
  if (graphics()) {
    const Geometry g = geometry();
    // Attribute 0xF0 is drawn as colour 0 on colour 7: bit 7 does not reach the pixels but stays
    // in the recorded cell.
    draw_glyph(ch, (col - 1) * g.cell_w, (row - 1) * g.cell_h, attr & 15, (attr >> 4) & 7, true,
               {0, 0, width() - 1, height() - 1});
  }
  ++generation_;
}

void Video::set_bios_cursor(int row, int col) {
  bios_row_ = row;
  bios_col_ = col;
}

int Video::cursor_screen_row() const {
  return std::clamp(area_screen_row(cur()) + cur().row - 1, 1, kRows);
}

// The clamp matters after a character in column 80 of a full-width window: the cursor then stands
// at 81 and is reported at 80.
int Video::cursor_screen_col() const {
  return std::clamp(area_screen_col(cur()) + cur().col - 1, 1, kColumns);
}

// --- pixels and glyphs -----------------------------------------------------------------

void Video::fill_abs(PixelRect r, int colour) {
  r.left = std::max(r.left, 0);
  r.top = std::max(r.top, 0);
  r.right = std::min(r.right, width() - 1);
  r.bottom = std::min(r.bottom, height() - 1);
  // Crossed columns would hand std::fill a reversed range; crossed rows need no test, as the loop
  // does not run.
  if (r.left > r.right) return;
  for (int y = r.top; y <= r.bottom; ++y) {
    auto row = frame_.begin() + y * width();
    std::fill(row + r.left, row + r.right + 1, static_cast<std::uint8_t>(colour));
  }
}

void Video::draw_glyph(std::uint8_t ch, int x, int top, int fg, int bg, bool opaque,
                       PixelRect clip) {
  const Font& font = font_for(adapter_);
  // The frame's own limits are applied on top of the caller's clip, so the index below stays
  // inside the buffer.
  clip.left = std::max(clip.left, 0);
  clip.top = std::max(clip.top, 0);
  clip.right = std::min(clip.right, width() - 1);
  clip.bottom = std::min(clip.bottom, height() - 1);
  for (int gy = 0; gy < font.height; ++gy) {
    const int py = top + gy;
    if (py < clip.top || py > clip.bottom) continue;
    for (int gx = 0; gx < font.width; ++gx) {
      const int px = x + gx;
      if (px < clip.left || px > clip.right) continue;
      const bool set = font.pixel(ch, gx, gy);
      if (set || opaque)
        frame_[static_cast<std::size_t>(py * width() + px)] =
            static_cast<std::uint8_t>(set ? fg : bg);
    }
  }
}

void Video::blank_record(PixelRect r) {
  const Geometry g = geometry();
  // Cells whose pixel rectangle lies wholly inside r and on the screen.
  const int c0 = (std::max(r.left, 0) + g.cell_w - 1) / g.cell_w;
  // The first cell is rounded up and the last one down, leaving whole cells only. With 8-pixel
  // cells, pixels 4 .. 20 give c0 = 1 and c1 = 21 / 8 - 1 = 1, the cell on pixels 8 .. 15.
  const int c1 = (std::min(r.right, width() - 1) + 1) / g.cell_w - 1;
  const int r0 = (std::max(r.top, 0) + g.cell_h - 1) / g.cell_h;
  const int r1 = (std::min(r.bottom, height() - 1) + 1) / g.cell_h - 1;
  // Before the early return, because a rectangle too small to hold a whole cell can still cover a
  // label's centre.
  forget_labels(r);
  if (c0 > c1 || r0 > r1) return;
  text_.clear_rect(r0 + 1, c0 + 1, r1 + 1, c1 + 1, text_attr());
}

void Video::forget_labels(PixelRect r) {
  // A label goes with the centre of its glyph, wherever the point put it.
  const Geometry g = geometry();
  for (std::size_t i = 0; i < labels_.size(); ++i) {
    if (labels_[i].ch == 0) continue;
    const int cx = label_places_[i].left + g.cell_w / 2, cy = label_places_[i].top + g.cell_h / 2;
    if (cx >= r.left && cx <= r.right && cy >= r.top && cy <= r.bottom) labels_[i] = Cell{0, 0};
  }
}

Cell Video::label(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > kColumns) return Cell{0, 0};
  return labels_[static_cast<std::size_t>((row - 1) * kColumns + (col - 1))];
}

Video::LabelPlace Video::label_place(int row, int col) const {
  if (row < 1 || row > kRows || col < 1 || col > kColumns) return {};
  return label_places_[static_cast<std::size_t>((row - 1) * kColumns + (col - 1))];
}

}  // namespace platform
