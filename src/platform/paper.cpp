#include "platform/paper.hpp"

#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <csetjmp>

#include "platform/adapter.hpp"
#include "platform/font.hpp"

namespace platform {
namespace {

// Positions are kept in fine units, which every density and spacing divides.
constexpr int kUnitsX = 720;   // per inch across
constexpr int kUnitsY = 1080;  // per inch down
constexpr int kLineWidth = 8 * kUnitsX;
constexpr int kCharWidth = kUnitsX / 10;  // 10 characters per inch

constexpr std::uint8_t kEsc = 0x1B;

// Columns per inch of a bit-image mode (ESC "*" m).
int mode_density(int mode) {
  switch (mode) {
    case 1:
    case 2:
    case 33: return 120;
    case 3: return 240;
    case 4: return 80;
    case 5: return 72;
    case 6:
    case 38: return 90;
    case 7: return 144;
    case 39: return 180;
    case 40: return 360;
    default: return 60;  // 0, 32 and the modes the sheet does not know
  }
}
bool mode_has_24_dots(int mode) { return mode >= 32; }

// The density of the stream's first bit image, 0 when it has none.
int first_density(std::span<const std::uint8_t> b) {
  for (std::size_t i = 0; i + 1 < b.size(); ++i) {
    if (b[i] != kEsc) continue;
    const std::uint8_t c = b[i + 1];
    if (c == '*') return i + 2 < b.size() ? mode_density(b[i + 2]) : 0;
    if (c == 'K') return 60;
    if (c == 'L' || c == 'Y') return 120;
    if (c == 'Z') return 240;
    ++i;
    if (c == '3' || c == 'A' || c == 'a' || c == 'J') ++i;
  }
  return 0;
}

class Sheet {
 public:
  Sheet(PrinterModel model, int dpi_x, int dpi_y) : model_(model) {
    paper_.dpi_x = dpi_x;
    paper_.dpi_y = dpi_y;
    paper_.width = kLineWidth * dpi_x / kUnitsX;
  }

  void run(std::span<const std::uint8_t> b) {
    std::size_t i = 0;
    auto param = [&]() -> int { return i < b.size() ? b[i++] : -1; };
    while (i < b.size()) {
      const std::uint8_t c = b[i++];
      if (c == kEsc) {
        const int cmd = param();
        switch (cmd) {
          case '@':
            spacing_ = kUnitsY / 6;
            justify_ = 0;
            break;
          case '0': spacing_ = kUnitsY / 8; break;
          case '1': spacing_ = kUnitsY * 7 / 72; break;
          case '2': spacing_ = kUnitsY / 6; break;
          case '3': {
            const int n = param();
            if (n >= 0) spacing_ = n * kUnitsY / (nine() ? 216 : 180);
            break;
          }
          case 'A': {
            const int n = param();
            if (n >= 0) spacing_ = n * kUnitsY / (nine() ? 72 : 60);
            break;
          }
          case 'J': {
            const int n = param();
            if (n >= 0) {
              commit();
              advance(n * kUnitsY / (nine() ? 216 : 180));
            }
            break;
          }
          case 'a': {
            const int n = param();
            if (n >= 0) justify_ = (n == 1 || n == '1') ? 1 : (n == 2 || n == '2') ? 2 : 0;
            break;
          }
          case '*': {
            const int m = param();
            const int lo = param(), hi = param();
            if (m < 0 || hi < 0) return;
            image(b, i, m, lo + 256 * hi);
            break;
          }
          case 'K':
          case 'L':
          case 'Y':
          case 'Z': {
            const int lo = param(), hi = param();
            if (hi < 0) return;
            image(b, i, cmd == 'K' ? 0 : cmd == 'L' ? 1 : cmd == 'Y' ? 2 : 3, lo + 256 * hi);
            break;
          }
          case '!':
          case '-':
          case 'C':
          case 'N':
          case 'Q':
          case 'R':
          case 'S':
          case 'U':
          case 'W':
          case 'k':
          case 'l':
          case 'p':
          case 'q':
          case 's':
          case 't':
          case 'w':
          case 'x':
            param();  // commands of one parameter byte that do not change the dots drawn
            break;
          default: break;
        }
      } else if (c == '\r') {
        commit();
        x_ = 0;
      } else if (c == '\n' || c == '\f') {
        feed();
      } else if (c >= 32 && c != 127) {
        character(c);
      }
    }
    commit();
  }

  Paper take() {
    const int feed_rows = static_cast<int>(static_cast<long long>(y_) * paper_.dpi_y / kUnitsY);
    const int rows = std::clamp(std::max(rows_used_, feed_rows), 1, kPaperMaxRows);
    paper_.height = rows;
    paper_.ink.resize(static_cast<std::size_t>(rows) * static_cast<std::size_t>(paper_.width), 0);
    return std::move(paper_);
  }

 private:
  // One column of dots (bit `count - 1` the top one) or one character of the line being
  // assembled, at its position from the margin.
  struct Mark {
    int x;
    int width;
    std::uint32_t dots;  // columns
    int count;           // dots in the column; 0 for a character
    int pitch;           // dot spacing down
    std::uint8_t ch;
  };

  bool nine() const { return model_ == PrinterModel::nine_needles; }

  void fit(int width) {
    if (x_ > 0 && x_ + width > kLineWidth) feed();
  }

  void feed() {
    commit();
    advance(spacing_);
    x_ = 0;
  }

  // Moves the paper up; past the end of the sheet it moves no further.
  void advance(int units) {
    constexpr int kBeyond = (kPaperMaxRows + 1) * (kUnitsY / 72);
    y_ = std::min(y_ + units, kBeyond);
  }

  void image(std::span<const std::uint8_t> b, std::size_t& i, int mode, int columns) {
    const bool wide = mode_has_24_dots(mode);
    const int width = kUnitsX / mode_density(mode);
    const int pitch = wide ? kUnitsY / 180 : (nine() ? kUnitsY / 72 : kUnitsY / 60);
    for (int c = 0; c < columns; ++c) {
      const std::size_t need = wide ? 3 : 1;
      if (i + need > b.size()) {
        i = b.size();
        return;
      }
      std::uint32_t dots = b[i];
      if (wide) dots = (dots << 16) | (static_cast<std::uint32_t>(b[i + 1]) << 8) | b[i + 2];
      i += need;
      fit(width);
      if (dots != 0) line_.push_back({x_, width, dots, wide ? 24 : 8, pitch, 0});
      x_ += width;
      line_end_ = std::max(line_end_, x_);
    }
  }

  void character(std::uint8_t ch) {
    fit(kCharWidth);
    if (ch != ' ') line_.push_back({x_, kCharWidth, 0, 0, 0, ch});
    x_ += kCharWidth;
    line_end_ = std::max(line_end_, x_);
  }

  // Prints the assembled line at the head's row, placed by the justification.
  void commit() {
    int offset = 0;
    if (line_end_ < kLineWidth) {
      if (justify_ == 1) offset = (kLineWidth - line_end_) / 2;
      if (justify_ == 2) offset = kLineWidth - line_end_;
    }
    for (const Mark& m : line_) {
      if (m.count > 0)
        column(m, offset);
      else
        glyph(m, offset);
    }
    line_.clear();
    line_end_ = 0;
  }

  int px(int units_x) const {
    return static_cast<int>(static_cast<long long>(units_x) * paper_.dpi_x / kUnitsX);
  }
  int py(int units_y) const {
    return static_cast<int>(static_cast<long long>(units_y) * paper_.dpi_y / kUnitsY);
  }

  // Inks the rectangle of pixel columns [x0, x1) and rows [y0, y1).
  void fill(int x0, int x1, int y0, int y1) {
    x0 = std::max(x0, 0);
    x1 = std::min(std::max(x1, x0 + 1), paper_.width);
    y1 = std::min(std::max(y1, y0 + 1), kPaperMaxRows);
    if (y0 < 0 || y0 >= y1 || x0 >= x1) return;
    if (y1 > rows_used_) {
      rows_used_ = y1;
      const std::size_t need =
          static_cast<std::size_t>(y1) * static_cast<std::size_t>(paper_.width);
      if (paper_.ink.size() < need) paper_.ink.resize(std::max(need, paper_.ink.size() * 2), 0);
    }
    for (int y = y0; y < y1; ++y) {
      std::uint8_t* row =
          paper_.ink.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(paper_.width);
      std::fill(row + x0, row + x1, std::uint8_t{1});
    }
  }

  void column(const Mark& m, int offset) {
    const int x0 = px(m.x + offset), x1 = px(m.x + offset + m.width);
    for (int k = 0; k < m.count; ++k) {
      if (((m.dots >> (m.count - 1 - k)) & 1u) == 0) continue;
      fill(x0, x1, py(y_ + k * m.pitch), py(y_ + (k + 1) * m.pitch));
    }
  }

  // 9 needles: the 8 x 8 glyphs a dot a row (1/72 inch) across the cell; 24 needles: the
  // 8 x 14 glyphs in rows of 1/90 inch, in eight columns of the cell's nine.
  void glyph(const Mark& m, int offset) {
    const Font& font = font_for(nine() ? Adapter::cga : Adapter::ega);
    const int row_units = nine() ? kUnitsY / 72 : kUnitsY / 90;
    const int col_units = nine() ? kCharWidth / 8 : kCharWidth / 9;
    for (int gy = 0; gy < font.height; ++gy) {
      for (int gx = 0; gx < 8; ++gx) {
        if (!font.pixel(m.ch, gx, gy)) continue;
        const int x = m.x + offset + gx * col_units;
        fill(px(x), px(x + col_units), py(y_ + gy * row_units), py(y_ + (gy + 1) * row_units));
      }
    }
  }

  PrinterModel model_;
  Paper paper_;
  int rows_used_ = 0;
  int x_ = 0;  // the head, from the left margin
  int y_ = 0;  // the head's row, from the top of the sheet
  int spacing_ = kUnitsY / 6;
  int justify_ = 0;
  int line_end_ = 0;
  std::vector<Mark> line_;
};

}  // namespace

Paper read_paper(std::span<const std::uint8_t> bytes, PrinterModel model) {
  int dpi_x = 180, dpi_y = 180;
  if (model == PrinterModel::nine_needles) {
    dpi_y = 72;
    dpi_x = first_density(bytes);
    if (dpi_x == 0) dpi_x = 80;
  }
  Sheet sheet(model, dpi_x, dpi_y);
  sheet.run(bytes);
  return sheet.take();
}

bool write_paper_png(const Paper& paper, std::FILE* file, std::string& error) {
  if (paper.width <= 0 || paper.height <= 0 ||
      paper.ink.size() <
          static_cast<std::size_t>(paper.width) * static_cast<std::size_t>(paper.height)) {
    error = "the sheet is empty";
    return false;
  }
  // Rows packed a bit a pixel, white 1, before libpng can jump out.
  const std::size_t stride = (static_cast<std::size_t>(paper.width) + 7) / 8;
  std::vector<png_byte> packed(stride * static_cast<std::size_t>(paper.height), 0xFF);
  std::vector<png_bytep> rows(static_cast<std::size_t>(paper.height));
  for (int y = 0; y < paper.height; ++y) {
    png_bytep row = packed.data() + stride * static_cast<std::size_t>(y);
    rows[static_cast<std::size_t>(y)] = row;
    const std::uint8_t* ink =
        paper.ink.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(paper.width);
    for (int x = 0; x < paper.width; ++x)
      if (ink[x] != 0) row[x >> 3] = static_cast<png_byte>(row[x >> 3] & ~(0x80 >> (x & 7)));
  }
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png != nullptr ? png_create_info_struct(png) : nullptr;
  if (png == nullptr || info == nullptr) {
    png_destroy_write_struct(&png, &info);
    error = "out of memory";
    return false;
  }
  if (setjmp(png_jmpbuf(png)) != 0) {
    png_destroy_write_struct(&png, &info);
    error = "the PNG could not be written";
    return false;
  }
  png_init_io(png, file);
  png_set_compression_level(png, Z_BEST_SPEED);
  png_set_IHDR(png, info, static_cast<png_uint_32>(paper.width),
               static_cast<png_uint_32>(paper.height), 1, PNG_COLOR_TYPE_GRAY, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  // Dots per inch as dots per metre, so that a picture program prints it at its size.
  png_set_pHYs(png, info, static_cast<png_uint_32>(paper.dpi_x * 10000 / 254),
               static_cast<png_uint_32>(paper.dpi_y * 10000 / 254), PNG_RESOLUTION_METER);
  png_write_info(png, info);
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  if (std::fflush(file) != 0 || std::ferror(file) != 0) {
    error = "the PNG could not be written";
    return false;
  }
  return true;
}

}  // namespace platform
