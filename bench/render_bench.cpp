// What the screen shows as pixels: a full text screen (the menu, a page of results) and a
// graphics page, as the headless PNG dump, the window and the terminal's images render
// them; the PNG dump itself; and the window's 4:3 scaling of an EGA screen.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/machine.hpp"
#include "platform/render.hpp"
#ifdef RECHNIKA_HAVE_WINDOW
#include "frontend/window/window_scale.hpp"
#endif

namespace {

// Every cell in use, with changing attributes, as on a full page of the program.
platform::Video& full_text_screen(platform::Adapter adapter) {
  platform::Video& v = platform::reset_pc(adapter).video;
  for (int row = 1; row <= platform::kRows; ++row)
    for (int col = 1; col <= platform::kColumns; ++col)
      v.text().put(row, col,
                   {static_cast<std::uint8_t>(32 + (row * 80 + col) % 224),
                    static_cast<std::uint8_t>(row % 4 == 0   ? 0x1E
                                              : row % 4 == 1 ? 0x70
                                                             : 0x0E)});
  v.set_cursor(12, 40);
  v.show_cursor(true);
  return v;
}

platform::Video& graphics_page() {
  platform::Video& v = platform::reset_pc(platform::Adapter::ega).video;
  v.set_mode("EGAHIRES");
  v.set_coords({-10, 10, -5, 5});
  v.set_colors(14, 0);
  v.lift_pen();
  for (int i = 0; i < 600; ++i) {
    const double x = -10 + 20.0 * i / 599;
    v.draw_to(x, 4 * std::sin(x));
  }
  for (int col = 1; col <= 80; ++col) v.write_cell(1, col, 0xCD, 0x0F);
  return v;
}

void BM_RenderTextScreen(benchmark::State& state, platform::Adapter adapter) {
  const platform::Video& v = full_text_screen(adapter);
  for (auto _ : state) benchmark::DoNotOptimize(platform::render_screen(v));
}
BENCHMARK_CAPTURE(BM_RenderTextScreen, ega, platform::Adapter::ega)
    ->Name("render/text-screen-ega")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderTextScreen, cga, platform::Adapter::cga)
    ->Name("render/text-screen-cga")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RenderTextScreen, hercules, platform::Adapter::hercules)
    ->Name("render/text-screen-hercules")
    ->Unit(benchmark::kMicrosecond);

void BM_RenderGraphicsScreen(benchmark::State& state) {
  const platform::Video& v = graphics_page();
  for (auto _ : state) benchmark::DoNotOptimize(platform::render_screen(v));
}
BENCHMARK(BM_RenderGraphicsScreen)
    ->Name("render/graphics-screen-ega")
    ->Unit(benchmark::kMicrosecond);

void BM_WritePng(benchmark::State& state) {
  const platform::Image image = platform::render_screen(full_text_screen(platform::Adapter::ega));
  const std::string path = "rechnika_render_bench.png";
  std::string error;
  for (auto _ : state)
    if (!platform::write_png(image, path, error)) state.SkipWithError(error.c_str());
  std::remove(path.c_str());
}
BENCHMARK(BM_WritePng)->Name("render/png-text-screen")->Unit(benchmark::kMicrosecond);

#ifdef RECHNIKA_HAVE_WINDOW
// 640 x 350 to 1280 x 960: twice across, rows averaged down.
void BM_WindowScale(benchmark::State& state) {
  const platform::Image image = platform::render_screen(full_text_screen(platform::Adapter::ega));
  std::vector<std::uint8_t> rgb;
  for (auto _ : state) {
    frontend::window::scale_image(image, {1280, 960}, rgb);
    benchmark::DoNotOptimize(rgb.data());
  }
}
BENCHMARK(BM_WindowScale)->Name("window/scale-640x350-to-1280x960")->Unit(benchmark::kMicrosecond);
#endif

}  // namespace
