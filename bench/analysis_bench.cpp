// The ANALYSIS paragraphs' computations as their pages run them: the whole search of
// "Kurvendiskussion" with its screen output, and the page of "Integralrechnung" computed
// and drawn.

#include <benchmark/benchmark.h>

#include "analysis/analysis.hpp"
#include "analysis/area_sums.hpp"
#include "analysis/curve_search.hpp"
#include "analysis/state.hpp"
#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "iolib/iolib.hpp"
#include "platform/machine.hpp"
#include "trees/trees.hpp"

namespace {

void fresh_program() {
  platform::reset_pc(platform::Adapter::ega);
  graflib::initialize();
  grid::initialize();
  trees::initialize();
  iolib::initialize();
  iolib::init();
  analysis::initialize();
}

// sin on [-50, 50]: h = 1, about 36 steps until all three lists hold 12 entries.
void BM_KudisSine(benchmark::State& state) {
  fresh_program();
  iolib::text("Kurvendiskussion", 2);
  int nv = 0, ok = 0;
  trees::formula("sin(x)", nv, ok);
  for (auto _ : state) analysis::detail::search_page(-50, 50);
}
BENCHMARK(BM_KudisSine)->Name("plot/kudis-sin-50")->Unit(benchmark::kMicrosecond);

// 1 and x^2 on [-1; 1] in the range -2 .. 2 by -1 .. 2: frame, legend, both graphs,
// 400 evaluations, the outline hatched and the results.
void BM_IntegPage(benchmark::State& state) {
  fresh_program();
  analysis::detail::State& st = analysis::detail::state();
  st.integ_f1 = "1";
  st.integ_f2 = "x^2";
  st.integ_a = -1;
  st.integ_b = 1;
  st.range_a = analysis::detail::range_record(-2, 2, -1, 2);
  for (auto _ : state) {
    st.integ_valid = false;
    analysis::detail::integration_page();
  }
}
BENCHMARK(BM_IntegPage)->Name("plot/integ-200")->Unit(benchmark::kMicrosecond);

}  // namespace
