// The table and the drawing of a triangle given by its corners, with both circles.

#include <cmath>
#include <string>
#include <vector>

#include "geo1/geo1.hpp"
#include "geo1/step_text.hpp"
#include "geo1/triangle_table.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/arith.hpp"
#include "runtime/print.hpp"

namespace geo1::detail {
namespace {

using namespace platform::cp437::literals;

// Works out the quantities of a triangle from its three corners and turns them into text lines,
// worked steps or a finished page. triangle_table does the arithmetic; table_steps and plotdreieck
// both start from its result, so the numbers in the steps and on the page agree. table_lines lays
// that result out in a fixed order, which table_steps relies on when it picks lines by position.
// Angles are held in degrees, so the sine and cosine calls multiply by kDegree first.
constexpr double kDegree = 0.017453292519943;

double distance(double x1, double y1, double x2, double y2) { return std::hypot(x2 - x1, y2 - y1); }

}  // namespace

TriangleTable triangle_table(const runtime::NumArray& p) {
  const double ax = p(1, 1), ay = p(1, 2), bx = p(2, 1), by = p(2, 2), cx = p(3, 1), cy = p(3, 2);
  TriangleTable t;
  // 1. Sides and angles.
  t.a = distance(bx, by, cx, cy);
  t.b = distance(cx, cy, ax, ay);
  t.c = distance(ax, ay, bx, by);
  const double a = t.a, b = t.b, c = t.c;
  // Law of cosines. The corners (1/1), (4/1), (1/5) give a = 5, b = 4, c = 3, so alpha = arccos(0
  // / 24) = 90 and beta = arccos(18 / 30), about 53.13.
  t.alpha = mat1::arccos(runtime::div(b * b + c * c - a * a, 2 * b * c));
  t.beta = mat1::arccos(runtime::div(a * a + c * c - b * b, 2 * a * c));
  // Taken from the angle sum, so the three angles add up to 180 without the rounding of a third
  // arccos; about 36.87 in the example.
  t.gamma = 180 - t.alpha - t.beta;
  // 2. Perimeter, area, radii. A triangle without area has no circles: 3001.
  const double s = (a + b + c) / 2;
  t.u = 2 * s;
  t.f = runtime::sqr(s * (s - a) * (s - b) * (s - c));
  // An area of 0 has to stop here: the plain divisions by t.f further down rely on it. With s = 6
  // the example has F = √(6 · 1 · 2 · 3) = 6, R = 60 / 24 = 2.5 and r = 1.
  t.big_r = runtime::div(a * b * c, 4 * t.f);
  t.r = t.f / s;
  // 3. Heights, medians, angle bisectors.
  t.h = {2 * t.f / a, 2 * t.f / b, 2 * t.f / c};
  t.m = {runtime::sqr(2 * b * b + 2 * c * c - a * a) / 2,
         runtime::sqr(2 * a * a + 2 * c * c - b * b) / 2,
         runtime::sqr(2 * a * a + 2 * b * b - c * c) / 2};
  t.w = {runtime::sqr(b * c * ((b + c) * (b + c) - a * a)) / (b + c),
         runtime::sqr(a * c * ((a + c) * (a + c) - b * b)) / (a + c),
         runtime::sqr(a * b * ((a + b) * (a + b) - c * c)) / (a + b)};
  // 4. Circumcentre and incentre.
  const double ka = a * std::cos(t.alpha * kDegree), kb = b * std::cos(t.beta * kDegree),
               kc = c * std::cos(t.gamma * kDegree), km = t.big_r / (2 * t.f);
  // The corners weighted by a · cos alpha and so on. These weights add up to 2F / R, and km
  // divides that sum out again: 4.8 · 2.5 / 12 = 1 in the example, with the centre at (2.5/3).
  t.mx = (ka * ax + kb * bx + kc * cx) * km;
  t.my = (ka * ay + kb * by + kc * cy) * km;
  // Because r = 4R · sin(alpha/2) · sin(beta/2) · sin(gamma/2), this equals r / (2F) = 1 / (a + b
  // + c), the factor that turns the side-weighted corners into a mean. The example gives 1 / 12
  // and the incentre (2/2).
  const double ko = 2 * std::sin(t.alpha / 2 * kDegree) * std::sin(t.beta / 2 * kDegree) *
                    std::sin(t.gamma / 2 * kDegree) * t.big_r / t.f;
  t.ox = (a * ax + b * bx + c * cx) * ko;
  t.oy = (a * ay + b * by + c * cy) * ko;
  return t;
}

std::vector<std::string> table_lines(const runtime::NumArray& p, const TriangleTable& t) {
  // The empty strings count as lines. Sides stand at index 2, angles at 4, perimeter and area
  // last; table_steps fetches them there, so a line inserted or moved here must be followed there.
  return {
      "A" + iolib::punkt_s(p(1, 1), p(1, 2)) + " " + "B" + iolib::punkt_s(p(2, 1), p(2, 2)) + " " +
          "C" + iolib::punkt_s(p(3, 1), p(3, 2)),
      "",
      iolib::using_s("Seiten ###.## ###.##  ###.##", {t.a, t.b, t.c}),
      "",
      iolib::using_s("Winkel  ###.#° ###.#°  ###.#°"_cp437, {t.alpha, t.beta, t.gamma}),
      "",
      iolib::using_s("Höhen  ###.## ###.##  ###.##"_cp437, {t.h[0], t.h[1], t.h[2]}),
      "",
      iolib::using_s("S'halb ###.## ###.##  ###.##", {t.m[0], t.m[1], t.m[2]}),
      "",
      iolib::using_s("W'halb ###.## ###.##  ###.##", {t.w[0], t.w[1], t.w[2]}),
      "",
      "",
      iolib::using_s("Umkreis R=#####  M<##########",
                     {iolib::circa_s(t.big_r, 4), iolib::punkt_s(t.mx, t.my)}),
      "",
      iolib::using_s("Inkreis r=#####  O<##########",
                     {iolib::circa_s(t.r, 4), iolib::punkt_s(t.ox, t.oy)}),
      "",
      "",
      iolib::using_s("Umfang=######  Fläche=######"_cp437,
                     {iolib::circa_s(t.u, 5), iolib::circa_s(t.f, 5)}),
  };
}

std::vector<std::string> table_steps(const runtime::NumArray& p, bool all_angles) {
  const TriangleTable t = triangle_table(p);
  std::vector<std::string> lines;
  StepWriter w(lines);
  w.let("a", t.a), w.let("b", t.b), w.let("c", t.c);
  w.let("alpha", t.alpha, true);
  // With all_angles set, the caller's steps have already derived the angles, and beta and gamma
  // are merely restated below.
  if (!all_angles) {
    w.line("Kosinussatz: b² = a² + c² - 2 · a · c · cos beta");
    const double cosine = runtime::div(t.a * t.a + t.c * t.c - t.b * t.b, 2 * t.a * t.c);
    w.formula("cos beta", "(a² + c² - b²) / (2 · a · c)", cosine);
    w.arccos("beta", cosine, t.beta);
    w.line("Winkelsumme: alpha + beta + gamma = 180°");
    w.formula("gamma", "180° - alpha - beta", t.gamma, true);
  }
  w.let("beta", t.beta, true), w.let("gamma", t.gamma, true);
  w.line("Umfang:");
  w.formula("u", "a + b + c", t.u);
  w.line("Satz des Heron mit s = u / 2:");
  w.let("s", t.u / 2);
  w.formula("F", "√(s · (s - a) · (s - b) · (s - c))", t.f);
  w.line("Höhen aus dem Flächeninhalt F = a · h_a / 2 = b · h_b / 2 = c · h_c / 2:");
  w.formula("h_a", "2 · F / a", t.h[0]);
  w.formula("h_b", "2 · F / b", t.h[1]);
  w.formula("h_c", "2 · F / c", t.h[2]);
  w.line("Seitenhalbierende:");
  w.formula("s_a", "√(2 · b² + 2 · c² - a²) / 2", t.m[0]);
  w.formula("s_b", "√(2 · a² + 2 · c² - b²) / 2", t.m[1]);
  w.formula("s_c", "√(2 · a² + 2 · b² - c²) / 2", t.m[2]);
  w.line("Winkelhalbierende:");
  w.formula("w_a", "√(b · c · ((b + c)² - a²)) / (b + c)", t.w[0]);
  w.formula("w_b", "√(a · c · ((a + c)² - b²)) / (a + c)", t.w[1]);
  w.formula("w_c", "√(a · b · ((a + b)² - c²)) / (a + b)", t.w[2]);
  w.line("Umkreis und Inkreis:");
  w.formula("R", "a · b · c / (4 · F)", t.big_r);
  w.formula("r", "F / s", t.r);
  // The end: the lines of sides, angles, perimeter and area as the page shows them.
  const std::vector<std::string> table = table_lines(p, t);
  w.line("Auf der Seite gerundet:");
  // These lines are already in code page 437, hence cp437_line and not line, which gets the UTF-8
  // literals above.
  for (std::size_t k : {std::size_t{2}, std::size_t{4}, table.size() - 1}) w.cp437_line(table[k]);
  return lines;
}

void plotdreieck(const runtime::NumArray& p, std::string_view title) {
  const TriangleTable t = triangle_table(p);
  // 5. The table in window 1, 19 lines from its first row.
  iolib::graphik(title);
  runtime::Print out;
  const std::vector<std::string> lines = table_lines(p, t);
  for (std::size_t k = 0; k < lines.size(); ++k) {
    out << lines[k];
    // No line end after the last line, so the cursor stays on it.
    if (k + 1 < lines.size()) out << runtime::endl;
  }
  // 6. The drawing with both circles, which the square frame keeps round.
  iolib::setscr(2);
  polygon(p);
  platform::Video& v = platform::pc().video;
  // The ellipse is given by opposite corners of its bounding square, centre minus and plus radius:
  // (0/0.5) and (5/5.5) for the circumcircle of the example.
  v.box(t.mx - t.big_r, t.my - t.big_r, t.mx + t.big_r, t.my + t.big_r, platform::BoxMode::ellipse);
  v.box(t.ox - t.r, t.oy - t.r, t.ox + t.r, t.oy + t.r, platform::BoxMode::ellipse);
  iolib::highlight(1);
}

}  // namespace geo1::detail
