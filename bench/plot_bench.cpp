// The drawing layer as the plotters use it: a whole framed coordinate system with its
// grid lines and a sampled curve, the frame alone, styled curves, a hatched polygon, and
// the whole drawing page of Funktionsplotter I.

#include <benchmark/benchmark.h>

#include <cmath>
#include <utility>
#include <vector>

#include "analysis/analysis.hpp"
#include "analysis/plotting.hpp"
#include "analysis/state.hpp"
#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "iolib/iolib.hpp"
#include "platform/machine.hpp"
#include "runtime/array.hpp"
#include "trees/trees.hpp"

namespace {

constexpr int kSamples = 640;

void graphics_page(platform::Adapter adapter) {
  platform::reset_pc(adapter);
  graflib::initialize();
  grid::initialize();
  iolib::initialize();
  iolib::init();
  iolib::graphik("Funktionsplotter");
}

// A curve over the canvas's whole x range, one segment per sample, clipped.
void sampled_curve(double style) {
  const grid::Range h = grid::askhrange();
  graflib::setcutflag(1);
  double x0 = h.lo, y0 = 8 * std::sin(x0);
  for (int i = 1; i <= kSamples; ++i) {
    const double x1 = h.lo + (h.hi - h.lo) * i / kSamples, y1 = 8 * std::sin(x1) + x1 / 4;
    graflib::plotline(x0, y0, x1, y1, style, 0);
    x0 = x1, y0 = y1;
  }
}

void BM_FrameAndCurve(benchmark::State& state) {
  graphics_page(platform::Adapter::ega);
  for (auto _ : state) {
    grid::grid(-10, 10, -10, 10, 0, 1);
    iolib::gotocanvas();
    sampled_curve(1);
  }
}
BENCHMARK(BM_FrameAndCurve)->Name("plot/frame-and-curve-640-ega")->Unit(benchmark::kMicrosecond);

void BM_FrameAndCurveCga(benchmark::State& state) {
  graphics_page(platform::Adapter::cga);
  for (auto _ : state) {
    grid::grid(-10, 10, -10, 10, 0, 1);
    iolib::gotocanvas();
    sampled_curve(1);
  }
}
BENCHMARK(BM_FrameAndCurveCga)->Name("plot/frame-and-curve-640-cga")->Unit(benchmark::kMicrosecond);

void BM_Frame(benchmark::State& state) {
  graphics_page(platform::Adapter::ega);
  for (auto _ : state) grid::grid(-10, 10, -10, 10, 0, 1);
}
BENCHMARK(BM_Frame)->Name("plot/frame-ega")->Unit(benchmark::kMicrosecond);

// Log-log: three decades with minor lines each way, most of them copied images.
void BM_LogLogFrame(benchmark::State& state) {
  graphics_page(platform::Adapter::ega);
  for (auto _ : state) grid::grid(0.1, 100, 0.1, 100, 3, 1);
}
BENCHMARK(BM_LogLogFrame)->Name("plot/loglog-frame-ega")->Unit(benchmark::kMicrosecond);

// The styled curves poll the keyboard before every dash or dot.
void styled_curve(benchmark::State& state, double style) {
  graphics_page(platform::Adapter::ega);
  grid::grid(-10, 10, -10, 10, 0, 1);
  iolib::gotocanvas();
  for (auto _ : state) sampled_curve(style);
}
void BM_DashedCurve(benchmark::State& state) { styled_curve(state, 2); }
void BM_DottedCurve(benchmark::State& state) { styled_curve(state, 3); }
BENCHMARK(BM_DashedCurve)->Name("plot/curve-640-dashed-ega")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DottedCurve)->Name("plot/curve-640-dotted-ega")->Unit(benchmark::kMicrosecond);

void BM_Polyfill(benchmark::State& state) {
  graphics_page(platform::Adapter::ega);
  platform::pc().video.set_coords({-10, 10, -6, 6});
  const std::vector<std::pair<double, double>> star = {{0, 5.5},  {2, 1.5},  {8, 2},     {3, -1},
                                                       {6, -5.5}, {0, -2.5}, {-6, -5.5}, {-3, -1},
                                                       {-8, 2},   {-2, 1.5}};
  runtime::NumArray p(runtime::Bounds{1, static_cast<int>(star.size())}, runtime::Bounds{1, 2});
  for (int i = 1; i <= static_cast<int>(star.size()); ++i) {
    p(i, 1) = star[static_cast<std::size_t>(i - 1)].first;
    p(i, 2) = star[static_cast<std::size_t>(i - 1)].second;
  }
  for (auto _ : state) graflib::polyfill(p);
}
BENCHMARK(BM_Polyfill)->Name("plot/polyfill-star-ega")->Unit(benchmark::kMicrosecond);

// The drawing page of Funktionsplotter I with five functions, each with its first and
// second derivative (solid, dashed, dotted), one sample per pixel: the legend, the
// coordinate system, 15 curves sampled and drawn, the sample count.
void BM_Fplot5(benchmark::State& state) {
  graphics_page(platform::Adapter::ega);
  trees::initialize();
  analysis::initialize();
  analysis::detail::State& st = analysis::detail::state();
  st.terms = {"sin(x)", "cos(2*x)*x/4", "x^3/50-x", "5*exp(-x^2)", "sqr(abs(x))-2"};
  for (int n = 1; n <= 5; ++n)
    for (int j = 1; j <= 3; ++j) st.styles(n, j) = j;
  st.range_a(6) = 3;
  st.resolution = 3;
  for (auto _ : state) analysis::detail::fplot_page();
}
BENCHMARK(BM_Fplot5)->Name("plot/fplot-5-functions")->Unit(benchmark::kMillisecond);

}  // namespace
