// The runtime's hot paths: number texts (every shown number), text-to-number conversion
// (the formula compiler), quiet arithmetic (the evaluator) and bit fields (node store).

#include <benchmark/benchmark.h>

#include <string>

#include "runtime/arith.hpp"
#include "runtime/bit_string.hpp"
#include "runtime/number_text.hpp"

namespace {

// Each benchmark repeats a runtime call on fixed inputs and passes the results to DoNotOptimize,
// so the work is not removed. The two text conversions go through their whole list in one
// iteration: the reported time covers several calls, while the item rate counts single ones.
void BM_NumberText(benchmark::State& state) {
  const double values[] = {3.14159265358979, 42, 0.0025, 1.23456789e14, -0.000001234};
  for (auto _ : state) {
    for (const double v : values) benchmark::DoNotOptimize(runtime::number_text(v));
  }
  state.SetItemsProcessed(state.iterations() * 5);
}
BENCHMARK(BM_NumberText)->Name("runtime/number-text");

void BM_StrictNumber(benchmark::State& state) {
  const char* texts[] = {"3.14159", "42", "1.5e-3", "0.017453292519943"};
  for (auto _ : state) {
    for (const char* t : texts) {
      double x = 0;
      benchmark::DoNotOptimize(runtime::try_strict_number(t, x));
      benchmark::DoNotOptimize(x);
    }
  }
  state.SetItemsProcessed(state.iterations() * 4);
}
BENCHMARK(BM_StrictNumber)->Name("runtime/strict-number");

void BM_TryPow(benchmark::State& state) {
  double base = 1.0001;
  for (auto _ : state) {
    double r = 0;
    benchmark::DoNotOptimize(runtime::try_pow(base, 2.5, r));
    benchmark::DoNotOptimize(r);
    // Passing base too keeps the compiler from treating it as a known constant.
    benchmark::DoNotOptimize(base);
  }
}
BENCHMARK(BM_TryPow)->Name("runtime/try-pow");

void BM_ReadNodeField(benchmark::State& state) {
  // 500 nodes of 40 bits fill the 2500 bytes exactly; the last field starts at 40 * 499 + 9 =
  // 19969, so its 16 bits stay within the 20000.
  std::string nodes(2500, ' ');
  for (std::size_t k = 0; k < 500; ++k) runtime::write_bits(nodes, 40 * k + 9, 16, k);
  std::size_t k = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(runtime::read_bits(nodes, 40 * k + 9, 16));
    k = (k + 1) % 500;
  }
}
BENCHMARK(BM_ReadNodeField)->Name("runtime/read-bit-field");

}  // namespace
