// A whole 24-needle hardcopy of an EGA graphics page: the raster routine's bytes through
// the printer BIOS into a new numbered file, and the PNG of the paper read back from them.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "iolib/iolib.hpp"
#include "platform/machine.hpp"

namespace {

void BM_Hardcopy24Ega(benchmark::State& state) {
  char folder[] = "/tmp/rechnika-print-bench-XXXXXX";
  if (::mkdtemp(folder) == nullptr) {
    state.SkipWithError("no temporary folder");
    return;
  }
  platform::Machine& pc = platform::reset_pc(platform::Adapter::ega);
  platform::Video& v = pc.video;
  v.set_mode("EGAHIRES");
  v.set_coords({-10, 10, -5, 5});
  v.set_colors(14, 0);
  for (int i = 0; i < 600; ++i) v.draw_to(-10 + 20.0 * i / 599, 4 * std::sin(-10 + 20.0 * i / 599));
  v.box(-9, -4, 9, 4, platform::BoxMode::outline);
  for (int col = 1; col <= 80; ++col)
    v.write_cell(1, col, static_cast<std::uint8_t>('A' + col % 26), 0x0F);
  pc.printer.attach_numbered(folder);
  for (auto _ : state) {
    iolib::hardcopy(1);
    state.PauseTiming();
    // Each hardcopy is a new pair of files; they go again so that the folder stays small.
    for (const char* ext : {".PRN", ".png"}) {
      char name[64];
      for (int n = 1; n < 100000; ++n) {
        std::snprintf(name, sizeof name, "/RECHNIKA-%03d%s", n, ext);
        if (::unlink((std::string(folder) + name).c_str()) != 0) break;
      }
    }
    pc.printer.attach_numbered(folder);
    state.ResumeTiming();
  }
  pc.printer.attach("");
  ::rmdir(folder);
}
BENCHMARK(BM_Hardcopy24Ega)->Name("print/hc24ega")->Unit(benchmark::kMillisecond);

}  // namespace
