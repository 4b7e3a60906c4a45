// The paragraphs "Kurvenscharen" (a family of curves f(x, k) for a run of k) and
// "Parameterkurven" (the plane curve (x(k), y(k))).

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <string>
#include <string_view>

#include "analysis/analysis.hpp"
#include "analysis/kept_fields.hpp"
#include "analysis/plotting.hpp"
#include "analysis/state.hpp"
#include "graflib/graflib.hpp"
#include "input/mask.hpp"
#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/machine.hpp"
#include "runtime/print.hpp"
#include "trees/trees.hpp"

namespace analysis {
namespace {

constexpr std::string_view kScharTitle = "Kurvenscharen";
constexpr std::string_view kParaTitle = "Parameterkurven";

// One record per field: row, column, initial text, type, prompt.
constexpr std::string_view kScharMask =
    R"d(6,6,"","f","f(x,k)",8,6,"","r","Bereich für den Parameter k  von >########",)d"
    R"d(9,35,"","r","bis >########",10,26,"","r","Schrittweite >########",)d";
constexpr std::string_view kParaMask =
    R"d(7,6,"","f","x(k)",8,6,"","f","y(k)",10,6,"","r","Funktionsparameter k  von >########",)d"
    R"d(11,6,"","r","                      bis >########",)d";

input::Mask read_mask(std::string_view records, int rows, int terms) {
  return detail::term_mask(records, rows, terms,
                           {input::Item::row, input::Item::column, input::Item::text,
                            input::Item::type, input::Item::prompt});
}

// Page 1 of both paragraphs: the explanation under the title, the functions a term may
// use, and the mask on the kept entries until `accepted` holds for its fields.
void first_page(std::string_view title, std::string_view explanation, const input::Mask& layout,
                std::initializer_list<detail::KeptField> entries,
                bool (*accepted)(const input::Mask&), int& key) {
  iolib::text(title, 1);
  runtime::Print() << explanation;
  input::funktionen();
  input::Mask mask = layout;
  const detail::KeptFields kept(mask, entries);
  do {
    key = input::matrix(mask);
  } while (!accepted(mask));
  kept.store();
}

void schar1(int& key) {
  detail::State& st = detail::state();
  static const input::Mask layout = read_mask(kScharMask, 4, 1);
  first_page(
      kScharTitle, "Gezeichnet wird eine Kurvenschar mit Scharparameter k.", layout,
      {{1, 1, &st.schar_term},
       {1, 1, &st.schar_variables},
       {2, 1, &st.schar_from},
       {3, 1, &st.schar_to},
       {4, 1, &st.schar_step}},
      [](const input::Mask&) { return true; }, key);
}

void schar2(int& key) {
  detail::State& st = detail::state();
  const runtime::NumArray& ra = st.range_a;
  // 1. The legend and the coordinate system.
  const bool full = detail::drawing_page(kScharTitle, ra, [&] {
    runtime::Print() << "Schaubild der Kurvenschar" << runtime::endl << runtime::endl << "f(x)=";
    iolib::putterm(st.schar_term);
    runtime::Print() << runtime::endl
                     << runtime::endl
                     << "Parameter k von " << st.schar_from << runtime::endl
                     << "            bis " << st.schar_to << runtime::endl
                     << "   Schrittweite " << st.schar_step << runtime::endl;
  });
  // 2-4. The stored entries made drawable: step 0 is 1, a term without k one curve.
  if (st.schar_step == 0) st.schar_step = 1;
  if (st.schar_variables <= 1) st.schar_from = st.schar_to = 0;
  const double step =
      st.schar_from > st.schar_to ? -std::fabs(st.schar_step) : std::fabs(st.schar_step);
  // 5. One curve per k, the last one at the far end when the steps reach it (to within
  // the rounding of the repeated steps).
  for (int i = 0;; ++i) {
    const double k = st.schar_from + i * step;
    if ((k - st.schar_to) * (step > 0 ? 1 : -1) > std::fabs(step) * 1e-9) break;
    detail::plotabl(0, st.schar_term, k, 1);
  }
  // 6-7. The points per curve below the legend, or the term over a full-screen drawing;
  // then a key.
  iolib::highlight(1);
  if (!full)
    detail::print_points(ra(6), st.samples);
  else
    detail::caption() << "f(x)=" + st.schar_term;
  key = iolib::getkey();
}

void para1(int& key) {
  detail::State& st = detail::state();
  static const input::Mask layout = read_mask(kParaMask, 4, 2);
  first_page(
      kParaTitle, "Gezeichnet wird eine Kurve, die in Parameterdarstellung gegeben ist.", layout,
      {{1, 1, &st.para_x}, {2, 1, &st.para_y}, {3, 1, &st.para_from}, {4, 1, &st.para_to}},
      [](const input::Mask& m) { return m.value(3, 1) < m.value(4, 1); }, key);
}

// Samples the curve (x(k), y(k)) for k = from, from + step, ... up to to and joins each
// two neighbouring defined points on the canvas; undefined parameters are left out.
void parakurve(std::string_view x_term, std::string_view y_term, double from, double to,
               double step) {
  iolib::gotocanvas();
  // One term for both coordinates: x(k) at y = 1, y(k) at y = 0, with k as x.
  std::string term = "y*(";
  term.append(x_term).append(") + (1-y)*(").append(y_term).append(")");
  std::replace_if(
      term.begin(), term.end(), [](char c) { return c == 'k' || c == 'K'; }, 'x');
  int nv = 0, ok = 0;
  trees::formula(term, nv, ok);
  if (ok != 1) return;
  const double scale = detail::state().scale;
  bool have_previous = false;
  double px = 0, py = 0;
  // Pre: step > 0. The last point at the end, to within the rounding of the steps.
  for (int i = 0;; ++i) {
    const double k = from + i * step;
    if (k > to + step * 1e-9) break;
    double x = 0, y = 0;
    trees::value(k, 1, 0, x, ok);
    if (ok == 1) trees::value(k, 0, 0, y, ok);
    const bool defined = ok == 1;
    if (defined && have_previous) graflib::plotline(px, py, x, y, 1, scale);
    have_previous = defined;
    px = x, py = y;
    detail::poll_keyboard();
  }
  platform::pc().video.lift_pen();
}

void para2(int& key) {
  detail::State& st = detail::state();
  const runtime::NumArray& rb = st.range_b;
  // 1. The legend and the coordinate system of record B.
  const bool full = detail::drawing_page(kParaTitle, rb, [&] {
    runtime::Print() << "Kurve mit Parameterdarstellung" << runtime::endl
                     << runtime::endl
                     << "x(k)=";
    iolib::putterm(st.para_x);
    runtime::Print() << runtime::endl << runtime::endl << "y(k)=";
    iolib::putterm(st.para_y);
    runtime::Print() << runtime::endl
                     << runtime::endl
                     << "Parameter  k  von " << st.para_from << runtime::endl
                     << "              bis " << st.para_to << runtime::endl;
  });
  // 2-4. 100, 200, 400 or 800 steps.
  if (st.para_from == st.para_to) st.para_to = st.para_from + 1;
  const double points = 100 * std::pow(2.0, rb(6));
  parakurve(st.para_x, st.para_y, st.para_from, st.para_to, (st.para_to - st.para_from) / points);
  iolib::highlight(1);
  // 5. The points of the curve below the legend, or both terms over a full-screen
  // drawing; then a key.
  if (!full)
    detail::print_points(rb(6), points);
  else
    detail::caption() << "x(k)=" + st.para_x << runtime::endl << "y(k)=" + st.para_y;
  key = iolib::getkey();
}

}  // namespace

void schar() {
  iolib::paged(
      {schar1, [](int& key) { detail::range(detail::state().range_a, kScharTitle, key); }, schar2});
}

void para() {
  iolib::paged(
      {para1, [](int& key) { detail::range(detail::state().range_b, kParaTitle, key); }, para2});
}

}  // namespace analysis
