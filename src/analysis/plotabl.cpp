// The curve sampler: one function graph, its first or its second derivative, on the
// canvas of the coordinate system drawn last.

#include <algorithm>
#include <cmath>
#include <string>

#include "analysis/plotting.hpp"
#include "analysis/state.hpp"
#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "iolib/iolib.hpp"
#include "mat1/mat1.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "trees/trees.hpp"

namespace analysis::detail {
namespace {

// Neighbouring values this far apart or more are a pole or a jump, not a steep curve.
constexpr double kJump = 1e6;

// The value of the curve at x, or false where it is undefined.
bool sample(int order, double x, double p, double& v) {
  if (order == 0) {
    int ok = 0;
    trees::value(x, p, 0, v, ok);
    return ok == 1;
  }
  try {
    v = order == 1 ? mat1::abl1(x) : mat1::abl2(x);
    return true;
  } catch (const runtime::Error& e) {
    if (e.number() == runtime::kEsc) throw;
    return false;
  }
}

}  // namespace

void poll_keyboard() {
  if (platform::pc().key_waiting()) iolib::getkey();
}

void sample_curve(int order, std::string_view term, double p, const SampleVisitor& visit) {
  // 1. The family parameter k travels as the formula variable y.
  std::string f(term);
  std::replace_if(
      f.begin(), f.end(), [](char c) { return c == 'k' || c == 'K'; }, 'y');
  // 2. A term that does not compile draws nothing.
  int nv = 0, ok = 0;
  trees::formula(f, nv, ok);
  if (ok != 1) return;
  // 3-4. The canvas's x range from its first to its last tick; one sample per 8 pixels
  // at resolution 0 up to one per pixel.
  iolib::gotocanvas();
  const grid::Range h = grid::askhrange();
  const double hp = platform::pc().video.window_width();
  const double n = std::min(hp / 8 * std::pow(2.0, state().resolution), hp);
  state().samples = n;
  // 5-6. Steps of equal size, or of equal factor on a logarithmic x axis.
  const bool log_x = state().scale > 1;
  const double step = (h.hi - h.lo) / n;
  graflib::setcutflag(1);
  const double xmax = log_x ? std::pow(10.0, h.hi) : h.hi;
  auto x_at = [&](double i) { return log_x ? std::pow(10.0, h.lo + i * step) : h.lo + i * step; };
  // 7, 9. Each sample, the last one at the end of the range; the keyboard polled in
  // between, so ESC stops at once.
  for (double i = 0;; ++i) {
    const bool last = !(x_at(i) < xmax);
    const double x = last ? xmax : x_at(i);
    double v = 0;
    const bool defined = sample(order, x, p, v);
    visit(x, defined, v);
    if (last) break;
    poll_keyboard();
  }
}

void plotabl(int order, std::string_view term, double p, double style) {
  // 8. Each sample joined to the one before when both are defined and not a jump apart.
  // The line pattern runs on from one segment to the next and starts afresh after a gap.
  bool have_previous = false;
  double px = 0, pv = 0, phase = 0;
  const double scale = state().scale;
  sample_curve(order, term, p, [&](double x, bool defined, double v) {
    const bool joined = defined && have_previous && std::fabs(v - pv) < kJump;
    if (joined) graflib::plotline(px, pv, x, v, style, scale, phase);
    if (!joined) phase = 0;
    have_previous = defined;
    px = x, pv = v;
  });
  // 10. The pen lifted, so that the next drawing does not join on to the curve's end.
  platform::pc().video.lift_pen();
}

}  // namespace analysis::detail
