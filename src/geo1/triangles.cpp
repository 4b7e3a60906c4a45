// The paragraphs "Dreiecke aus drei Größen" and "Dreiecke aus drei Punkten".

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "geo1/geo1.hpp"
#include "geo1/state.hpp"
#include "geo1/step_text.hpp"
#include "geo1/triangle_solvers.hpp"
#include "geo1/triangle_table.hpp"
#include "input/field_display.hpp"
#include "input/mask.hpp"
#include "iolib/iolib.hpp"
#include "iolib/steps_page.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/arith.hpp"
#include "runtime/error.hpp"
#include "runtime/number_text.hpp"
#include "runtime/print.hpp"

namespace geo1 {
namespace {

using namespace platform::cp437::literals;
using detail::step_number;
using detail::StepWriter;

constexpr double kDegree = 0.017453292519943;
// Raised inside the guard when the given values describe no triangle.
constexpr int kNoTriangle = 1;

[[noreturn]] void no_triangle() { runtime::raise(kNoTriangle, "Keine Lösung"_cp437); }

using Triangle = detail::GivenTriangle;

// Corners A = (1/1), B = (1 + c/1), C from b and α; α from the sides when not given.
runtime::NumArray ecken(const Triangle& t) {
  const double a = t.side[0], b = t.side[1], c = t.side[2];
  if (!(a > 0 && b > 0 && c > 0)) no_triangle();
  double alpha = t.angle[0];
  if (alpha == 0) alpha = mat1::arccos(runtime::div(b * b + c * c - a * a, 2 * b * c));
  runtime::NumArray corners({1, 3}, {1, 2});
  corners(1, 1) = 1, corners(1, 2) = 1;
  corners(2, 1) = 1 + c, corners(2, 2) = 1;
  corners(3, 1) = 1 + b * std::cos(alpha * kDegree),
             corners(3, 2) = 1 + b * std::sin(alpha * kDegree);
  return corners;
}

void solution_note(std::string_view note) {
  iolib::gotocanvas();
  platform::pc().video.set_cursor(1, 1);
  runtime::Print() << note;
}

// The steps of a solution: how its sides and angles came, then its table.
std::vector<std::string> solution_steps(std::vector<std::string> lines,
                                        const runtime::NumArray& corners, bool all_angles) {
  const std::vector<std::string> table = detail::table_steps(corners, all_angles);
  lines.insert(lines.end(), table.begin(), table.end());
  return lines;
}

// The two triangles of the ambiguous case, shown one after the other on every key. Left
// only through ESC.
[[noreturn]] void ssw(const detail::TriangleSolutions& s, std::string_view title) {
  for (;;) {
    detail::plotdreieck(s.first, title);
    solution_note("1. Lösung"_cp437);
    iolib::getkey_with_steps([&] { return solution_steps(s.first_steps, s.first, s.all_angles); });
    if (s.second_exists) {
      detail::plotdreieck(s.second, title);
      solution_note("2. Lösung"_cp437);
      iolib::getkey_with_steps(
          [&] { return solution_steps(s.second_steps, s.second, s.all_angles); });
    } else {
      solution_note("keine 2. Lösung"_cp437);
      iolib::getkey_with_steps([&] { return s.second_steps; });
    }
  }
}

}  // namespace

namespace detail {

namespace {

const std::array<std::string, 3> kSideNames = {"a", "b", "c"};
const std::array<std::string, 3> kAngleNames = {"alpha", "beta", "gamma"};

// "Gegeben: a = 3, beta = 60°" under the names of the moment.
std::string given_line(const Triangle& t) {
  std::string line = "Gegeben:";
  for (std::size_t j = 0; j < 3; ++j)
    if (t.side[j] != 0)
      line += (line.back() == ':' ? " " : ", ") + kSideNames[j] + " = " + step_number(t.side[j]);
  for (std::size_t j = 0; j < 3; ++j)
    if (t.angle[j] != 0)
      line += (line.back() == ':' ? " " : ", ") + kAngleNames[j] + " = " + step_number(t.angle[j]) +
              "\xF8";
  return line;
}

void let_all(StepWriter& w, const Triangle& t) {
  for (std::size_t j = 0; j < 3; ++j) {
    if (t.side[j] != 0) w.let(kSideNames[j], t.side[j]);
    if (t.angle[j] != 0) w.let(kAngleNames[j], t.angle[j], true);
  }
}

}  // namespace

TriangleSolutions dreieck(Triangle t, int ns) {
  TriangleSolutions out;
  for (double w : t.angle)
    if (w >= 180) no_triangle();
  std::vector<std::string> lines{given_line(t)};
  StepWriter w(lines);
  let_all(w, t);
  if (ns == 3) {  // SSS
    out.first = ecken(t);
    const double a = t.side[0], b = t.side[1], c = t.side[2];
    const double cosine = runtime::div(b * b + c * c - a * a, 2 * b * c);
    w.line("Kosinussatz: a² = b² + c² - 2 · b · c · cos alpha");
    w.formula("cos alpha", "(b² + c² - a²) / (2 · b · c)", cosine);
    w.arccos("alpha", cosine, mat1::arccos(cosine));
    out.first_steps = std::move(lines);
    return out;
  }
  if (ns == 1) {  // WSW, SWW: the third angle, then the other sides by the law of sines
    std::size_t missing = 0, k = 0;
    for (std::size_t j = 0; j < 3; ++j) {
      if (t.angle[j] == 0) missing = j;
      if (t.side[j] != 0) k = j;
    }
    double others = 0;
    for (std::size_t j = 0; j < 3; ++j)
      if (j != missing) others += t.angle[j];
    if (others >= 180) no_triangle();
    t.angle[missing] = 180 - others;
    const double ratio = runtime::div(t.side[k], std::sin(t.angle[k] * kDegree));
    for (std::size_t j = 0; j < 3; ++j)
      if (j != k) t.side[j] = ratio * std::sin(t.angle[j] * kDegree);
    out.first = ecken(t);
    w.line("Winkelsumme: alpha + beta + gamma = 180°");
    std::string rhs = "180°";
    for (std::size_t j = 0; j < 3; ++j)
      if (j != missing) rhs += " - " + kAngleNames[j];
    w.formula(kAngleNames[missing], rhs, t.angle[missing], true);
    w.line("Sinussatz: a / sin alpha = b / sin beta = c / sin gamma");
    for (std::size_t j = 0; j < 3; ++j)
      if (j != k)
        w.formula(kSideNames[j],
                  kSideNames[k] + " / sin " + kAngleNames[k] + " · sin " + kAngleNames[j],
                  t.side[j]);
    out.first_steps = std::move(lines);
    out.all_angles = true;
    return out;
  }
  // ns = 2: turn the names round until the given angle is α.
  int turns = 0;
  while (t.angle[0] == 0) {
    std::rotate(t.side.begin(), t.side.begin() + 1, t.side.end());
    std::rotate(t.angle.begin(), t.angle.begin() + 1, t.angle.end());
    ++turns;
  }
  if (turns > 0) {
    // After k turns the quantity named j is the one named j + k before.
    std::string names = "Umbenannt:";
    for (std::size_t j = 0; j < 3; ++j)
      names += std::string(j == 0 ? " " : ", ") +
               kSideNames[(j + static_cast<std::size_t>(turns)) % 3] + " wird " + kSideNames[j];
    names += " (alpha ist der gegebene Winkel)";
    w.line(names);
    w.cp437_line(given_line(t));
    let_all(w, t);
  }
  std::size_t m = 0;
  while (t.side[m] != 0) ++m;
  const double a = t.side[0], alpha = t.angle[0];
  if (m == 0) {  // SWS
    t.side[0] = runtime::sqr(t.side[1] * t.side[1] + t.side[2] * t.side[2] -
                             2 * t.side[1] * t.side[2] * std::cos(alpha * kDegree));
    out.first = ecken(t);
    w.line("Kosinussatz: a² = b² + c² - 2 · b · c · cos alpha");
    w.formula("a", "√(b² + c² - 2 · b · c · cos alpha)", t.side[0]);
    out.first_steps = std::move(lines);
    return out;
  }
  // SSW: a lies opposite α, s is the other given side. The third side is d1 + d2, and
  // d1 - d2 in the second triangle of the ambiguous case.
  const std::size_t other = m == 1 ? 2 : 1;
  const double s = t.side[other];
  const double hs = s * std::sin(alpha * kDegree);
  double d1 = runtime::sqr(s * s - hs * hs);
  if (alpha > 90) d1 = -d1;
  const double d2 = runtime::sqr(a * a - hs * hs);
  // The height on the missing side, from the corner between a and s, cuts it into d1
  // (beside alpha) and d2.
  const std::string h = "h_" + kSideNames[m], sn = kSideNames[other];
  w.line("Höhe auf " + kSideNames[m] + " im rechtwinkligen Teildreieck: sin alpha = " + h + " / " +
         sn);
  w.formula(h, sn + " · sin alpha", hs);
  w.line("Pythagoras in den Teildreiecken: " + sn + "² = " + h + "² + d1², a² = " + h + "² + d2²");
  w.formula("d1", std::string(alpha > 90 ? "-" : "") + "√(" + sn + "² - " + h + "²)", d1);
  w.formula("d2", "√(a² - " + h + "²)", d2);
  std::vector<std::string> shared = lines;
  t.side[m] = d1 + d2;
  out.first = ecken(t);
  w.formula(kSideNames[m], "d1 + d2", t.side[m]);
  out.first_steps = std::move(lines);
  if (a >= s || runtime::round_to(d2, 2) == 0) return out;
  out.ambiguous = true;
  t.side[m] = d1 - d2;
  StepWriter second(shared);
  let_all(second, t);
  second.let(h, hs);
  second.let("d1", d1);
  second.let("d2", d2);
  second.formula(kSideNames[m], "d1 - d2", t.side[m]);
  try {
    out.second = ecken(t);
    out.second_exists = true;
  } catch (const runtime::Error& e) {
    if (e.number() == runtime::kEsc) throw;
    second.line("    " + kSideNames[m] + " ≤ 0: keine 2. Lösung");
  }
  out.second_steps = std::move(shared);
  return out;
}

}  // namespace detail

namespace {

// The triangle and a key back to the mask; F7 shows its steps.
void show(const detail::TriangleSolutions& s, std::string_view title) {
  if (s.ambiguous) ssw(s, title);
  detail::plotdreieck(s.first, title);
  iolib::getkey_with_steps([&] { return solution_steps(s.first_steps, s.first, s.all_angles); });
}

}  // namespace

void dreiecke2() {
  static constexpr std::string_view kTitle = "Dreiecke aus drei Größen";
  // The mask: sides in row 1, angles in row 2.
  input::Mask mask =
      input::named_real_grid(2, 3, 8, 10, {"    a", "    b", "    c", "alpha", " beta", "gamma"});
  runtime::NumArray& value = detail::state().triangle;
  for (;;) {
    // 1. The page and what it computes.
    iolib::text(platform::cp437::from_utf8(kTitle), 1);
    runtime::Print() << "Berechnet werden die Seiten und Winkel  sowie praktisch alle inneren"
                     << runtime::endl
                     << "Größen eines Dreiecks, von dem drei äußere Größen,  d.h. Seiten oder"_cp437
                     << runtime::endl
                     << "Winkel, gegeben sind." << runtime::endl;
    // 2. Exactly three values, at least one of them a side.
    int ns = 0, nw = 0;
    for (;;) {
      input::matrix(mask.row, mask.column, mask.prompt, value, mask.text, mask.type);
      ns = nw = 0;
      for (int j = 1; j <= 3; ++j) ns += value(1, j) > 0, nw += value(2, j) > 0;
      if (ns + nw < 3 || ns == 0)
        input::meldung(15, 6, "Dreieck unbestimmt");
      else if (ns + nw > 3)
        input::meldung(15, 6, "Nur drei Größen eingeben"_cp437);
      else
        break;
    }
    // 3. A value that is not > 0 counts as not given.
    detail::GivenTriangle t;
    for (std::size_t j = 0; j < 3; ++j) {
      t.side[j] = std::max(value(1, static_cast<int>(j) + 1), 0.0);
      t.angle[j] = std::max(value(2, static_cast<int>(j) + 1), 0.0);
    }
    try {
      // 4. The triangle, and a key back to the mask.
      show(detail::dreieck(t, ns), platform::cp437::from_utf8(kTitle));
    } catch (const runtime::Error& e) {
      if (e.number() == runtime::kEsc) throw;
      input::meldung(15, 6, "Keine Lösung"_cp437);
    }
  }
}

void dreiecke3() {
  static constexpr std::string_view kTitle = "Dreiecke aus drei Punkten";
  runtime::NumArray& p = detail::state().corners;
  for (;;) {
    // 1. The page and what it computes.
    iolib::text(kTitle, 1);
    runtime::Print() << "Berechnet werden die Seiten und Winkel  sowie praktisch alle inneren"
                     << runtime::endl
                     << "Größen eines Dreiecks, von dem die Koordinaten der Eckpunkte gegeben"_cp437
                     << runtime::endl
                     << "sind." << runtime::endl;
    // 2., 3. Until no side is as long as the other two together.
    for (;;) {
      input::getpts(8, 8, p);
      auto side = [&](int i, int j) {
        return runtime::round_to(std::hypot(p(j, 1) - p(i, 1), p(j, 2) - p(i, 2)), 4);
      };
      const double ab = side(1, 2), bc = side(2, 3), ca = side(3, 1);
      if (ab < bc + ca && bc < ab + ca && ca < ab + bc) break;
      input::meldung(15, 6, "Die Punkte liegen auf einer Geraden");
    }
    // 4. The triangle drawn, and a key back to the mask.
    detail::plotdreieck(p, kTitle);
    iolib::getkey();
  }
}

}  // namespace geo1
