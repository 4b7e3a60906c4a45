// Start-up to the first menu on the headless PC: module initialisers, init, the title
// screen and the menu table, up to the first key request.

#include <benchmark/benchmark.h>

#include "frontend/headless/headless_driver.hpp"
#include "platform/machine.hpp"
#include "shell/main_program.hpp"

namespace {

void startup_first_menu(benchmark::State& state) {
  for (auto _ : state) {
    frontend::headless::HeadlessDriver driver({});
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
BENCHMARK(startup_first_menu)->Name("startup/first-menu-in-process")->Unit(benchmark::kMicrosecond);

}  // namespace
