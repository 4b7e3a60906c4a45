// The graphics screen's hot paths: curve segments (the samplers draw thousands), axes
// through a far-off 0, markers (circle and disc), PRINT in a graphics window with its
// scrolling, and the picture round trip of the help box.

#include <benchmark/benchmark.h>

#include <cmath>
#include <string_view>

#include "platform/machine.hpp"
#include "platform/video.hpp"

namespace {

platform::Video& graphics_screen() {
  platform::Video& v = platform::reset_pc(platform::Adapter::ega).video;
  v.set_mode("EGAHIRES");
  v.open_window(1, {0.0625, 0.975, 0.1, 0.88});
  v.select_window(1);
  v.set_coords({-10, 10, -5, 5});
  v.set_colors(14, 0);
  return v;
}

// A sampled sine curve: short segments joined with the pen down.
void BM_CurveSegments(benchmark::State& state) {
  platform::Video& v = graphics_screen();
  constexpr int kPoints = 584;
  for (auto _ : state) {
    v.lift_pen();
    for (int i = 0; i < kPoints; ++i) {
      const double x = -10 + 20.0 * i / (kPoints - 1);
      v.draw_to(x, 4 * std::sin(x));
    }
  }
  state.SetItemsProcessed(state.iterations() * kPoints);
}
BENCHMARK(BM_CurveSegments)->Name("video/curve-584-points");

// An axis whose ends lie millions of pixels outside the window: nothing shows, and it
// should cost about as much as a short line.
void BM_FarAxis(benchmark::State& state) {
  platform::Video& v = graphics_screen();
  for (auto _ : state) {
    v.line(-1e7, 1e6, 1e7, 1e6);   // far above the window
    v.line(-1e9, -1e9, 1e9, 1e9);  // crossing it
  }
  state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_FarAxis)->Name("video/far-axes");

// Marker style 3: the 7 x 7 circle, then the flood fill from its centre.
void BM_MarkerDisc(benchmark::State& state) {
  platform::Video& v = graphics_screen();
  v.set_coords({0, 583, 0, 272});
  int i = 0;
  for (auto _ : state) {
    const double x = 10 + (i * 37) % 560, y = 10 + (i * 53) % 250;
    v.box(x - 3, y - 3, x + 3, y + 3, platform::BoxMode::ellipse);
    v.flood_fill(x, y);
    if (++i % 1000 == 0) v.clear_window();
  }
}
BENCHMARK(BM_MarkerDisc)->Name("video/marker-disc");

// Lines of text printed in window 1 of a graphics page, each line end scrolling.
void BM_PrintScrollGraphics(benchmark::State& state) {
  platform::Video& v = graphics_screen();
  v.set_cursor(19, 1);
  const std::string_view line = "Primzahlen: 2 3 5 7 11 13 17 19 23 29 31 37 41 43 47 53";
  for (auto _ : state) {
    for (char c : line) v.put_char(static_cast<std::uint8_t>(c));
    v.new_line();
  }
  state.SetItemsProcessed(state.iterations() * static_cast<long>(line.size()));
}
BENCHMARK(BM_PrintScrollGraphics)->Name("video/print-and-scroll-graphics");

// The help box: keep the area under it, fill, show it back by copy.
void BM_HelpPictureRoundTrip(benchmark::State& state) {
  platform::Video& v = graphics_screen();
  v.select_window(0);
  v.set_coords({1, 80, 25, 1});
  for (auto _ : state) {
    const platform::Picture under = v.keep(22, 6, 57, 19);
    v.box(23.5, 7, 55.7, 18, platform::BoxMode::area);
    v.show(under, 22, 19, platform::ShowMode::copy);
    benchmark::DoNotOptimize(under.pixels.data());
  }
}
BENCHMARK(BM_HelpPictureRoundTrip)->Name("video/help-picture-round-trip");

}  // namespace
