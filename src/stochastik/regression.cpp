// The paragraph "Regression": value pairs, the type of curve and a shift, then the
// points with the fitted curve and the measures of the fit.

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "input/mask.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "runtime/number_text.hpp"
#include "runtime/print.hpp"
#include "stochastik/computations.hpp"
#include "stochastik/state.hpp"
#include "stochastik/stochastik.hpp"

namespace stochastik {
namespace {

using namespace platform::cp437::literals;

constexpr int kMaxPairs = 45;
// One record per field: row, column, prompt, type.
constexpr std::string_view kTypeMask =
    R"(21,6,"Regressionstyp: >##","n",21,36,"Verschiebung:  dx=>#######","r",21,65,"dy=>#######","r",)";

// Window 4 with its text cursor at (row, 1).
runtime::Print left_at(int row) {
  iolib::setscr(4);
  platform::pc().video.set_cursor(row, 1);
  return runtime::Print();
}

// The value pairs; the list ends at the last pair that is not (0/0).
void regres1(int& key) {
  runtime::NumArray& pairs = detail::state().pairs;
  int n = 0;
  do {
    iolib::text("Regression", 1);
    runtime::Print()
        << "Für welche Wertepaare  (x/y)  soll die Anpassung durchgeführt werden?"_cp437
        << runtime::endl
        << "Das letzte Wertepaar muß von  (0/0)  verschieden sein."_cp437 << runtime::endl;
    pairs.redim({1, kMaxPairs}, {1, 2});
    key = input::getwerte(pairs);
    n = 0;
    for (int i = 1; i <= kMaxPairs; ++i)
      if (pairs(i, 1) != 0 || pairs(i, 2) != 0) n = i;
  } while (n < 2);
  pairs.redim({1, n}, {1, 2});
}

// The type of curve and the shift.
void regres2(int& key) {
  iolib::text("Regression", 2);
  for (const char* line : {"Sie können zwischen  folgenden Funktionstypen  für die Anpassung der",
                           "gegebenen Punkte wählen.  Außerdem können Sie bei Bedarf alle Punkte",
                           "in x-Richtung oder y-Richtung verschieben.", "",
                           "  1 :  Lineare Regression                 y = a + b*x", "",
                           "2..9:  Polynom-Regression n-ter Ordnung   y = a(0) + ... + a(n)*x^n",
                           "", " 10 :  Geometrische Regression            y = a*x^b", "",
                           " 11 :  Exponentielle Regression           y = a*b^x", "",
                           " 12 :  Logarithmische Regression          y = a + b*ln(x)"})
    runtime::Print() << platform::cp437::from_utf8(line) << runtime::endl;
  input::Mask mask = input::records_mask(
      1, 3, kTypeMask,
      {input::Item::row, input::Item::column, input::Item::prompt, input::Item::type});
  runtime::NumArray& setting = detail::state().regression;
  do {
    key = input::matrix_on(mask, setting);
    // Back to the pairs needs no type yet.
  } while (key != platform::key::pgup && (setting(1, 1) < 1 || setting(1, 1) > 12));
}

// The curve from xl to xr in steps of about two pixels, broken where it cannot be
// computed.
void draw_curve(const detail::Fit& f, double xl, double xr) {
  const int width = platform::pc().video.window_width();
  const int steps = std::max(1, width / 2);
  bool have = false;
  double px = 0, py = 0;
  for (int i = 0; i <= steps; ++i) {
    const double x = xl + (xr - xl) * i / steps;
    double y = 0;
    const bool ok = detail::curve_value(f, x, y);
    if (ok && have) graflib::plotline(px, py, x, y, 1, 0);
    have = ok;
    px = x, py = y;
    detail::poll_keyboard();
  }
}

// The equation of the fit in window 4.
void show_equation(const detail::Fit& f) {
  const double a = f.c[0], b = f.c.size() > 1 ? f.c[1] : 0;
  auto equation = [](const std::vector<double>& c, int places) {
    std::vector<double> r;
    for (double x : c) r.push_back(runtime::round_to(x, places));
    std::string text = iolib::polynom_s(r);
    if (!text.starts_with(' ')) text.insert(0, " ");
    runtime::Print() << "y =";
    iolib::putpolynom(text);
  };
  switch (f.type) {
    case 1:
      left_at(1) << "Lineare Regression :" << runtime::endl << runtime::endl;
      equation(f.c, 4);
      break;
    case 10:
      left_at(1) << "Geometrische Regression :" << runtime::endl << runtime::endl;
      runtime::Print() << "y =" << runtime::round_to(std::exp(a), 4) << " ∙x^"_cp437
                       << runtime::round_to(b, 4);
      break;
    case 11:
      left_at(1) << "Exponentielle Regression :" << runtime::endl << runtime::endl;
      runtime::Print() << "y =" << runtime::round_to(std::exp(a), 4) << "∙"_cp437
                       << runtime::round_to(std::exp(b), 4) << "^x";
      break;
    case 12:
      left_at(1) << "Logarithmische Regression :" << runtime::endl << runtime::endl;
      runtime::Print() << "y =" << runtime::round_to(a, 4) << "+" << runtime::round_to(b, 4)
                       << "∙ln(x)"_cp437;
      break;
    default:
      left_at(1) << "Polynom-Regression :" << runtime::endl << runtime::endl;
      equation(f.c, 5);
      break;
  }
}

// The points, the fitted curve and its measures.
void regres3(int& key) {
  const runtime::NumArray& pairs = detail::state().pairs;
  const runtime::NumArray& setting = detail::state().regression;
  const int type = static_cast<int>(setting(1, 1));
  const double dx = setting(1, 2), dy = setting(1, 3);
  const int n = pairs.rows().count();
  // 1. The axes around the shifted points, and the points.
  iolib::graphik("Regression");
  double xmin = pairs(1, 1), xmax = xmin, ymin = pairs(1, 2), ymax = ymin;
  for (int i = 2; i <= n; ++i) {
    xmin = std::min(xmin, pairs(i, 1)), xmax = std::max(xmax, pairs(i, 1));
    ymin = std::min(ymin, pairs(i, 2)), ymax = std::max(ymax, pairs(i, 2));
  }
  grid::grid(xmin + dx - 1, xmax + dx + 1, ymin + dy - 1, ymax + dy + 1, 0, 2);
  iolib::gotocanvas();
  for (int i = 1; i <= n; ++i) {
    graflib::plotpoint(pairs(i, 1) + dx, pairs(i, 2) + dy, 2);
    detail::poll_keyboard();
  }
  // 2-4. The fit; whatever cannot be computed leaves the points alone.
  try {
    const grid::Range h = grid::askhrange();
    const detail::Fit f = detail::fit(type, pairs, dx, dy);
    iolib::gotocanvas();
    if (type == 1) {
      graflib::plotline(h.lo, f.c[0] + f.c[1] * h.lo, h.hi, f.c[0] + f.c[1] * h.hi, 1, 0);
    } else {
      draw_curve(f, h.lo, h.hi);
    }
    show_equation(f);
    left_at(14) << "Bestimmtheitsmaß  : "_cp437 << iolib::circa_s(f.r2, 7);
    left_at(16) << "Korrelationskoeff.: " << iolib::circa_s(std::sqrt(std::max(0.0, f.r2)), 7);
    left_at(18) << "Standardabweichung: " << iolib::circa_s(f.spread, 7);
  } catch (const runtime::Error& e) {
    if (e.number() == runtime::kEsc) throw;
    left_at(1) << "Unzulässige Daten"_cp437;
  }
  // 5. The key that leaves the page.
  key = iolib::getkey();
}

}  // namespace

void regres() { iolib::paged({regres1, regres2, regres3}); }

}  // namespace stochastik
