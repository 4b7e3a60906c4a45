#pragma once
// What a dot-matrix printer puts on paper for a byte stream: a small interpreter of the
// ESC/P commands the hardcopies use, drawing ink dots onto a sheet 8 inches wide.
//
// It understands: CR (prints the line, back to the left margin), LF (prints the line,
// feeds by the line spacing, back to the margin), FF (as LF), ESC "@" (reset), ESC "0",
// "1", "2" (1/8, 7/72, 1/6 inch), ESC "3" n (n/216 inch on 9 needles, n/180 on 24),
// ESC "A" n (n/72 or n/60 inch), ESC "a" n (justification: 0 left, 1 centre, 2 right,
// 3 full, taken as left), ESC "*" m nL nH (bit image of nL + 256 nH columns in mode m),
// ESC "K", "L", "Y", "Z" (modes 0-3) and printable characters at 10 per inch in the
// printer's character cell (code page 437). A line that is full wraps onto the next
// line before the column or character that no longer fits. Other control bytes are
// ignored, as is the letter after any other ESC.
//
// The sheet's grid: 24 needles 180 x 180 dots per inch; 9 needles 72 dots per inch down
// and, across, the density of the stream's first bit image (80 when it has none).

#include <cstdint>
#include <cstdio>
#include <span>
#include <string>
#include <vector>

namespace platform {

enum class PrinterModel { nine_needles, twentyfour_needles };

struct Paper {
  int width = 0;  // pixels
  int height = 0;
  int dpi_x = 0;
  int dpi_y = 0;
  std::vector<std::uint8_t> ink;  // width * height, 1 for a dot, rows from the top

  bool at(int x, int y) const {
    return x >= 0 && y >= 0 && x < width && y < height &&
           ink[static_cast<std::size_t>(y) * static_cast<std::size_t>(width) +
               static_cast<std::size_t>(x)] != 0;
  }
};

// The sheet grows with the stream up to this many pixel rows; what lies below is lost.
inline constexpr int kPaperMaxRows = 16384;

Paper read_paper(std::span<const std::uint8_t> bytes, PrinterModel model);

// Writes the sheet as a black-and-white PNG (one bit a pixel, ink black) with its
// resolution; the file stays open. Returns false and sets `error` on failure.
bool write_paper_png(const Paper& paper, std::FILE* file, std::string& error);

}  // namespace platform
