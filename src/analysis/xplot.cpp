// The paragraph "Funktionsplotter II": six functions, each in its own small coordinate
// system.

#include <array>
#include <string>

#include "analysis/analysis.hpp"
#include "analysis/plotting.hpp"
#include "analysis/state.hpp"
#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "input/mask.hpp"
#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/data_lines.hpp"
#include "runtime/print.hpp"

namespace analysis {
namespace {

using namespace platform::cp437::literals;

constexpr int kSystems = 6;
// The screen regions of the six systems (left, right, bottom, top): three above, three
// below.
constexpr std::string_view kRegions =
    "0,0.3,0.5,1,0.35,0.65,0.5,1,0.7,1,0.5,1,0,0.3,0,0.5,0.35,0.65,0,0.5,0.7,1,0,0.5,";

struct Region {
  double left, right, bottom, top;
};

std::array<Region, kSystems> regions() {
  runtime::DataReader data(kRegions);
  std::array<Region, kSystems> r{};
  for (Region& g : r) {
    g.left = data.read_number();
    g.right = data.read_number();
    g.bottom = data.read_number();
    g.top = data.read_number();
  }
  return r;
}

// For system k: row 2k - 1 the term and the x range, row 2k the resolution and the y
// range.
const input::Mask& layout() {
  static const input::Mask kept = [] {
    input::Mask m(2 * kSystems, 3);
    const std::string field = detail::kTermField.substr(0, 40);
    for (int r = 1; r <= 2 * kSystems; ++r) {
      const bool odd = r % 2 == 1;
      const std::string axis = odd ? " ≤ x ≤ "_cp437 : " ≤ y ≤ "_cp437;
      for (int j = 1; j <= 3; ++j) m.row(r, j) = static_cast<int>(1.5 * (r + 1)) + 3;
      m.column(r, 1) = odd ? 6 : 30;
      m.prompt(r, 1) =
          odd ? "f" + std::to_string((r + 1) / 2) + "(x)" + field : "Auflösung (0..3) : >#"_cp437;
      m.type(r, 1) = odd ? "f" : "n";
      m.column(r, 2) = 55;
      m.prompt(r, 2) = ">######" + axis;
      m.column(r, 3) = 69;
      m.prompt(r, 3) = ">######";
      m.type(r, 2) = m.type(r, 3) = "r";
    }
    return m;
  }();
  return kept;
}

}  // namespace

void xplot() {
  const std::array<Region, kSystems> region = regions();
  detail::State& st = detail::state();
  for (;;) {
    // 1. The mask on the kept entries.
    iolib::text("Funktionsplotter II", 1);
    runtime::Print() << "Gezeichnet werden sechs Funktionen in sechs Koordinatensystemen.";
    input::Mask mask = layout();
    mask.value = st.xplot_values;
    mask.text = st.xplot_texts;
    input::matrix(mask);
    st.xplot_values = mask.value;
    st.xplot_texts = mask.text;
    // 2. Each system with a term.
    iolib::graphmode();
    for (int k = 1; k <= kSystems; ++k) {
      const std::string& term = st.xplot_texts(2 * k - 1, 1);
      if (term.empty()) continue;
      const Region& g = region[static_cast<std::size_t>(k - 1)];
      iolib::openwindow3(g.left, g.right, g.bottom, g.top);
      const auto v = [&](int r, int j) { return st.xplot_values(r, j); };
      grid::grid(v(2 * k - 1, 2), v(2 * k - 1, 3), v(2 * k, 2), v(2 * k, 3), 0, 3);
      if (k > 3) {
        // The upper edge of a lower system's canvas, which would otherwise be left open
        // against the system above.
        iolib::gotocanvas();
        const platform::Coords c = platform::pc().video.coords();
        graflib::plotline(c.left, c.top, c.right, c.top, 1, 0);
      }
      st.resolution = v(2 * k, 1);
      st.scale = 0;
      detail::plotabl(0, term, 0, 1);
    }
    iolib::getkey();
  }
}

}  // namespace analysis
