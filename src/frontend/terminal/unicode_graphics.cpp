#include "frontend/terminal/unicode_graphics.hpp"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "frontend/terminal/text_cells.hpp"
#include "platform/font.hpp"

namespace frontend::terminal {
namespace {

// Braille dot bits: left column top to bottom, then the right column.
constexpr std::uint8_t kDotBits[2][4] = {{0x01, 0x02, 0x04, 0x40}, {0x08, 0x10, 0x20, 0x80}};

// The paper of a cell is its commonest colour; every pixel of another colour is ink, and
// the ink colour is the commonest among those pixels (the paper where there are none).
struct CellColours {
  std::uint8_t paper = 0;
  std::uint8_t ink = 0;
};
CellColours colours_of(const IndexedImage& image, int x0, int y0, int cell_w, int cell_h) {
  std::array<int, 16> counts{};
  const int x1 = std::min(x0 + cell_w, image.width);
  const int y1 = std::min(y0 + cell_h, image.height);
  for (int y = y0; y < y1; ++y) {
    const std::uint8_t* row = image.pixels.data() + static_cast<std::size_t>(y * image.width);
    for (int x = x0; x < x1; ++x) ++counts[row[x]];
  }
  std::size_t paper = 0;
  for (std::size_t i = 1; i < 16; ++i)
    if (counts[i] > counts[paper]) paper = i;
  std::size_t ink = paper;
  for (std::size_t i = 0; i < 16; ++i)
    if (i != paper && counts[i] > 0 && (ink == paper || counts[i] > counts[ink])) ink = i;
  return {static_cast<std::uint8_t>(paper), static_cast<std::uint8_t>(ink)};
}

// The dots of the whole page, 2 x 4 to a cell. Every ink pixel with an ink neighbour
// lights the dot whose part of the cell it lies in, so that lines one pixel thin are
// kept. Lone ink pixels are the dots of dotted lines (a pixel every four, as thin as a
// dot is wide): lit one for one they would make every dotted grid line solid and bury
// the drawing under a mesh, so of the dots they light only every third one along a line
// is kept: none within two dots of one kept before it.
class DotPlane {
 public:
  static constexpr int kSpacing = 2;

  DotPlane(const GraphicsPage& page, int rows, int columns)
      : page_(page),
        columns_(columns),
        width_(2 * columns),
        height_(4 * rows),
        colours_(static_cast<std::size_t>(rows * columns)),
        lit_(static_cast<std::size_t>(width_ * height_)),
        lone_(lit_.size()),
        kept_(lit_.size()) {
    for (int r = 0; r < rows; ++r)
      for (int c = 0; c < columns; ++c)
        colours_[static_cast<std::size_t>(r * columns + c)] =
            colours_of(page.image, c * page.cell_w, r * page.cell_h, page.cell_w, page.cell_h);
    // The ink of the page, one byte a pixel, with a blank border so that every pixel has
    // eight neighbours to look at.
    const IndexedImage& im = page.image;
    const int h = std::min(im.height, rows * page.cell_h),
              w = std::min(im.width, columns * page.cell_w);
    const int stride = w + 2;
    std::vector<std::uint8_t> ink(static_cast<std::size_t>(stride * (h + 2)));
    for (int y = 0; y < h; ++y) {
      const std::uint8_t* row = im.pixels.data() + static_cast<std::size_t>(y * im.width);
      std::uint8_t* out = ink.data() + static_cast<std::size_t>((y + 1) * stride + 1);
      const CellColours* cells =
          colours_.data() + static_cast<std::size_t>((y / page.cell_h) * columns);
      for (int x0 = 0, c = 0; x0 < w; x0 += page.cell_w, ++c) {
        const std::uint8_t p = cells[c].paper;
        for (int x = x0; x < std::min(x0 + page.cell_w, w); ++x) out[x] = row[x] != p ? 1 : 0;
      }
    }
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        const std::uint8_t* at = ink.data() + static_cast<std::size_t>((y + 1) * stride + x + 1);
        if (*at == 0) continue;
        const bool neighbour = at[-1] | at[1] | at[-stride - 1] | at[-stride] | at[-stride + 1] |
                               at[stride - 1] | at[stride] | at[stride + 1];
        (neighbour ? lit_ : lone_)[dot_of(x, y)] = true;
      }
    // Lone dots thinned in reading order.
    for (int dy = 0; dy < height_; ++dy)
      for (int dx = 0; dx < width_; ++dx) {
        const std::size_t d = static_cast<std::size_t>(dy * width_ + dx);
        if (!lone_[d] || lit_[d]) continue;
        bool beside_kept = false;
        for (int oy = -kSpacing; oy <= 0; ++oy)
          for (int ox = -kSpacing; ox <= kSpacing && !(oy == 0 && ox >= 0); ++ox) {
            const int nx = dx + ox, ny = dy + oy;
            if (nx >= 0 && nx < width_ && ny >= 0 &&
                kept_[static_cast<std::size_t>(ny * width_ + nx)])
              beside_kept = true;
          }
        if (!beside_kept) {
          lit_[d] = true;
          kept_[d] = true;
        }
      }
  }

  const CellColours& colours(int row, int col) const {
    return colours_[static_cast<std::size_t>(row * columns_ + col)];
  }
  // The braille bits of a cell.
  unsigned bits(int row, int col) const {
    unsigned dots = 0;
    for (int i = 0; i < 2; ++i)
      for (int j = 0; j < 4; ++j)
        if (lit_[static_cast<std::size_t>((4 * row + j) * width_ + 2 * col + i)])
          dots |= kDotBits[i][j];
    return dots;
  }

 private:
  std::size_t dot_of(int x, int y) const {
    const int row = y / page_.cell_h, col = x / page_.cell_w;
    const int dx = 2 * col + ((x - col * page_.cell_w) >= page_.cell_w / 2 ? 1 : 0);
    const int dy = 4 * row + (y - row * page_.cell_h) * 4 / page_.cell_h;
    return static_cast<std::size_t>(dy * width_ + dx);
  }

  const GraphicsPage& page_;
  int columns_, width_, height_;
  std::vector<CellColours> colours_;
  std::vector<bool> lit_, lone_, kept_;  // by dot: lit, lit by lone pixels, kept of those
};

// One cell of the drawing in its paper colour, its dots in its ink colour.
TermCell braille_cell(const IndexedImage& image, const DotPlane& dots, int row, int col) {
  const CellColours& c = dots.colours(row, col);
  TermCell cell;
  cell.bg = image.colours[c.paper];
  cell.fg = image.colours[c.paper];
  cell.ch = U' ';
  const unsigned bits = dots.bits(row, col);
  if (c.ink == c.paper || bits == 0) return cell;
  cell.fg = image.colours[c.ink];
  cell.ch = static_cast<char32_t>(0x2800 + bits);
  return cell;
}

}  // namespace

void compose_unicode_graphics(const GraphicsPage& page, const platform::TextScreen& record,
                              platform::Adapter adapter, CellGrid& grid) {
  const DotPlane dots(page, platform::kRows, platform::kColumns);
  for (int row = 0; row < platform::kRows; ++row) {
    for (int col = 0; col < platform::kColumns; ++col) {
      const platform::Cell printed = record.at(row + 1, col + 1);
      cell_at(grid, row, col) = printed.ch != ' ' && printed.ch != 0
                                    ? text_cell(adapter, printed)
                                    : braille_cell(page.image, dots, row, col);
    }
  }
}

void compose_unicode_page(const platform::Video& video, CellGrid& grid) {
  platform::TextScreen shown = video.text();
  GraphicsPage page = page_of(video);
  const platform::Font& font = platform::font_for(video.adapter());
  IndexedImage& im = page.image;
  for (int row = 1; row <= platform::kRows; ++row)
    for (int col = 1; col <= platform::kColumns; ++col) {
      const platform::Cell label = video.label(row, col);
      if (label.ch == 0 || shown.at(row, col).ch != ' ') continue;
      shown.put(row, col, label);
      // A label stands where the point put it, often across two cells: the parts of its
      // glyph outside its cell would be dots beside the character.
      const platform::Video::LabelPlace at = video.label_place(row, col);
      for (int gy = 0; gy < font.height; ++gy)
        for (int gx = 0; gx < font.width; ++gx) {
          const int x = at.left + gx, y = at.top + gy;
          if (x >= 0 && x < im.width && y >= 0 && y < im.height && font.pixel(label.ch, gx, gy))
            im.pixels[static_cast<std::size_t>(y * im.width + x)] = 0;
        }
    }
  compose_unicode_graphics(page, shown, video.adapter(), grid);
}

}  // namespace frontend::terminal
