// Saving and restoring rectangles of the text screen as text blocks.

#include <algorithm>
#include <utility>

#include "iolib/iolib.hpp"
#include "platform/interrupts.hpp"
#include "platform/machine.hpp"

namespace iolib {
namespace {

constexpr std::size_t kHeader = 8;

void put_u16(std::string& block, std::size_t at, int v) {
  block[at] = static_cast<char>((v >> 8) & 0xFF);
  block[at + 1] = static_cast<char>(v & 0xFF);
}

int get_u16(const std::string& block, std::size_t at) {
  return (static_cast<std::uint8_t>(block[at]) << 8) | static_cast<std::uint8_t>(block[at + 1]);
}

}  // namespace

void textmove(int& mode, int col1, int col2, int row1, int row2, std::string& block) {
  platform::Machine& pc = platform::pc();
  platform::Registers regs;
  regs.set_ah(0x0F);  // ask the video BIOS for the mode and its column count
  platform::interrupt(pc, 0x10, regs);
  const int columns = regs.ah();

  row1 = std::clamp(row1, 1, platform::kRows);
  row2 = std::clamp(row2, 1, platform::kRows);
  col1 = std::clamp(col1, 1, columns);
  col2 = std::clamp(col2, 1, columns);
  if (row1 > row2) std::swap(row1, row2);
  if (col1 > col2) std::swap(col1, col2);
  const int rows = row2 - row1 + 1;
  const int cols = col2 - col1 + 1;
  const std::size_t size = static_cast<std::size_t>(rows * cols * 2) + kHeader;

  platform::TextScreen& screen = pc.video.text();
  if (mode == 0) {
    mode = static_cast<int>(size);
    return;
  }
  if (mode < 0) {
    if (block.size() < size) return;
    put_u16(block, 0, rows);
    put_u16(block, 2, cols);
    std::size_t at = kHeader;
    for (int r = row1; r <= row2; ++r) {
      for (int c = col1; c <= col2; ++c) {
        platform::Cell cell = screen.at(r, c);
        block[at++] = static_cast<char>(cell.ch);
        block[at++] = static_cast<char>(cell.attr);
      }
    }
    return;
  }
  // Restore: only the top-left corner counts; what would pass the right or bottom edge
  // is cut off, and the cells cut off on the right are skipped in the block.
  if (block.size() < kHeader) return;
  const int stored_rows = get_u16(block, 0);
  const int stored_cols = get_u16(block, 2);
  const int copy_rows = std::min(stored_rows, platform::kRows + 1 - row1);
  const int copy_cols = std::min(stored_cols, columns - col1 + 1);
  if (copy_rows <= 0 || copy_cols <= 0) return;
  for (int r = 0; r < copy_rows; ++r) {
    std::size_t at = kHeader + static_cast<std::size_t>(r * stored_cols) * 2;
    for (int c = 0; c < copy_cols; ++c, at += 2) {
      if (at + 1 >= block.size()) break;  // a block shorter than its own header says
      screen.put(row1 + r, col1 + c,
                 platform::Cell{static_cast<std::uint8_t>(block[at]),
                                static_cast<std::uint8_t>(block[at + 1])});
    }
  }
  pc.video.touch();
}

std::string textkeep(int col1, int col2, int row1, int row2) {
  int size = 0;
  std::string block;
  textmove(size, col1, col2, row1, row2, block);
  block.assign(static_cast<std::size_t>(size), '\0');
  int save = -1;
  textmove(save, col1, col2, row1, row2, block);
  return block;
}

void textshow(const std::string& block, int col, int row) {
  std::string copy = block;
  int restore = 1;
  textmove(restore, col, col, row, row, copy);
}

}  // namespace iolib
