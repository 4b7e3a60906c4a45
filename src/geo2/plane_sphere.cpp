// The paragraphs "Ebene durch drei Punkte" and "Kugel durch vier Punkte".

#include <algorithm>
#include <array>
#include <cmath>
#include <string>

#include "geo2/geo2.hpp"
#include "geo2/pages.hpp"
#include "geo2/space.hpp"
#include "geo2/state.hpp"
#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "input/field_display.hpp"
#include "input/mask.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "runtime/number_text.hpp"
#include "runtime/print.hpp"

namespace geo2 {
namespace {

using namespace platform::cp437::literals;

// Rows and columns count from 1, so i = 1 names point A.
std::string point_of(const runtime::NumArray& p, int i) {
  return iolib::punkt3_s(p(i, 1), p(i, 2), p(i, 3));
}

// The drawing of the plane: the cube, the plane's trace on it, and a small circle at each
// trace point inside the cube.
void draw_plane(const detail::PlaneThroughPoints& p) {
  const mat1::PlaneEquation& e = p.e;
  // The cube grows with the plane's distance from the origin. For 2x + 3y + 6z = 14 the normal has
  // length 7, the distance is 14 / 7 = 2, and bereich receives 8. It adjusts range in place, so
  // the grid, the trace and the circles must all use the value after this call.
  double range = 4 * p.distance;
  mat1::bereich(range);
  grid::grid3d(range);
  graflib::ebene3d(e.n[0], e.n[1], e.n[2], e.d, range);
  for (int axis = 0; axis < 3; ++axis) {
    // A zero component means the plane runs parallel to this axis or contains it, so there is no
    // single trace point, and the division below would have a zero divisor.
    if (e.n[axis] == 0) continue;
    const double t = e.d / e.n[axis];
    // A trace point on the cube's face or beyond it gets no circle; ebene still lists it in the
    // text.
    if (std::fabs(t) >= range) continue;
    std::array<double, 3> trace{0, 0, 0};
    trace[axis] = t;
    // The normal (1, 0, 0) selects the true circle parallel to the picture plane, and range / 50
    // keeps the marker in proportion to the cube.
    graflib::kreis3d(trace[0], trace[1], trace[2], range / 50, 1, 0, 0);
  }
  iolib::highlight(0);
}

}  // namespace

// Runs input, drawing and text in an endless loop with no break, so control leaves only through a
// raised error, such as the one for ESC. points refers to the module state, so the last input is
// still there on the next visit.
void ebene() {
  runtime::NumArray& points = detail::state().plane_points;
  for (;;) {
    detail::intro("Ebene durch drei Punkte",
                  {"Drei Raumpunkte, die nicht auf einer Geraden liegen, bestimmen genau",
                   "eine Ebene. Das Programm stellt die Gleichung dieser Ebene auf."});
    // plane_through runs on each fresh input until the points are accepted. Past this statement
    // the normal is not (0, 0, 0), which the drawing, the distance and the equation rely on.
    const detail::PlaneThroughPoints p = detail::ask_until(
        [&] {
          input::getpts(7, 6, points);
          return detail::plane_through(points);
        },
        [](const auto& answer) { return answer.collinear; }, 14,
        "Die Punkte liegen auf einer Geraden");
    const mat1::PlaneEquation& e = p.e;
    iolib::graphik("Ebene durch drei Punkte");
    draw_plane(p);

    // Point A is the support vector of the form x = A + r∙u + s∙v, with both directions taken from
    // the plane equation.
    const mat1::Formatted a = mat1::formatiere(points(1, 1), points(1, 2), points(1, 3));
    const mat1::Formatted u = mat1::formatiere(e.u[0], e.u[1], e.u[2]);
    const mat1::Formatted v = mat1::formatiere(e.v[0], e.v[1], e.v[2]);
    detail::at_row(1) << "Ebene durch die Punkte:" << runtime::endl
                      << "A" << point_of(points, 1) << ", B" << point_of(points, 2) << ", C"
                      << point_of(points, 3) << runtime::endl
                      << runtime::endl
                      << "Punkt-Richtungs-Form:" << runtime::endl;
    detail::print_vectors(a, u, v);
    runtime::Print() << runtime::endl
                     << "Koordinatengleichung:" << runtime::endl
                     << iolib::linkomb_s(e.n[0], "x", e.n[1], "y", e.n[2], "z") << " = " << e.d
                     << runtime::endl
                     << runtime::endl
                     << runtime::endl
                     << "Abstand vom Ursprung:" << runtime::endl
                     << "d = " << iolib::xstr_s(runtime::round_to(p.distance, 4)) << runtime::endl
                     << runtime::endl
                     << "Spurpunkte:" << runtime::endl;
    // Every axis the plane crosses, in the order x, y, z; only the z entry ends without
    // the comma.
    std::string traces;
    // The same division as in draw_plane, guarded the same way: in 2x + 3y + 6z = 14 the x entry
    // is 14 / 2 = 7.
    if (e.n[0] != 0) traces += "Sx" + iolib::punkt3_s(e.d / e.n[0], 0, 0) + ", ";
    if (e.n[1] != 0) traces += "Sy" + iolib::punkt3_s(0, e.d / e.n[1], 0) + ", ";
    if (e.n[2] != 0) traces += "Sz" + iolib::punkt3_s(0, 0, e.d / e.n[2]);
    runtime::Print() << traces;
    iolib::getkey();
  }
}

// Follows the same endless cycle as ebene, with four points. An input is also refused when
// sphere_through cannot solve its equations, since that too comes back as coplanar.
void kugel() {
  runtime::NumArray& points = detail::state().sphere_points;
  for (;;) {
    detail::intro("Kugel durch vier Punkte",
                  {"Vier Raumpunkte, die nicht in einer Ebene liegen, bestimmen genau",
                   "eine Kugel. Das Programm stellt die Gleichung dieser Kugel auf."});
    const detail::SphereThroughPoints s = detail::ask_until(
        [&] {
          input::getpts(7, 6, points);
          return detail::sphere_through(points);
        },
        [](const auto& answer) { return answer.coplanar; }, 16, "Die Punkte liegen in einer Ebene");
    iolib::graphik("Kugel durch vier Punkte");
    // The drawing first: it clears window 2, which the text beside it may reach.
    const double radius = std::sqrt(s.r2);
    // The largest centre coordinate plus the radius lets the whole sphere fit the cube: centre (1,
    // -2, 0) with radius 3 gives 2 + 3 = 5 before bereich adjusts it.
    double range = std::max({std::fabs(s.m[0]), std::fabs(s.m[1]), std::fabs(s.m[2])}) + radius;
    mat1::bereich(range);
    grid::grid3d(range);
    // Marks the centre with a dot; the circle that follows is the outline, drawn as a true circle
    // because its normal lies along x.
    graflib::plot3d(s.m[0], s.m[1], s.m[2]);
    graflib::kreis3d(s.m[0], s.m[1], s.m[2], radius, 1, 0, 0);
    iolib::highlight(0);

    runtime::Print out = detail::at_row(1);
    out << "Kugel durch die Punkte:" << runtime::endl;
    // The letter comes from the row number: i = 3 gives 'A' + 2, which is C.
    for (int i = 1; i <= 4; ++i)
      out << "    " << static_cast<char>('A' + i - 1) << point_of(points, i) << runtime::endl;
    out << runtime::endl;
    detail::print_sphere(s.m, s.r2);
    iolib::getkey();
  }
}

}  // namespace geo2
