// The paragraph "Vielecke".

#include <string>

#include "geo1/geo1.hpp"
#include "geo1/state.hpp"
#include "graflib/graflib.hpp"
#include "input/mask.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/number_text.hpp"
#include "runtime/print.hpp"

namespace geo1 {
namespace {

using namespace platform::cp437::literals;

constexpr int kMaskPoints = 14;
constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQR";

void print_at(int row, int col) { platform::pc().video.set_cursor(row, col); }

}  // namespace

void vielecke() {
  runtime::NumArray& points = detail::state().polygon_points;
  for (;;) {
    // 1. The page and what it computes.
    iolib::text("Vielecke", 1);
    runtime::Print() << "Berechnet werden Fläche, Umfang und Schwerpunkt eines n-Ecks."_cp437
                     << runtime::endl
                     << "Die letzte Ecke darf nicht im Koordinatenursprung liegen."
                     << runtime::endl;
    // 2. The mask offers 14 points again, those beyond the last polygon at the origin.
    points.redim({1, kMaskPoints}, {1, 2});
    int n = 0;
    do {
      input::getpts(8, 10, points);
      n = detail::last_corner(points);
    } while (n < 2);
    points.redim({1, n}, {1, 2});
    // 3. Area, perimeter and centroid.
    const mat1::PolygonMeasures m = mat1::n_eck(points);
    // 4. The corners and the measures in window 1.
    iolib::graphik("Vielecke");
    print_at(2, 1);
    runtime::Print() << "Ecken :";
    for (int i = 1; i <= n; ++i) {
      print_at(i + 2, 9);
      runtime::Print() << kLetters[static_cast<std::size_t>(i - 1)]
                       << iolib::punkt_s(points(i, 1), points(i, 2));
    }
    print_at(n + 4, 1);
    runtime::Print() << "Fläche ="_cp437 << m.f / 2;
    print_at(n + 6, 1);
    runtime::Print() << "Umfang =" << runtime::round_to(m.u, 2);
    print_at(n + 8, 1);
    runtime::Print() << "S" << iolib::punkt_s(m.sx, m.sy);
    // 5. The drawing, hatched.
    iolib::setscr(2);
    polygon(points);
    graflib::polyfill(points);
    iolib::highlight(1);
    iolib::getkey();
  }
}

}  // namespace geo1
