// The paragraph "Kurvendiskussion": zeros, extrema and inflection points of a term on an
// interval, then its graph with a table of values.

#include <cmath>
#include <string>
#include <string_view>

#include "analysis/analysis.hpp"
#include "analysis/curve_search.hpp"
#include "analysis/kept_fields.hpp"
#include "analysis/plotting.hpp"
#include "analysis/state.hpp"
#include "input/mask.hpp"
#include "input/value_entry.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/cp437.hpp"
#include "runtime/print.hpp"
#include "trees/trees.hpp"

namespace analysis {
namespace {

using namespace platform::cp437::literals;

constexpr std::string_view kTitle = "Kurvendiskussion";

// One record per field: row, column, type, prompt.
constexpr std::string_view kKudisMask =
    R"d(9,6,"f","f(x)",11,6,"r","Untersuchung im Bereich von  >########",12,30,"r","bis  >########",)d";

// Page 1: the term and the interval.
void kudis1(int& key) {
  detail::State& st = detail::state();
  iolib::text(kTitle, 1);
  runtime::Print() << "Eine beliebige Funktion wird in einem vorgegebenen Bereich auf"
                   << runtime::endl
                   << "Nullstellen, Extrema und Wendepunkte untersucht.";
  input::funktionen();
  static const input::Mask layout = detail::term_mask(
      kKudisMask, 3, 1,
      {input::Item::row, input::Item::column, input::Item::type, input::Item::prompt});
  input::Mask mask = layout;
  const detail::KeptFields kept(
      mask, {{1, 1, &st.kudis_term}, {2, 1, &st.kudis_from}, {3, 1, &st.kudis_to}});
  do {
    key = input::matrix(mask);
  } while (!(mask.value(2, 1) < mask.value(3, 1)) || mask.text(1, 1).empty());
  // The saved page still answers for the same term on an interval inside the old one.
  const double from = mask.value(2, 1), to = mask.value(3, 1);
  if (mask.text(1, 1) != st.kudis_term || from < st.kudis_from || to > st.kudis_to)
    st.kudis_result.clear();
  kept.store();
}

// Page 2: the search and its three lists, or the page saved from an earlier search.
void kudis2(int& key) {
  detail::State& st = detail::state();
  // 1-2. The term, the interval and the three boxes.
  iolib::text(kTitle, 2);
  // Cut at the frame's inner edge: a long term with long ends would overwrite it.
  const std::string head = "f(x)=" + st.kudis_term + " ;    x "_cp437 + "ε"_cp437 + " [" +
                           iolib::xstr_s(st.kudis_from) + ";" + iolib::xstr_s(st.kudis_to) + "]";
  iolib::disp(4, 6, head.substr(0, 73), "n");
  iolib::disp(6, 6, "┌─── Nullstellen ────┐"_cp437, "n");
  iolib::disp(6, 30, "┌───── Extrema ──────┐"_cp437, "n");
  iolib::disp(6, 54, "┌─── Wendepunkte ────┐"_cp437, "n");
  const std::string side = " │                    │ "_cp437;
  for (int row = 7; row <= 18; ++row) iolib::disp(row, 5, side + side + side, "n");
  const std::string bottom = " └────────────────────┘ "_cp437;
  iolib::disp(19, 5, bottom + bottom + bottom, "n");
  // 3. The term.
  int nv = 0, ok = 0;
  trees::formula(st.kudis_term, nv, ok);
  // 4. A saved page answers at once.
  if (!st.kudis_result.empty()) {
    iolib::textshow(st.kudis_result, 6, 4);
    key = iolib::getkey();
    return;
  }
  // 5-8. The walk; ESC leaves from its keyboard poll.
  detail::search_page(st.kudis_from, st.kudis_to);
  // 9-10. The closing remark over the progress line; the page is kept.
  iolib::disp(21, 6, "Prüfen Sie, ob die Punkte im Definitionsbereich der Funktion liegen."_cp437,
              "n");
  st.kudis_result = iolib::textkeep(6, 74, 4, 22);
  key = iolib::getkey();
}

// The step of the table of values: the first of the list that makes at most 12 steps of
// the drawing range.
double table_step(double from, double to) {
  constexpr double kSteps[] = {.01, .2, .25, .5, 1, 2, 2.5, 5, 10, 20, 25, 50, 100, 200, 250, 1000};
  for (double step : kSteps)
    if ((to - from) / step <= 12) return step;
  return 1000;
}

// Page 4: the graph over the drawing range, with a table of values beside it.
void kudis3(int& key) {
  detail::State& st = detail::state();
  const runtime::NumArray& ra = st.range_a;
  // 1. The term, the coordinate system and the graph. The term in window 4, the left
  // part, so that a long term breaks at its edge instead of running under the coordinate
  // system, which clears window 2.
  const bool full = detail::drawing_page(kTitle, ra, [&] {
    runtime::Print() << "f(x)=";
    iolib::putterm(st.kudis_term);
    runtime::Print() << runtime::endl << runtime::endl;
  });
  detail::plotabl(0, st.kudis_term, 1, 1);
  iolib::highlight(1);
  if (!full) {
    // 2. The table of values below the term.
    iolib::setscr(4);
    runtime::Print() << "     x     │     f(x)"_cp437 << runtime::endl
                     << "───────────┼──────────────"_cp437 << runtime::endl;
    // At most 13 rows: beyond 12000 wide a range has more steps of 1000, and more rows
    // would scroll the window over the graph.
    const double step = table_step(ra(1), ra(2));
    for (int i = 0; i <= 12; ++i) {
      const double x = ra(1) + i * step;
      if (x > ra(2) + step * 1e-9) break;
      double y = 0;
      if (detail::try_f(x, y))
        runtime::Print() << iolib::using_s("-----#.##  │------.##### "_cp437, {x, y})
                         << runtime::endl;
      else
        runtime::Print() << iolib::using_s("-----#.##  │   nicht def."_cp437, {x}) << runtime::endl;
    }
  } else {
    // 3. Over the whole screen, the term in its top row.
    detail::caption() << "f(x)=" + st.kudis_term;
  }
  key = iolib::getkey();
}

}  // namespace

namespace detail {
namespace {

// What the page shows while the walk runs: the point reached, and each entry as found.
class SearchPage : public SearchObserver {
 public:
  void progress(double x) override {
    iolib::disp(21, 35, iolib::format_text("<#############", "x = " + iolib::circa_s(x, 6)), "n");
  }
  void poll() override { poll_keyboard(); }
  // disppkt: entry n at row 6 + n; the twelfth makes "usw." below the list.
  void listed(const PointList& list) override {
    iolib::disp(6 + list.count, list.column, list.entries[static_cast<std::size_t>(list.count - 1)],
                "n");
    if (list.count == kListLength) iolib::disp(7 + kListLength, list.column, "usw.", "n");
  }
};

}  // namespace

void search_page(double from, double to) {
  SearchPage page;
  const SearchResult r = discuss(from, to, page);
  constexpr const char* kNone[] = {"keine Nullstellen", "keine Extrema", "keine Wendepunkte"};
  for (int i = 0; i < 3; ++i)
    if (r.lists[static_cast<std::size_t>(i)].count == 0)
      iolib::disp(7, r.lists[static_cast<std::size_t>(i)].column, kNone[i], "n");
}

}  // namespace detail

void kudis() {
  iolib::paged({kudis1, kudis2,
                [](int& key) { detail::range(detail::state().range_a, kTitle, key); }, kudis3});
}

}  // namespace analysis
