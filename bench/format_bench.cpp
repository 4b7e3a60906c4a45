// Number formatting: the standard number text and the format images run for every number
// on every screen, so each call must stay well below a microsecond. One call per
// iteration, cycling through typical values.

#include <benchmark/benchmark.h>

#include <array>
#include <cstddef>
#include <string>

#include "iolib/format_image.hpp"
#include "iolib/number_format.hpp"
#include "runtime/number_text.hpp"

namespace {

// Times the number formatters on eight fixed values taken in rotation, so a result averages over
// positive, negative, fractional and zero input. The number cases pass a lambda to each_value,
// which owns the timing loop; the text field case has constant input and loops by itself.
constexpr std::array kValues = {3.14159265358979, 42.0,   -0.5,   1234.5678,
                                0.0025,           -17.25, 99.999, 0.0};

template <typename F>
void each_value(benchmark::State& state, F&& f) {
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(f(kValues[i]));
    // The index wraps from 7 back to 0. With eight values the remainder is a cheap bit mask; a
    // count that is no power of two would add to the time measured.
    i = (i + 1) % kValues.size();
  }
  state.SetItemsProcessed(state.iterations());
}

void BM_NumberText(benchmark::State& state) {
  each_value(state, [](double x) { return runtime::number_text(x); });
}
BENCHMARK(BM_NumberText)->Name("format/number-text/ours");

// The lambda captures only the pointer, so the image must outlive the run, as the string literals
// below do.
void BM_Image(benchmark::State& state, const char* image) {
  each_value(state, [image](double x) { return iolib::format_number(image, x); });
}
BENCHMARK_CAPTURE(BM_Image, fixed, "###.##")->Name("format/###.##/ours");
BENCHMARK_CAPTURE(BM_Image, wide, ">########")->Name("format/>########/ours");
BENCHMARK_CAPTURE(BM_Image, exponent, "##.####^^^")->Name("format/##.####^^^/ours");
BENCHMARK_CAPTURE(BM_Image, commas, "###,###,###,###,###")->Name("format/###,###,###,###,###/ours");

void BM_Xstr(benchmark::State& state) {
  each_value(state, [](double x) { return iolib::xstr_s(x); });
}
BENCHMARK(BM_Xstr)->Name("format/xstr/ours");

void BM_TextField(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(iolib::format_text("<###########", "Ergebnis"));
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_TextField)->Name("format/text-field/ours");

void BM_SeveralFields(benchmark::State& state) {
  // One item here is a whole text with three numbers, for example 42, -42 and 42, so its time
  // compares with three single fields.
  each_value(state, [](double x) { return iolib::using_s("(###.##/###.##/###.##)", {x, -x, x}); });
}
BENCHMARK(BM_SeveralFields)->Name("format/three-fields/ours");

}  // namespace
