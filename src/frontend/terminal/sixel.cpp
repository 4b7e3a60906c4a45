/*
 * Encodes an indexed image as one sixel string: first the registers of the colours in use, then
 * bands of six rows, each band drawn once per colour it contains. A shared mask buffer with one
 * row of w bytes per colour collects a band in a single pass over its pixels. The image must hold
 * width * height indices below 16, because they address both the masks and the bit sets.
 */
#include "frontend/terminal/sixel.hpp"

#include <algorithm>
#include <charconv>
#include <cstring>

namespace frontend::terminal {
namespace {

void append_number(std::string& out, int n) {
  char digits[12];
  auto [end, ec] = std::to_chars(digits, digits + sizeof digits, n);
  out.append(digits, end);
}

// Scales 0..255 to 0..100, rounded to nearest: 127 is 49.8 percent and gives 25655 / 510 = 50.
int percent(std::uint8_t v) { return (v * 200 + 255) / 510; }

// One row of sixel characters, run-length coded; trailing empty sixels are left out.
void append_row(const std::uint8_t* bits, int width, std::string& out) {
  while (width > 0 && bits[width - 1] == 0) --width;
  int x = 0;
  while (x < width) {
    const std::uint8_t b = bits[x];
    int run = 1;
    while (x + run < width && bits[x + run] == b) ++run;
    // Bit 0 is the top pixel of the six. Rows 0 and 2 set give b = 5 and the character 0x44, 'D'.
    const char c = static_cast<char>(0x3F + b);
    // A repeat takes at least three characters ("!4D"), so it saves nothing below a run of four.
    if (run >= 4) {
      out += '!';  // repeat
      append_number(out, run);
      out += c;
    } else {
      out.append(static_cast<std::size_t>(run), c);
    }
    x += run;
  }
}

}  // namespace

void encode_sixel(const IndexedImage& image, std::string& out) {
  const int w = image.width;
  const int h = image.height;
  out += "\x1BP0;1;0q";  // DCS sixel: P2 = 1, pixels left unpainted stay as they are
  out += "\"1;1;";       // raster attributes: aspect 1:1, width, height
  append_number(out, w);
  out += ';';
  append_number(out, h);

  unsigned used = 0;
  for (std::uint8_t p : image.pixels) used |= 1u << p;
  for (int c = 0; c < 16; ++c) {
    if ((used & (1u << c)) == 0) continue;
    const platform::Rgb rgb = image.colours[static_cast<std::size_t>(c)];
    out += '#';  // colour register c in RGB percent
    append_number(out, c);
    out += ";2;";
    append_number(out, percent(rgb.r));
    out += ';';
    append_number(out, percent(rgb.g));
    out += ';';
    append_number(out, percent(rgb.b));
  }

  std::vector<std::uint8_t> masks(static_cast<std::size_t>(16 * std::max(w, 1)), 0);
  for (int band = 0; band < h; band += 6) {
    // The last band may be shorter: with h = 8 the second band has two rows and its upper four
    // bits stay 0.
    const int rows = std::min(6, h - band);
    unsigned present = 0;
    for (int r = 0; r < rows; ++r) {
      const std::uint8_t* src = image.pixels.data() + static_cast<std::size_t>((band + r) * w);
      const auto bit = static_cast<std::uint8_t>(1u << r);
      for (int x = 0; x < w; ++x) {
        masks[static_cast<std::size_t>(src[x] * w + x)] |= bit;
        present |= 1u << src[x];
      }
    }
    if (band > 0) out += '-';  // next band
    bool first = true;
    for (int c = 0; c < 16; ++c) {
      if ((present & (1u << c)) == 0) continue;
      if (!first) out += '$';  // back to the band's start: the next colour
      first = false;
      out += '#';
      append_number(out, c);
      std::uint8_t* row = masks.data() + static_cast<std::size_t>(c * w);
      append_row(row, w, out);
      // The next band ORs its bits into the same row, so bits left here would be painted again six
      // rows further down.
      std::memset(row, 0, static_cast<std::size_t>(w));
    }
  }
  out += "\x1B\\";  // ST
}

}  // namespace frontend::terminal
