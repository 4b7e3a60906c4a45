#pragma once
// The video part of the virtual PC: the current mode, the text screen, the frame buffer
// of the adapter's graphics mode, the seven numbered windows with user coordinates, text
// cursors and scrolling, the pen and the drawing operations.
//
// Conventions: pixel columns count from 0 at the left, pixel rows from 0 at the
// BOTTOM unless "from the top" is said. round(v) is floor(v + 0.5). A window on the
// fractions (l, r, b, t) covers pixel columns round(l(W-1)) .. round(r(W-1)) and pixel
// rows round(b(H-1)) .. round(t(H-1)), both ends included; hp and vp are those counts.
// User coordinates map linearly: column = round((x-left)/(right-left)(hp-1)),
// row = round((y-bottom)/(top-bottom)(vp-1)), so left/right and bottom/top fall on the
// first and last pixel; bottom may exceed top. Equal ends map to the first pixel.
// In the text modes windows use the 640 x 350 geometry with 8 x 14 cells.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/adapter.hpp"
#include "platform/font.hpp"
#include "platform/text_screen.hpp"

namespace platform {

namespace raster {
struct Canvas;
}

inline constexpr int kWindows = 7;  // 0 .. 6

enum class BoxMode { clear, area, outline, ellipse };
enum class ShowMode { copy, exclusive_or, inclusive_or };

// A kept rectangle of pixels. Pictures stay valid across windows and mode switches.
struct Picture {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;  // colour indices, rows from the top
  // The text-record cells the rectangle covers wholly, put back by a copy-show at a
  // cell-aligned place.
  int record_dx = 0;  // pixel offset of the first whole cell from the picture's left
  int record_dy = 0;  // and from its top
  int record_cols = 0;
  int record_rows = 0;
  std::vector<Cell> record;
  // The labels of the same cells (ch 0: none), each with where its glyph stood relative
  // to its cell's top-left pixel; a copy-show at a cell-aligned place puts them back too.
  std::vector<Cell> labels;
  std::vector<std::pair<int, int>> label_offsets;
};

struct Region {
  double left = 0, right = 1, bottom = 0, top = 1;  // screen fractions
};

struct Coords {
  double left = 0, right = 1, bottom = 0, top = 1;  // user coordinates
};

class Video {
 public:
  // Power-on state: text mode "80" (colour adapters) or "MONO" (monochrome ones), blank
  // screen with attribute 7, all windows closed except 0, window 0 current, fg 7, bg 0,
  // cursor hidden.
  explicit Video(Adapter adapter);

  Adapter adapter() const { return adapter_; }

  // --- modes -------------------------------------------------------------------
  // Asks for a mode by name. "MONO", "80", "BW80" are granted on every adapter.
  // "EGAHIRES" gives the adapter's graphics mode (EGA "EGAHIRES", EGA mono "EGAMONO",
  // CGA "MEDRES", Hercules "HERCULES"); "HIRES" and "MEDRES" are granted on CGA; a
  // request for another mode the adapter lacks leaves the mode as it is.
  // Every granted switch clears the screen, also to the mode already set: cells to
  // blanks with attribute 7, frame buffer to 0, every window's text cursor home, pen
  // lifted, cursor hidden. Regions, coordinates, margins, colours and the current
  // window stay.
  void set_mode(std::string_view name);
  const std::string& mode() const { return mode_; }
  // The current mode's row of the modes table.
  const VideoMode& mode_facts() const { return *facts_; }
  bool graphics() const;  // not a text mode
  // The screen geometry of the current mode (text modes: 640 x 350, 8 x 14; MEDRES is
  // treated as 640 x 200 with 8 x 8 cells, HIRES likewise).
  Geometry geometry() const;

  TextScreen& text() { return text_; }
  const TextScreen& text() const { return text_; }

  // --- frame buffer (graphics modes) ------------------------------------------------
  // width() x height() colour indices 0..15, rows from the top; sized for the adapter's
  // graphics mode.
  int width() const;
  int height() const;
  const std::vector<std::uint8_t>& frame() const { return frame_; }
  std::uint8_t frame_pixel(int x, int y_from_top) const;

  // --- windows -----------------------------------------------------------------
  // Fractions outside 0..1 are clamped. A newly opened window has coordinates
  // 0..1 x 0..1, its text cursor at 1, 1 and its full width as margin.
  void open_window(int k, Region r);
  void close_window(int k);
  bool window_open(int k) const;
  // Selecting lifts the pen. Returns false (and changes nothing) for a closed window or
  // a number outside 0..6.
  bool select_window(int k);
  int current_window() const { return current_; }
  Region region() const;      // of the current window
  void set_coords(Coords c);  // of the current window; lifts the pen
  Coords coords() const;
  int window_width() const;   // hp of the current window
  int window_height() const;  // vp
  // Text area of the current window in whole cells: columns = hp div cw, rows = vp div ch.
  int text_rows() const;
  int text_columns() const;
  // The right margin of window k in columns; the line width is min(margin, columns).
  void set_margin(int k, int columns);
  int line_width() const;  // of the current window

  // --- colours -------------------------------------------------------------------
  void set_colors(int fg, int bg);
  int fg() const { return fg_; }
  int bg() const { return bg_; }

  // --- text in the current window ------------------------------------------------------
  // The text cursor of the current window, 1-based in its text area; positions outside
  // the area are clamped. The column may stand one past the line width after a character
  // in the last column (the wrap is deferred until the next character or line end).
  void set_cursor(int row, int col);
  int cursor_row() const;
  int cursor_col() const;
  // Writes one character at the cursor and moves it right: text modes write the cell
  // with attribute bg*16+fg, graphics modes draw the glyph opaquely (cell filled with bg,
  // glyph in fg) and record the character. A cursor past the line width first moves to
  // column 1 of the next row. Moving below the last row scrolls the window's text area
  // up by one row (the new last row cleared to bg; the text record scrolls along; in
  // graphics the strip below the last whole cell row stays).
  void put_char(std::uint8_t ch);
  // Column 1 of the next row, scrolling on the last row.
  void new_line();
  // Graphics: the window's pixels to bg and the record cells it covers wholly to blanks.
  // Text modes: its text-area cells to blanks with attribute bg*16+fg. Homes the cursor
  // and lifts the pen.
  void clear_window();

  // --- absolute cells (the video BIOS) ------------------------------------------------
  // Writes one character with its attribute at (row, col), 1-based; positions outside the
  // screen are dropped. Graphics modes draw it opaquely at the cell (glyph in the
  // attribute's low nibble on bits 4-6) and record it.
  void write_cell(int row, int col, std::uint8_t ch, std::uint8_t attr);
  void set_bios_cursor(int row, int col);
  int bios_cursor_row() const { return bios_row_; }
  int bios_cursor_col() const { return bios_col_; }

  // The visible text cursor is the current window's text cursor, when switched on.
  void show_cursor(bool on) {
    if (cursor_shown_ != on) ++generation_;
    cursor_shown_ = on;
  }
  bool cursor_shown() const { return cursor_shown_; }
  // The screen cell (1-based) of the current window's text cursor.
  int cursor_screen_row() const;
  int cursor_screen_col() const;

  // --- drawing in the current window (user coordinates, clipped to the window) ---------
  // In the text modes there are no pixels to draw on: drawing does nothing and pixel
  // reads give 0.
  // Draw to: joins the point to the previous one if the pen is down; with the pen up it
  // only puts the pen down there. The pen stays down.
  void draw_to(double x, double y);
  // Draw and lift: joins the point to the previous one if the pen was down, or sets a
  // single dot; then lifts.
  void draw_and_lift(double x, double y);
  void lift_pen();
  // lift, draw to A, draw and lift B: both end pixels set.
  void line(double x1, double y1, double x2, double y2);
  // Corners in any order, both corner pixels included. clear fills with bg, area with
  // fg, outline draws the edges in fg, ellipse the outline of the inscribed ellipse.
  void box(double x1, double y1, double x2, double y2, BoxMode mode);
  // Inside (even-odd rule) and outline in fg; the last vertex joins the first.
  void polygon(const std::vector<std::pair<double, double>>& vertices);
  // Fills with fg the 4-connected region of pixels that are not fg, bounded by fg pixels
  // and the window's edges; a seed on fg or outside the window fills nothing.
  void flood_fill(double x, double y);
  // The rectangle between two corners, both corner pixels included; parts outside the
  // current window read as 0.
  Picture keep(double x1, double y1, double x2, double y2) const;
  // The picture's lower-left pixel goes to the pixel of the point; it extends to the
  // right and upwards on the screen, clipped to the current window.
  void show(const Picture& p, double x, double y, ShowMode mode);
  // Text at a point: glyphs of the cell size, only their set pixels drawn in fg, the
  // lower-left corner of the first cell at the point; the record is left alone.
  void text_at(double x, double y, std::string_view cp437_text);
  // Colour index at a point of the current window; 0 outside it.
  std::uint8_t pixel_at(double x, double y) const;

  // Characters shown by exclusive or or by or at a point (the labels beside axes), for
  // front ends without pixels: ch is 0 where a cell holds none. Such shows leave the text
  // record alone; a second exclusive or of the same text takes its label away again, and
  // clearing pixels, copying a picture over them or a mode switch take the labels there
  // with them. Rows and columns are 1-based.
  Cell label(int row, int col) const;
  // Where the glyph of a cell's label was drawn: its top-left pixel, absolute, rows from
  // the top. Meaningful where label(row, col) holds a character.
  struct LabelPlace {
    int left = 0;
    int top = 0;
  };
  LabelPlace label_place(int row, int col) const;

  // Counts every change of what the screen shows (cells, pixels, mode, cursor), so that a
  // front end can tell whether to redraw.
  std::uint64_t generation() const { return generation_; }
  // Marks a change made directly on text() (saved text blocks put back).
  void touch() { ++generation_; }
  // Puts back a copy of this screen kept earlier: mode, cells, pixels, labels, windows,
  // colours, cursors and pen as they were then, counted as a change.
  void put_back(const Video& kept) {
    const std::uint64_t g = generation_;
    *this = kept;
    generation_ = g + 1;
  }

 private:
  // A window's state. The pixel rectangle is worked out anew from the region whenever the
  // window is opened or the mode changes: columns x0 .. x0 + hp - 1, rows from the bottom
  // y0 .. y0 + vp - 1.
  struct Window {
    bool open = false;
    Region region;
    Coords coords;
    int margin = kColumns;
    int row = 1;  // text cursor, 1-based in the text area
    int col = 1;
    int x0 = 0, y0 = 0, hp = 1, vp = 1;
  };
  // A point in pixels relative to the current window (column from its left, row from its
  // bottom), before rounding.
  struct PixelPoint {
    double x, y;
  };
  // A rectangle of the frame buffer in absolute pixels, rows from the top, both ends
  // included; empty when left > right or top > bottom.
  struct PixelRect {
    int left, top, right, bottom;
  };

  Window& cur() { return windows_[static_cast<std::size_t>(current_)]; }
  const Window& cur() const { return windows_[static_cast<std::size_t>(current_)]; }
  void place(Window& w) const;
  // The screen cell (1-based) holding text-area cell (1, 1) of w: the cell that contains
  // the centre of that text cell.
  int area_screen_row(const Window& w) const;
  int area_screen_col(const Window& w) const;
  std::uint8_t text_attr() const { return static_cast<std::uint8_t>((bg_ << 4) | fg_); }
  void scroll_area();
  void advance_row();
  PixelPoint to_pixels(double x, double y) const;
  // The current window of the frame buffer; empty in the text modes, where drawing
  // draws nothing.
  raster::Canvas canvas();
  PixelRect window_rect() const;  // of the current window
  // Draws a glyph with its cell's top-left at absolute (x, top); opaque fills the cell
  // with bg first. Clipped to clip.
  void draw_glyph(std::uint8_t ch, int x, int top, int fg, int bg, bool opaque, PixelRect clip);
  // Blanks the record cells lying wholly inside r, and the labels whose glyph's centre
  // lies inside r.
  void blank_record(PixelRect r);
  void forget_labels(PixelRect r);
  void show_labels(const Picture& p, int left, int top, ShowMode mode);
  void fill_abs(PixelRect r, int colour);

  Adapter adapter_;
  std::string mode_;
  const VideoMode* facts_;  // of mode_
  TextScreen text_;
  std::array<Cell, kRows * kColumns> labels_{};  // ch 0: no label in the cell
  std::array<LabelPlace, kRows * kColumns> label_places_{};
  std::vector<std::uint8_t> frame_;
  std::array<Window, kWindows> windows_{};
  int current_ = 0;
  int fg_ = 7;
  int bg_ = 0;
  int bios_row_ = 1;
  int bios_col_ = 1;
  bool cursor_shown_ = false;
  bool pen_down_ = false;
  double pen_x_ = 0, pen_y_ = 0;  // user coordinates of the current window
  std::uint64_t generation_ = 0;
};

}  // namespace platform
