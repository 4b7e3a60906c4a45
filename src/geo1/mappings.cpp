// The paragraph "Abbildungen": a polygon under a chain of up to four mappings of the
// plane, each image drawn in its own line style.

#include <string>
#include <vector>

#include "geo1/geo1.hpp"
#include "geo1/state.hpp"
#include "input/mask.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/print.hpp"

namespace geo1 {
namespace {

using namespace platform::cp437::literals;

constexpr int kMappings = 4;
constexpr int kStyle = 7;  // the column of the line style in the chain
// The slope that stands in for a vertical line.
constexpr double kVertical = 1e100;

enum Kind { none = 0, translation, line_reflection, point_reflection, rotation, dilation, shear };

char letter(int i) { return static_cast<char>(64 + i); }

// A point as its letter and coordinates, on the next line when it would not fit into the
// rest of this one: a point is never broken.
void print_point(runtime::Print& out, int i, double x, double y) {
  const std::string item = letter(i) + iolib::punkt_s(x, y) + " ";
  const platform::Video& v = platform::pc().video;
  if (v.cursor_col() > 1 && v.cursor_col() + static_cast<int>(item.size()) - 2 > v.line_width())
    out << runtime::endl;
  out << item;
}

// An empty line and the description of mapping k.
void abbname(const runtime::NumArray& chain, int k) {
  auto p = [&](int j) { return chain(k, j); };
  runtime::Print out;
  out << runtime::endl;
  switch (static_cast<int>(p(1))) {
    case translation:
      out << "Verschiebung:" << runtime::endl
          << "um dx=" << p(2) << " und dy=" << p(3) << runtime::endl;
      break;
    case line_reflection:
      out << "Geradenspiegelung:" << runtime::endl
          << "an P" + iolib::punkt_s(p(2), p(3)) + " Q" + iolib::punkt_s(p(4), p(5))
          << runtime::endl;
      break;
    case point_reflection:
      out << "Punktspiegelung:" << runtime::endl
          << "an Z" + iolib::punkt_s(p(2), p(3)) << runtime::endl;
      break;
    case rotation:
      out << "Drehung:" << runtime::endl
          << "um Z" + iolib::punkt_s(p(2), p(3)) + " mit α="_cp437 + iolib::xstr_s(p(4)) + "°"_cp437
          << runtime::endl;
      break;
    case dilation:
      out << "Zentrische Streckung:" << runtime::endl
          << "an Z" + iolib::punkt_s(p(2), p(3)) + " mit k=" + iolib::xstr_s(p(4)) << runtime::endl;
      break;
    case shear:
      out << "Scherung:" << runtime::endl
          << "an P" + iolib::punkt_s(p(2), p(3)) + " Q" + iolib::punkt_s(p(4), p(5)) +
                 " mit α="_cp437 + iolib::xstr_s(p(6)) + "°"_cp437
          << runtime::endl;
      break;
    default: out << "Identische Abbildung:" << runtime::endl;
  }
}

// The image of (x, y) under mapping k.
mat1::Point abbilden(const runtime::NumArray& chain, int k, double x, double y) {
  auto p = [&](int j) { return chain(k, j); };
  // The line through P(p2/p3) and Q(p4/p5) as y = s·x + c.
  const double s = p(2) == p(4) ? kVertical : (p(3) - p(5)) / (p(2) - p(4));
  const double c = p(3) - s * p(2);
  switch (static_cast<int>(p(1))) {
    case translation: return mat1::verschiebung(x, y, p(2), p(3));
    case line_reflection: return mat1::g_spiegelung(x, y, s, c);
    case point_reflection: return mat1::p_spieglung(x, y, p(2), p(3));
    case rotation: return mat1::drehung(x, y, p(2), p(3), p(4));
    case dilation: return mat1::streckung(x, y, p(2), p(3), p(4));
    case shear: return mat1::scherung(x, y, s, c, p(6));
    default: return {x, y};
  }
}

// Page 1: the polygon; its corner count.
int polygon_page(runtime::NumArray& points) {
  iolib::text("Abbildungen", 1);
  runtime::Print() << "Geben Sie zunächst das n_Eck ein, das Sie abbilden wollen."_cp437
                   << runtime::endl
                   << "Die letzte Ecke darf nicht im Koordinatenursprung liegen." << runtime::endl;
  int n = 0;
  do {
    input::getpts(8, 10, points);
    n = detail::last_corner(points);
  } while (n < 1);
  return n;
}

// Page 2: the chain; the key that left it and the number m of its last mapping.
int chain_page(runtime::NumArray& chain, int& m) {
  iolib::text("Abbildungen", 2);
  iolib::disp(4, 6, "Bestimmen Sie nun die Abbildungen, denen das n_Eck unterworfen und die", "n");
  iolib::disp(5, 6, "Linienarten, in denen die jeweilige Bildfigur gezeichnet werden soll.", "n");
  static const char* const kBoxes[] = {
      "┌─────── Abildungen ───────┐    ┌─── Linienarten ───┐",
      "│ V: Verschiebung          │    │ 0: wird nicht     │",
      "│ G: Geradenspiegelung     │    │    gezeichnet     │",
      "│ P: Punktspiegelung       │    │ 1: ───────────    │",
      "│ D: Drehung               │    │ 2: - - - - - -    │",
      "│ Z: Zentrische Streckung  │    │ 3: ···········    │",
      "│ S: Scherung              │    │ 4: -·-·-·-·-·-    │",
      "└──────────────────────────┘    └───────────────────┘",
  };
  for (int i = 0; i < 8; ++i) iolib::disp(7 + i, 12, platform::cp437::from_utf8(kBoxes[i]), "n");
  iolib::disp(14, 70, "Linien-", "n");
  iolib::disp(15, 70, "art:", "n");
  for (int k = 1; k <= kMappings; ++k) chain(k, kStyle) = 1;
  for (;;) {
    const int key = input::getabb(14, chain);
    m = 0;
    for (int k = 1; k <= kMappings; ++k)
      if (chain(k, 1) != 0) m = k;
    if (m > 0 || key == platform::key::pgup) return key;
  }
}

// Page 3: the images listed in window 4 and drawn in window 2; the key read there.
int image_page(const runtime::NumArray& points, int n, const runtime::NumArray& chain, int m) {
  std::vector<runtime::NumArray> figures(static_cast<std::size_t>(m + 1),
                                         runtime::NumArray({1, n}, {1, 2}));
  std::vector<double> styles{1};
  for (int i = 1; i <= n; ++i) figures[0](i, 1) = points(i, 1), figures[0](i, 2) = points(i, 2);

  iolib::graphik("Abbildungen");
  iolib::setscr(4);
  platform::pc().video.clear_window();
  runtime::Print out;
  out << "Urbild:" << runtime::endl;
  for (int i = 1; i <= n; ++i) print_point(out, i, points(i, 1), points(i, 2));
  out << runtime::endl;
  for (int k = 1; k <= m; ++k) {
    abbname(chain, k);
    const runtime::NumArray& from = figures[static_cast<std::size_t>(k - 1)];
    runtime::NumArray& to = figures[static_cast<std::size_t>(k)];
    for (int i = 1; i <= n; ++i) {
      const mat1::Point image = abbilden(chain, k, from(i, 1), from(i, 2));
      to(i, 1) = image.x, to(i, 2) = image.y;
      print_point(out, i, image.x, image.y);
    }
    // The last list ends without a line end, which would scroll the first line away
    // when the lists fill the window exactly.
    if (k < m) out << runtime::endl;
    styles.push_back(chain(k, kStyle));
  }
  iolib::setscr(2);
  polygone(figures, styles);
  iolib::highlight(1);
  return iolib::getkey();
}

}  // namespace

void abbildungen() {
  detail::State& st = detail::state();
  int page = 1, n = 0, m = 0;
  for (;;) {
    switch (page) {
      case 1:
        n = polygon_page(st.mapping_points);
        page = 2;
        break;
      case 2: page = chain_page(st.chain, m) == platform::key::pgup ? 1 : 3; break;
      default: page = image_page(st.mapping_points, n, st.chain, m) == platform::key::pgup ? 2 : 1;
    }
  }
}

}  // namespace geo1
