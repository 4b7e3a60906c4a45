#pragma once
// A small model of an xterm-like screen for the terminal front end's tests: it applies
// the sequences the front end sends (cursor position and forward, SGR colours and
// underline, clear, cursor on/off, UTF-8 text with the deferred wrap at the last
// column), so that a test can compare what a terminal would show with what was meant.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/terminal/cell_grid.hpp"
#include "platform/cp437.hpp"
#include "platform/render.hpp"

namespace frontend::terminal::testing_emulator {

class Emulator {
 public:
  Emulator(int rows = 25, int cols = 80)
      : rows_(rows), cols_(cols), cells_(static_cast<std::size_t>(rows * cols)) {}

  void feed(std::string_view bytes) {
    std::size_t i = 0;
    while (i < bytes.size()) {
      if (bytes[i] == '\x1B' && i + 1 < bytes.size() && bytes[i + 1] == '[') {
        std::size_t j = i + 2;
        while (j < bytes.size() && (static_cast<unsigned char>(bytes[j]) < 0x40)) ++j;
        if (j >= bytes.size()) return;
        csi(bytes.substr(i + 2, j - i - 2), bytes[j]);
        i = j + 1;
        continue;
      }
      if (bytes[i] == '\x1B') {  // other escapes are not ours to model
        ++unknown;
        i += 2;
        continue;
      }
      auto step = platform::cp437::decode_utf8(bytes.substr(i));
      if (step.length == 0) return;
      put(step.cp);
      i += step.length;
    }
  }

  const TermCell& at(int r, int c) const {  // 0-based
    return cells_[static_cast<std::size_t>(r * cols_ + c)];
  }
  bool cursor_visible = false;
  int row = 0, col = 0;
  int unknown = 0;  // escape sequences the model did not know

  // Every mismatch against a grid, as text ("" when equal).
  std::string differences(const CellGrid& grid) const {
    std::string out;
    for (int r = 0; r < platform::kRows; ++r)
      for (int c = 0; c < platform::kColumns; ++c) {
        const TermCell& want = grid[static_cast<std::size_t>(r * platform::kColumns + c)];
        const TermCell& got = at(r, c);
        if (!(want == got)) {
          out += "cell " + std::to_string(r + 1) + "," + std::to_string(c + 1) + " differs\n";
        }
      }
    return out;
  }

 private:
  static std::vector<int> numbers(std::string_view p) {
    std::vector<int> out{0};
    for (char ch : p) {
      if (ch == ';') {
        out.push_back(0);
      } else if (ch >= '0' && ch <= '9') {
        out.back() = out.back() * 10 + (ch - '0');
      }
    }
    return out;
  }

  static platform::Rgb ansi(int n) {  // ANSI order to the EGA palette
    static constexpr int kAnsiToEga[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    return platform::ega_palette()[static_cast<std::size_t>(kAnsiToEga[n % 8] + (n >= 8 ? 8 : 0))];
  }

  void csi(std::string_view params, char final) {
    if (!params.empty() && params[0] == '?') {
      if (params == "?25") cursor_visible = final == 'h';
      return;  // other modes do not change cells
    }
    std::vector<int> n = numbers(params);
    switch (final) {
      case 'H':
        row = std::max(1, n[0]) - 1;
        col = (n.size() > 1 ? std::max(1, n[1]) : 1) - 1;
        wrap_ = false;
        break;
      case 'C':
        col = std::min(cols_ - 1, col + std::max(1, n[0]));
        wrap_ = false;
        break;
      case 'J':
        if (n[0] == 2)
          for (auto& c : cells_) c = TermCell{U' ', pen_.fg, pen_.bg, false};
        break;
      case 'm': sgr(n); break;
      default: ++unknown;
    }
  }

  void sgr(const std::vector<int>& n) {
    for (std::size_t i = 0; i < n.size(); ++i) {
      int p = n[i];
      if (p == 0) {
        pen_ = TermCell{};
      } else if (p == 4) {
        pen_.underline = true;
      } else if (p == 24) {
        pen_.underline = false;
      } else if ((p == 38 || p == 48) && i + 4 < n.size() && n[i + 1] == 2) {
        platform::Rgb c{static_cast<std::uint8_t>(n[i + 2]), static_cast<std::uint8_t>(n[i + 3]),
                        static_cast<std::uint8_t>(n[i + 4])};
        (p == 38 ? pen_.fg : pen_.bg) = c;
        i += 4;
      } else if (p >= 30 && p <= 37) {
        pen_.fg = ansi(p - 30);
      } else if (p >= 90 && p <= 97) {
        pen_.fg = ansi(p - 90 + 8);
      } else if (p >= 40 && p <= 47) {
        pen_.bg = ansi(p - 40);
      } else if (p >= 100 && p <= 107) {
        pen_.bg = ansi(p - 100 + 8);
      } else {
        ++unknown;
      }
    }
  }

  void put(char32_t cp) {
    if (wrap_) {
      col = 0;
      row = std::min(rows_ - 1, row + 1);
      wrap_ = false;
    }
    cells_[static_cast<std::size_t>(row * cols_ + col)] =
        TermCell{cp, pen_.fg, pen_.bg, pen_.underline};
    if (col == cols_ - 1) {
      wrap_ = true;
    } else {
      ++col;
    }
  }

  int rows_, cols_;
  std::vector<TermCell> cells_;
  TermCell pen_{};
  bool wrap_ = false;
};

}  // namespace frontend::terminal::testing_emulator
