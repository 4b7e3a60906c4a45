#include "frontend/terminal/frame_writer.hpp"

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/terminal/kitty.hpp"
#include "frontend/terminal/pixel_page.hpp"
#include "frontend/terminal/sixel.hpp"
#include "frontend/terminal/text_cells.hpp"
#include "frontend/terminal/tmux.hpp"
#include "frontend/terminal/unicode_graphics.hpp"
#include "platform/cp437.hpp"

namespace frontend::terminal {
namespace {

constexpr const char* kTooSmallShort = "Fenster zu klein: 80 \u00D7 25 n\u00F6tig";
constexpr const char* kTooSmallWayOut = "Strg-C beendet das Programm.";

bool same_size(const TerminalSize& a, const TerminalSize& b) {
  return a.rows == b.rows && a.cols == b.cols && a.x_pixels == b.x_pixels &&
         a.y_pixels == b.y_pixels;
}

int length_of(std::string_view utf8) {
  int n = 0;
  // UTF-8 continuation bytes have the form 10xxxxxx and are skipped, so a two-byte "ö" counts
  // once.
  for (char c : utf8) n += (static_cast<unsigned char>(c) & 0xC0) != 0x80 ? 1 : 0;
  return n;
}

// The bytes of the first `cols` characters of a UTF-8 text.
std::size_t prefix_bytes(std::string_view text, int cols) {
  std::size_t at = 0;
  for (int n = 0; n < cols && at < text.size(); ++n) {
    auto step = platform::cp437::decode_utf8(text.substr(at));
    if (step.length == 0) break;
    at += step.length;
  }
  return at;
}

// The text broken into lines of at most `cols` characters at blanks; a word longer
// than a line is broken where the line ends.
std::vector<std::string> wrap(std::string_view text, int cols) {
  std::vector<std::string> lines;
  std::string line;
  while (!text.empty()) {
    const std::size_t blank = text.find(' ');
    std::string_view word = text.substr(0, blank);
    text = blank == std::string_view::npos ? std::string_view() : text.substr(blank + 1);
    while (!word.empty()) {
      const int room = line.empty() ? cols : cols - length_of(line) - 1;
      if (length_of(word) <= room) {
        if (!line.empty()) line += ' ';
        line += word;
        word = {};
      } else if (line.empty()) {
        const std::size_t cut = prefix_bytes(word, cols);
        lines.emplace_back(word.substr(0, cut));
        word.remove_prefix(cut);
      } else {
        lines.push_back(std::move(line));
        line.clear();
      }
    }
  }
  if (!line.empty()) lines.push_back(std::move(line));
  return lines;
}

// The lines asking for a larger window, as many as fit: the request, a blank line and
// the way out; where those do not fit, the short request.
std::vector<std::string> too_small_lines(int rows, int cols) {
  if (cols <= 0 || rows <= 0) return {};
  std::vector<std::string> lines = wrap(FrameWriter::kTooSmall, cols);
  const std::vector<std::string> way_out = wrap(kTooSmallWayOut, cols);
  if (static_cast<int>(lines.size() + 1 + way_out.size()) <= rows) {
    lines.emplace_back();
    lines.insert(lines.end(), way_out.begin(), way_out.end());
  }
  if (static_cast<int>(lines.size()) > rows) lines = wrap(kTooSmallShort, cols);
  if (static_cast<int>(lines.size()) > rows) lines.resize(static_cast<std::size_t>(rows));
  return lines;
}

}  // namespace

FrameWriter::FrameWriter(const Capabilities& caps, ColorMode mode) : caps_(caps), painter_(mode) {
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

void FrameWriter::render(const platform::Video& video, const TerminalSize& size, std::string& out) {
  const std::size_t start = out.size();
  if (!same_size(size, size_)) painter_.invalidate();
  size_ = size;
  drawn_ = true;
  generation_ = video.generation();

  if (size.rows < platform::kRows || size.cols < platform::kColumns) {
    if (image_shown_) leave_image(out);
    out +=
        "\x1B[0m"     // default colours
        "\x1B[2J"     // clear the screen
        "\x1B[?25l";  // hide the cursor
    int row = 1;
    for (const std::string& line : too_small_lines(size.rows, size.cols)) {
      out += "\x1B[" + std::to_string(row++) + ";1H";  // to the line's start
      out += line;
    }
    painter_.invalidate();
    too_small_ = true;
  } else {
    too_small_ = false;
    int cw = 0, ch = 0;
    cell_size(size, cw, ch);
    if (video.graphics() && protocol_ != PixelProtocol::none && cw > 0 && ch > 0) {
      render_image(video, size, out);
    } else {
      if (image_shown_) leave_image(out);
      if (video.graphics()) {
        compose_unicode_page(video, grid_);
      } else {
        compose_text(video, grid_);
      }
      painter_.paint(grid_, cursor_of(video), out);
    }
  }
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
  painter_.paint(grid_, CursorState{}, out);  // blank cells under the picture
  // A sixel image reaching the last row would scroll the screen.
  const int rows = protocol_ == PixelProtocol::sixel ? std::min(platform::kRows, size.rows - 1)
                                                     : platform::kRows;
  const PixelSize target = picture_size(cw, ch, rows);
  GraphicsPage page = page_of(video);
  add_cursor(video, page);
  const IndexedImage picture = resample(page.image, target.width, target.height);
  out += "\x1B[H";  // cursor to the top left, where the picture goes
  // Through tmux the picture goes to the terminal outside, whose cursor tmux has not
  // moved yet: it is put at the pane's top left there, and back afterwards.
  std::string image;
  if (caps_.tmux.on) {
    image += "\x1B\x37";  // ESC 7: save the cursor
    image += "\x1B[" + std::to_string(caps_.tmux.top + 1) + ";" +
             std::to_string(caps_.tmux.left + 1) + "H";  // the pane's top left
  }
  if (protocol_ == PixelProtocol::sixel) {
    if (!image_shown_) image += "\x1B[?8452h";  // cursor beside the image afterwards
    encode_sixel(picture, image);
  } else {
    const int next = image_id_ == 1 ? 2 : 1;
    encode_kitty(picture, next, image);
    if (image_shown_) kitty_delete(image_id_, image);  // the old one, now covered
    image_id_ = next;
  }
  if (caps_.tmux.on) {
    image += "\x1B\x38";  // ESC 8: restore the cursor
    wrap_for_tmux(image, out);
  } else {
    out += image;
  }
  painter_.forget_cursor();
  image_shown_ = true;
}

void FrameWriter::leave_image(std::string& out) {
  if (protocol_ == PixelProtocol::kitty) {
    std::string del;
    kitty_delete(0, del);
    if (caps_.tmux.on) {
      wrap_for_tmux(del, out);
    } else {
      out += del;
    }
  }
  painter_.invalidate();  // the clear that follows removes sixel pixels
  image_shown_ = false;
}

}  // namespace frontend::terminal
