// The paragraph "Integralrechnung": the integral of f1 - f2 over [a; b], oriented and
// absolute, with both graphs and the area between them hatched.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>

#include "analysis/analysis.hpp"
#include "analysis/area_sums.hpp"
#include "analysis/kept_fields.hpp"
#include "analysis/plotting.hpp"
#include "analysis/state.hpp"
#include "graflib/graflib.hpp"
#include "input/mask.hpp"
#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "runtime/print.hpp"

namespace analysis {
namespace {

using namespace platform::cp437::literals;

constexpr std::string_view kTitle = "Integralrechnung";

// A scale code plotarea does not know (the range page lets none through).
constexpr int kUnknownAreaScale = 10004;

// Hatches the area inside the outline with the sides at the first and the last midpoint
// drawn, the outline's points taken to the axes of the scale code.
void plotarea(const runtime::NumArray& outline, double scale) {
  // 1-2. A copy, on logarithmic axes in decimal exponents (at least -3).
  runtime::NumArray area = outline;
  const int code = static_cast<int>(scale);
  if (scale != code || code < 0 || code > 3) runtime::raise(kUnknownAreaScale, "");
  const bool log_y = code == 1 || code == 3, log_x = code >= 2;
  const int n = area.rows().upper;
  for (int i = 1; i <= n; ++i) {
    if (log_x) area(i, 1) = std::log10(std::max(area(i, 1), 0.001));
    if (log_y) area(i, 2) = std::log10(std::max(area(i, 2), 0.001));
  }
  // 3. The sides at the first and the last midpoint.
  iolib::gotocanvas();
  graflib::plotline(area(1, 1), area(1, 2), area(n, 1), area(n, 2), 1, 0);
  graflib::plotline(area(n / 2, 1), area(n / 2, 2), area(n / 2 + 1, 1), area(n / 2 + 1, 2), 1, 0);
  platform::pc().video.lift_pen();
  // 4. The hatching.
  graflib::polyfill(area);
}

// One record per field: row, column, value, text, type, prompt.
constexpr std::string_view kIntegMask =
    R"d(6,6,0,"","f","f1(x)",8,6,0,"","f","f2(x)",)d"
    R"d(11,6,0,"","r","Integrationsintervall [a;b]  von >########",13,35,0,"","r","bis >########",)d";

// Page 1: the two terms and the interval.
void integ1(int& key) {
  detail::State& st = detail::state();
  iolib::text(kTitle, 2);
  runtime::Print() << "Berechnet wird das Integral über f1-f2 in den Grenzen von a bis b"_cp437;
  input::funktionen();
  static const input::Mask layout =
      detail::term_mask(kIntegMask, 4, 2,
                        {input::Item::row, input::Item::column, input::Item::value,
                         input::Item::text, input::Item::type, input::Item::prompt});
  input::Mask mask = layout;
  const detail::KeptFields kept(
      mask, {{1, 1, &st.integ_f1}, {2, 1, &st.integ_f2}, {3, 1, &st.integ_a}, {4, 1, &st.integ_b}});
  do {
    key = input::matrix(mask);
  } while (mask.value(3, 1) == mask.value(4, 1) || mask.text(1, 1).empty());
  if (kept.changed()) st.integ_valid = false;
  kept.store();
}

}  // namespace

namespace detail {

void integration_page() {
  detail::State& st = detail::state();
  const runtime::NumArray& ra = st.range_a;
  // 1. The terms and the interval, the coordinate system.
  const bool full = detail::drawing_page(kTitle, ra, [&] {
    runtime::Print() << "Fläche zwischen f1 und f2"_cp437 << runtime::endl << "f1(x)=";
    iolib::putterm(st.integ_f1);
    runtime::Print() << runtime::endl << runtime::endl << "f2(x)=";
    iolib::putterm(st.integ_f2);
    runtime::Print() << runtime::endl
                     << runtime::endl
                     << "Intervall [" << st.integ_a << ";" << st.integ_b << "]" << runtime::endl
                     << runtime::endl
                     << runtime::endl;
  });
  // 2-3. The graphs.
  detail::plotabl(0, st.integ_f1, 1, 1);
  if (!st.integ_f2.empty()) detail::plotabl(0, st.integ_f2, 1, 1);
  iolib::highlight(1);
  // 4. The sums, once per terms and interval.
  if (!st.integ_valid) {
    st.integ_sums = detail::integrate(st.integ_f1, st.integ_f2.empty() ? "0" : st.integ_f2,
                                      st.integ_a, st.integ_b, detail::poll_keyboard);
    st.integ_valid = true;
  }
  // 5. The area.
  plotarea(st.integ_sums.outline, st.scale);
  // 6-7. The results.
  const std::string oriented = detail::oriented_line(st.integ_sums);
  const std::string absolute = detail::absolute_line(st.integ_sums);
  if (!full) {
    iolib::setscr(4);
    runtime::Print() << "Flächeninhalt:"_cp437 << runtime::endl
                     << runtime::endl
                     << oriented << runtime::endl
                     << absolute;
  } else {
    iolib::gotocanvas();
    const platform::Video& v = platform::pc().video;
    const platform::Coords c = v.coords();
    const double h = c.top - c.bottom;
    iolib::plottext(c.left, c.top - h / 20, "f1(x)=" + st.integ_f1);
    iolib::plottext(c.left, c.top - h / 10, "f2(x)=" + st.integ_f2);
    iolib::plottext(c.left, c.top - h / 5, oriented);
    iolib::plottext(c.left, c.top - h / 4, absolute);
  }
}

}  // namespace detail

namespace {

// Page 3: both graphs, the hatched area and the two results.
void integ2(int& key) {
  detail::integration_page();
  key = iolib::getkey();
}

}  // namespace

void integ() {
  iolib::paged(
      {integ1, [](int& key) { detail::range(detail::state().range_a, kTitle, key); }, integ2});
}

}  // namespace analysis
