// teiler on the numbers that are hardest for it below 10^15, and the prime listing of
// "Primzahlen" from 10^14 on, in process (start-up, listing and screen output).

#include <benchmark/benchmark.h>

#include <string>

#include "frontend/headless/headless_driver.hpp"
#include "frontend/headless/key_script.hpp"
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
BENCHMARK_CAPTURE(teiler_case, semiprime, 31622743.0 * 31622777.0)->Name("primes/teiler-semiprime-1e15/ours");

void listing(benchmark::State& state) {
  for (auto _ : state) {
    auto script = frontend::headless::parse_key_script("<Right><Enter>100000000000000<Tab>100000001000000<PgDn>");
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
BENCHMARK(listing)->Name("primes/list-1e14+1e6-in-process/ours")->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
