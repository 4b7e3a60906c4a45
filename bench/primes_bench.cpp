// teiler on the numbers that are hardest for it below 10^15, the divisor set of a 15-digit
// number with many divisors, and the prime listing of "Primzahlen" from 10^14 on, in process
// (start-up, listing and screen output).

#include <benchmark/benchmark.h>

#include <string>

#include "algebra/algebra.hpp"
#include "algebra/divisors.hpp"
#include "frontend/headless/headless_driver.hpp"
#include "frontend/headless/key_script.hpp"
#include "iolib/iolib.hpp"
#include "mat1/mat1.hpp"
#include "platform/machine.hpp"
#include "shell/main_program.hpp"

namespace {

void teiler_case(benchmark::State& state, double n) {
  platform::reset_pc(platform::Adapter::ega);
  mat1::initialize();
  for (auto _ : state) benchmark::DoNotOptimize(mat1::teiler(n));
}

// Found by the table walk, by Miller-Rabin, and by rho on two factors of similar size.
BENCHMARK_CAPTURE(teiler_case, table, 9973.0 * 9973.0)->Name("primes/teiler-9973^2/ours");
BENCHMARK_CAPTURE(teiler_case, prime, 999999999999989.0)->Name("primes/teiler-prime-1e15/ours");
BENCHMARK_CAPTURE(teiler_case, semiprime, 31622743.0 * 31622777.0)
    ->Name("primes/teiler-semiprime-1e15/ours");

// The divisor set of a 15-digit number with 26880 divisors: factorisation, the set, and
// its printing into window 1 of the result page, scrolling as it fills.
void divisor_set(benchmark::State& state) {
  platform::reset_pc(platform::Adapter::ega);
  mat1::initialize();
  iolib::initialize();
  iolib::init();
  iolib::text("ggT und kgV", 1);
  for (auto _ : state) algebra::teilermenge(866421317361600.0);
}
BENCHMARK(divisor_set)->Name("primes/teilermenge-15-digits/ours")->Unit(benchmark::kMillisecond);

void divisor_set_alone(benchmark::State& state) {
  platform::reset_pc(platform::Adapter::ega);
  mat1::initialize();
  for (auto _ : state) benchmark::DoNotOptimize(algebra::detail::divisor_set(866421317361600));
}
BENCHMARK(divisor_set_alone)
    ->Name("primes/teilermenge-15-digits-set-only/ours")
    ->Unit(benchmark::kMillisecond);

void listing(benchmark::State& state) {
  for (auto _ : state) {
    auto script = frontend::headless::parse_key_script(
        "<Right><Enter>100000000000000<Tab>100000001000000<PgDn>");
    frontend::headless::HeadlessDriver driver(std::move(script.groups));
    platform::Machine& pc = platform::reset_pc(platform::Adapter::ega);
    pc.driver = &driver;
    try {
      shell::main_program();
    } catch (const platform::InputEnded&) {
    }
    benchmark::DoNotOptimize(pc.video.text().cells().data());
    pc.driver = nullptr;
  }
}
BENCHMARK(listing)
    ->Name("primes/list-1e14+1e6-in-process/ours")
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace
