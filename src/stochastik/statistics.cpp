// The paragraph "Statistik": measures of up to 70 values and the histogram of their
// classes.

#include <cmath>
#include <string>
#include <vector>

#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "input/mask.hpp"
#include "input/value_entry.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/number_text.hpp"
#include "runtime/print.hpp"
#include "stochastik/computations.hpp"
#include "stochastik/state.hpp"
#include "stochastik/stochastik.hpp"

namespace stochastik {
namespace {

using namespace platform::cp437::literals;

constexpr int kGridRows = 14, kGridColumns = 5;

// The value grid: field k = 5(i - 1) + j at row 6 + i, column 14j - 8, numbered.
input::Mask value_grid() {
  input::Mask m(kGridRows, kGridColumns);
  for (int i = 1; i <= kGridRows; ++i)
    for (int j = 1; j <= kGridColumns; ++j) {
      m.row(i, j) = 6 + i;
      m.column(i, j) = 14 * j - 8;
      m.prompt(i, j) = iolib::format_number("##", kGridColumns * (i - 1) + j) + ":>########";
      m.type(i, j) = "r";
    }
  return m;
}

// The grid read row by row up to its last value that is not 0; empty when all are 0.
std::vector<double> value_list(const runtime::NumArray& grid) {
  std::vector<double> values(grid.elements());
  while (!values.empty() && values.back() == 0) values.pop_back();
  return values;
}

// The block of measures at the left of window 1.
void masse(const detail::Measures& m) {
  iolib::setscr(1);
  platform::Video& v = platform::pc().video;
  auto at = [&](int row) {
    v.set_cursor(row, 1);
    return runtime::Print();
  };
  at(1) << m.n << "Werte" << runtime::endl;
  at(4) << "Maximum =" << m.maximum << runtime::endl;
  at(6) << "Minimum =" << m.minimum << runtime::endl;
  at(9) << "Mittel  =" << runtime::round_to(m.mean, 2) << runtime::endl;
  at(11) << "Median  =" << runtime::round_to(m.median, 2) << runtime::endl;
  at(14) << "Varianz =" << runtime::round_to(m.variance, 2) << runtime::endl;
  at(16) << "Stdabw. =" << runtime::round_to(m.deviation, 2) << runtime::endl;
}

// The bars of the relative class frequencies in percent, classes of the width w from
// the left end of the axis range; each bar two pixels narrower than its class.
void histogram(const std::vector<double>& sorted, double w) {
  grid::grid(sorted.front(), sorted.back() + w, 0, 100, 0, 2);
  iolib::gotocanvas();
  const grid::Range h = grid::askhrange();
  const double gap = 2 * (h.hi - h.lo) / platform::pc().video.window_width();
  const double n = static_cast<double>(sorted.size());
  for (long long k = 0; h.lo + static_cast<double>(k) * w <= h.hi; ++k) {
    const double c = h.lo + static_cast<double>(k) * w;
    const double top = 100 * detail::class_count(sorted, h.lo, w, k) / n, right = c + w - gap;
    graflib::plotline(c, 0, c, top, 1, 0);
    graflib::plotline(c, top, right, top, 1, 0);
    graflib::plotline(right, top, right, 0, 1, 0);
    graflib::plotline(right, 0, c, 0, 1, 0);
    detail::poll_keyboard();
  }
}

}  // namespace

void stat() {
  // 1. The value grid and the values kept from the last visit.
  input::Mask grid = value_grid();
  runtime::NumArray& values = detail::state().measured;
  double width = 0;
  for (;;) {
    // 2. The page and what it computes.
    iolib::text("Statistik", 1);
    runtime::Print() << "Bestimmt werden Mittelwert, Median, Standardabweichung und Varianz"
                     << runtime::endl
                     << "einer Liste von Meßwerten, sowie das zugehörige Histogramm."_cp437
                     << runtime::endl;
    iolib::disp(22, 6, "Der letzte Wert muß von Null verschieden sein."_cp437, "h");
    // 3. Until some value is not 0.
    std::vector<double> list;
    while (list.empty()) {
      input::matrix(grid.row, grid.column, grid.prompt, values, grid.text, grid.type);
      list = value_list(values);
    }
    // 4-5. The measures of the list, on a fresh page.
    const detail::Measures m = detail::measures(list);
    iolib::text("Statistik", 1);
    masse(m);
    // 6. The class width of the histogram; 1 for one that is not > 0.
    input::getreal(4, 40, "Histogramm mit Klassenbreite:>####", width, "n");
    if (width <= 0) width = 1;
    // 7-9. The histogram on a graphics page, with the measures.
    iolib::graphik("Statistik");
    masse(m);
    std::vector<double> sorted = list;
    iolib::sort(sorted);
    histogram(sorted, width);
    // 10. A key back to the mask.
    iolib::getkey();
  }
}

}  // namespace stochastik
