// The terminal front end's costs: the bytes one cursor move in the menu and one digit
// typed into a calculator send (against a full redraw), a full 640 x 350 graphics page
// encoded as sixel and kitty, and as Unicode cells for terminals without pixels.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string>
#include <vector>

#include "frontend/terminal/cell_diff.hpp"
#include "frontend/terminal/kitty.hpp"
#include "frontend/terminal/pixel_page.hpp"
#include "frontend/terminal/sixel.hpp"
#include "frontend/terminal/text_cells.hpp"
#include "frontend/terminal/unicode_graphics.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "shell/main_program.hpp"

namespace {

using namespace frontend::terminal;

// Runs the program to the title screen, presses Down, and keeps the cells before and
// after.
class MenuSnapshots : public platform::Driver {
 public:
  void wait_for_key(platform::Machine& pc) override {
    CellGrid g;
    compose_text(pc.video, g);
    grids.push_back(g);
    if (grids.size() == 2) throw platform::InputEnded{};
    pc.keyboard.push(platform::key::down);
  }
  void poll(platform::Machine&) override {}
  void play(platform::Machine&, std::string_view) override {}
  std::vector<CellGrid> grids;
};

const std::vector<CellGrid>& menu_grids() {
  // clang-format off
  static const std::vector<CellGrid> grids = [] {
    MenuSnapshots snapshots;
    platform::Machine& pc = platform::reset_pc(platform::Adapter::ega);
    pc.driver = &snapshots;
    try {
      shell::main_program();
    } catch (const platform::InputEnded&) {
    }
    pc.driver = nullptr;
    return snapshots.grids;
  }();
  // clang-format on
  return grids;
}

// One Down key in the menu: the highlight moves to the next item. Each iteration sends
// the move and its reverse, so both frames are diffs of one key.
void BM_TerminalMenuDown(benchmark::State& state) {
  const auto& grids = menu_grids();
  if (grids.size() != 2) {
    state.SkipWithError("the menu did not come up");
    return;
  }
  CellPainter painter(ColorMode::truecolor);
  std::string full;
  painter.paint(grids[0], {}, full);
  std::string out;
  std::size_t down_bytes = 0;
  for (auto _ : state) {
    out.clear();
    painter.paint(grids[1], {}, out);
    down_bytes = out.size();
    out.clear();
    painter.paint(grids[0], {}, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(down_bytes);
  state.counters["full_redraw_bytes"] = static_cast<double>(full.size());
}
BENCHMARK(BM_TerminalMenuDown)->Name("terminal/menu-down");

// The calculator for huge numbers after "12": the frame of the digit 2 against the
// whole calculator screen.
class CalculatorSnapshots : public platform::Driver {
 public:
  void wait_for_key(platform::Machine& pc) override {
    CellGrid g;
    compose_text(pc.video, g);
    grids.push_back(g);
    if (next_ == std::size(kKeys)) throw platform::InputEnded{};
    pc.keyboard.push(kKeys[next_++]);
  }
  void poll(platform::Machine&) override {}
  void play(platform::Machine&, std::string_view) override {}
  std::vector<CellGrid> grids;

 private:
  // clang-format off
  static constexpr int kKeys[] = {platform::key::right, platform::key::down, platform::key::down,
                                  platform::key::down,  platform::key::down, platform::key::down,
                                  platform::key::down,  platform::key::enter, '1', '2'};
  // clang-format on
  std::size_t next_ = 0;
};

void BM_TerminalCalculatorKey(benchmark::State& state) {
  CalculatorSnapshots snapshots;
  platform::Machine& pc = platform::reset_pc(platform::Adapter::ega);
  pc.driver = &snapshots;
  try {
    shell::main_program();
  } catch (const platform::InputEnded&) {
  }
  pc.driver = nullptr;
  const auto& g = snapshots.grids;
  if (g.size() != 11) {
    state.SkipWithError("the calculator did not come up");
    return;
  }
  CellPainter painter(ColorMode::truecolor);
  std::string full;
  painter.paint(g[9], {}, full);
  std::string out;
  std::size_t key_bytes = 0;
  for (auto _ : state) {
    out.clear();
    painter.paint(g[10], {}, out);
    key_bytes = out.size();
    out.clear();
    painter.paint(g[9], {}, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(key_bytes);
  state.counters["full_redraw_bytes"] = static_cast<double>(full.size());
}
BENCHMARK(BM_TerminalCalculatorKey)->Name("terminal/calculator-key");

// A full page as the function plotter leaves it: a frame, axes with ticks, two curves,
// a filled legend box and text-like glyph noise along the top.
GraphicsPage plot_page() {
  GraphicsPage page;
  IndexedImage& im = page.image;
  im.width = 640;
  im.height = 350;
  im.pixels.assign(640 * 350, 0);
  for (std::size_t i = 0; i < 16; ++i) im.colours[i] = platform::ega_palette()[i];
  auto set = [&](int x, int y, std::uint8_t c) {
    if (x >= 0 && x < 640 && y >= 0 && y < 350)
      im.pixels[static_cast<std::size_t>(y * 640 + x)] = c;
  };
  for (int x = 0; x < 640; ++x) {
    set(x, 0, 15);
    set(x, 349, 15);
    set(x, 175, 7);
  }
  for (int y = 0; y < 350; ++y) {
    set(0, y, 15);
    set(639, y, 15);
    set(320, y, 7);
  }
  for (int x = 0; x < 640; x += 32)
    for (int d = -3; d <= 3; ++d) set(x, 175 + d, 7);
  int last1 = -1, last2 = -1;
  for (int x = 0; x < 640; ++x) {
    int y1 = 175 - static_cast<int>(120 * std::sin(x / 50.0));
    int y2 = 175 - static_cast<int>(0.0008 * (x - 320) * (x - 320)) + 60;
    for (int y = std::min(y1, last1 < 0 ? y1 : last1); y <= std::max(y1, last1 < 0 ? y1 : last1);
         ++y)
      set(x, y, 14);
    for (int y = std::min(y2, last2 < 0 ? y2 : last2); y <= std::max(y2, last2 < 0 ? y2 : last2);
         ++y)
      set(x, y, 12);
    last1 = y1;
    last2 = y2;
  }
  for (int y = 290; y < 340; ++y)
    for (int x = 480; x < 630; ++x) set(x, y, 1);
  for (int x = 16; x < 400; ++x)
    for (int y = 4; y < 12; ++y)
      if ((x * 7 + y * 13) % 5 < 2) set(x, y, 11);
  return page;
}

void BM_TerminalSixelPage(benchmark::State& state) {
  const GraphicsPage page = plot_page();
  std::string out;
  for (auto _ : state) {
    out.clear();
    encode_sixel(page.image, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_TerminalSixelPage)->Name("terminal/sixel-page")->Unit(benchmark::kMillisecond);

// The same through the resampling to a terminal of 10 x 20 pixel cells (640 x 480).
void BM_TerminalSixelPageResampled(benchmark::State& state) {
  const GraphicsPage page = plot_page();
  const PixelSize size = picture_size(10, 20, 24);
  std::string out;
  for (auto _ : state) {
    out.clear();
    encode_sixel(resample(page.image, size.width, size.height), out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_TerminalSixelPageResampled)
    ->Name("terminal/sixel-page-640x480")
    ->Unit(benchmark::kMillisecond);

void BM_TerminalKittyPage(benchmark::State& state) {
  const GraphicsPage page = plot_page();
  const PixelSize size = picture_size(10, 20, 25);
  std::string out;
  for (auto _ : state) {
    out.clear();
    encode_kitty(resample(page.image, size.width, size.height), 1, out);
    benchmark::DoNotOptimize(out.data());
  }
  state.counters["bytes"] = static_cast<double>(out.size());
}
BENCHMARK(BM_TerminalKittyPage)->Name("terminal/kitty-page")->Unit(benchmark::kMillisecond);

void BM_TerminalUnicodePage(benchmark::State& state) {
  const GraphicsPage page = plot_page();
  platform::TextScreen record;
  for (int col = 3; col < 30; ++col) record.put(1, col, {'x', 14});
  CellGrid grid;
  for (auto _ : state) {
    compose_unicode_graphics(page, record, platform::Adapter::ega, grid);
    benchmark::DoNotOptimize(grid.data());
  }
}
BENCHMARK(BM_TerminalUnicodePage)->Name("terminal/unicode-page")->Unit(benchmark::kMicrosecond);

}  // namespace
