/*
 * Builds one terminal frame from the emulated screen, as a pixel image or as character cells. A
 * caller asks due and then calls render, which records the size and generation that due compares
 * next time. Render picks one of three outcomes: a notice when the window is too small, an image
 * through render_image, or cells through the painter. The flag image_shown_ ties them together:
 * leaving image output must go through leave_image before cells or the notice are drawn.
 */
#include "frontend/terminal/frame_writer.hpp"

#include <algorithm>

#include "frontend/terminal/kitty.hpp"
#include "frontend/terminal/pixel_page.hpp"
#include "frontend/terminal/sixel.hpp"
#include "frontend/terminal/text_cells.hpp"
#include "frontend/terminal/unicode_graphics.hpp"
#include "platform/cp437.hpp"

namespace frontend::terminal {
namespace {

// The characters a graphics page shows as text: those printed at text positions, and the
// labels shown at points where no character was printed.
platform::TextScreen shown_text(const platform::Video& video) {
  // Works on a copy, so adding labels leaves the video's own text alone. A label fills a position
  // only if it holds a space, so printed characters win.
  platform::TextScreen shown = video.text();
  for (int row = 1; row <= platform::kRows; ++row)
    for (int col = 1; col <= platform::kColumns; ++col) {
      const platform::Cell label = video.label(row, col);
      if (label.ch != 0 && shown.at(row, col).ch == ' ') shown.put(row, col, label);
    }
  return shown;
}

constexpr const char* kTooSmallShort = "Fenster zu klein: 80 \u00D7 25 n\u00F6tig";

bool same_size(const TerminalSize& a, const TerminalSize& b) {
  return a.rows == b.rows && a.cols == b.cols && a.x_pixels == b.x_pixels &&
         a.y_pixels == b.y_pixels;
}

// The first `cols` characters of a UTF-8 text.
std::string fit(std::string_view text, int cols) {
  std::string out;
  int n = 0;
  while (!text.empty() && n < cols) {
    auto step = platform::cp437::decode_utf8(text);
    // A zero step means no whole character could be decoded; stopping here avoids an endless loop.
    if (step.length == 0) break;
    out.append(text.substr(0, step.length));
    text.remove_prefix(step.length);
    ++n;
  }
  return out;
}

int length_of(std::string_view utf8) {
  int n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "ö" counts
  // once.
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

}  // namespace

FrameWriter::FrameWriter(const Capabilities& caps, ColorMode mode)
    : caps_(caps), painter_(mode) {
  // Kitty wins when both protocols are available; with neither, graphics pages are drawn as cells.
  if (caps.kitty_graphics) {
    protocol_ = PixelProtocol::kitty;
  } else if (caps.sixel) {
    protocol_ = PixelProtocol::sixel;
  }
}

bool FrameWriter::due(const platform::Video& video, const TerminalSize& size) const {
  return !drawn_ || video.generation() != generation_ || !same_size(size, size_);
}

void FrameWriter::invalidate() {
  // Both steps are needed: this makes due return true, while the painter's invalidate makes the
  // next cell output start from a cleared screen.
  drawn_ = false;
  painter_.invalidate();
}

// Tries the reported window pixels first, then the probed cell size, then the probed area. The
// division rounds down: 805 pixels over 100 columns give 8. A result of 0 in either direction
// makes render fall back to cells.
void FrameWriter::cell_size(const TerminalSize& size, int& w, int& h) const {
  w = h = 0;
  if (size.x_pixels > 0 && size.y_pixels > 0 && size.cols > 0 && size.rows > 0) {
    w = size.x_pixels / size.cols;
    h = size.y_pixels / size.rows;
  } else if (caps_.cell_w > 0 && caps_.cell_h > 0) {
    w = caps_.cell_w;
    h = caps_.cell_h;
  } else if (caps_.area_w > 0 && caps_.area_h > 0 && size.cols > 0 && size.rows > 0) {
    w = caps_.area_w / size.cols;
    h = caps_.area_h / size.rows;
  }
}

void FrameWriter::render(const platform::Video& video, const TerminalSize& size,
                         std::string& out) {
  // The buffer may already hold other output, so the synchronized-update marks go around this
  // frame's bytes only.
  const std::size_t start = out.size();
  // A terminal may move or drop content when resized, so the painter's record can't be kept.
  if (!same_size(size, size_)) painter_.invalidate();
  size_ = size;
  drawn_ = true;
  generation_ = video.generation();

  if (size.rows < platform::kRows || size.cols < platform::kColumns) {
    if (image_shown_) leave_image(out);
    out += "\x1B[0m"    // default colours
           "\x1B[2J"    // clear the screen
           "\x1B[H"     // cursor home
           "\x1B[?25l";  // hide the cursor
    std::string_view text = length_of(kTooSmall) <= size.cols ? kTooSmall : kTooSmallShort;
    out += fit(text, size.cols);
    // The notice was written without the painter, whose record of the screen is now wrong.
    painter_.invalidate();
    too_small_ = true;
  } else {
    too_small_ = false;
    int cw = 0, ch = 0;
    cell_size(size, cw, ch);
    if (video.graphics() && protocol_ != PixelProtocol::none && cw > 0 && ch > 0) {
      render_image(video, size, out);
    } else {
      // Must come before paint, whose full redraw then clears what the image left.
      if (image_shown_) leave_image(out);
      if (video.graphics()) {
        compose_unicode_graphics(page_of(video), shown_text(video), video.adapter(), grid_);
      } else {
        compose_text(video, grid_);
      }
      painter_.paint(grid_, cursor_of(video), out);
    }
  }
  // A frame that added no bytes gets no marks either.
  if (caps_.synchronized && out.size() > start) {
    out.insert(start, "\x1B[?2026h");  // begin synchronized update
    out += "\x1B[?2026l";              // end synchronized update
  }
}

void FrameWriter::render_image(const platform::Video& video, const TerminalSize& size,
                               std::string& out) {
  int cw = 0, ch = 0;
  cell_size(size, cw, ch);
  grid_.fill(TermCell{});
  // The default CursorState also hides the terminal's cursor. While the picture stays up the cells
  // remain blank, so later frames add almost nothing here.
  painter_.paint(grid_, CursorState{}, out);  // blank cells under the picture
  // A sixel image reaching the last row would scroll the screen.
  const int rows = protocol_ == PixelProtocol::sixel ? std::min(platform::kRows, size.rows - 1)
                                                     : platform::kRows;
  const PixelSize target = picture_size(cw, ch, rows);
  GraphicsPage page = page_of(video);
  add_cursor(video, page);
  const IndexedImage picture = resample(page.image, target.width, target.height);
  out += "\x1B[H";  // cursor to the top left, where the picture goes
  if (protocol_ == PixelProtocol::sixel) {
    // Needed once per stretch of images, not per frame.
    if (!image_shown_) out += "\x1B[?8452h";  // cursor beside the image afterwards
    encode_sixel(picture, out);
  } else {
    // The new image goes out under the other id before the old one is deleted, so the picture is
    // never missing in between. The first image gets id 2, as image_id_ starts at 1.
    const int next = image_id_ == 1 ? 2 : 1;
    encode_kitty(picture, next, out);
    if (image_shown_) kitty_delete(image_id_, out);  // the old one, now covered
    image_id_ = next;
  }
  // Drawing the picture moved the cursor behind the painter's back.
  painter_.forget_cursor();
  image_shown_ = true;
}

void FrameWriter::leave_image(std::string& out) {
  // Id 0 deletes all images, so the current id need not be known.
  if (protocol_ == PixelProtocol::kitty) kitty_delete(0, out);
  painter_.invalidate();  // the clear that follows removes sixel pixels
  image_shown_ = false;
}

}  // namespace frontend::terminal
