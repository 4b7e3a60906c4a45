// The plane geometry pages: the triangle from three sides, computed and drawn.

#include <benchmark/benchmark.h>

#include "geo1/geo1.hpp"
#include "geo1/triangle_solvers.hpp"
#include "geo1/triangle_table.hpp"
#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "iolib/iolib.hpp"
#include "platform/machine.hpp"

namespace {

// The SSS page for 3, 4, 5: corners, the 19-line table, the square frame, the triangle
// and both circles, as "Dreiecke aus drei Größen" shows it.
void BM_Dreiecke2Sss(benchmark::State& state) {
  platform::reset_pc(platform::Adapter::ega);
  graflib::initialize();
  grid::initialize();
  iolib::initialize();
  iolib::init();
  geo1::initialize();
  const geo1::detail::GivenTriangle sss{{3, 4, 5}, {0, 0, 0}};
  for (auto _ : state) {
    const geo1::detail::TriangleSolutions s = geo1::detail::dreieck(sss, 3);
    // clang-format off
    geo1::detail::plotdreieck(s.first, "Dreiecke aus drei Gr\x94\xE1" "en");
    // clang-format on
    benchmark::DoNotOptimize(platform::pc().video.frame().data());
  }
}
BENCHMARK(BM_Dreiecke2Sss)->Name("geo/dreiecke2-sss")->Unit(benchmark::kMicrosecond);

}  // namespace
