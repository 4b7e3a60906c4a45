// The intersections: "Schnitt von zwei Geraden", "Schnitt von zwei Ebenen", "Schnitt von
// zwei Kugeln" and "Schnitt von Ebene und Kugel".

#include <algorithm>
#include <array>
#include <cmath>
#include <string>
#include <string_view>

#include "geo2/geo2.hpp"
#include "geo2/pages.hpp"
#include "geo2/space.hpp"
#include "geo2/state.hpp"
#include "graflib/graflib.hpp"
#include "grid/grid.hpp"
#include "input/field_display.hpp"
#include "input/mask.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "runtime/data_lines.hpp"
#include "runtime/number_text.hpp"
#include "runtime/print.hpp"

namespace geo2 {
namespace {

using namespace platform::cp437::literals;
using detail::Vec3;

// Runs four pages that read two objects in space, have a meet function of detail compute their
// intersection and show the result, three of them beside a drawing. Each page is an endless loop
// of input, computation, display and a key, so it ends only through an error thrown by something
// it calls. The input arrays are references into the module state and therefore outlast both the
// round and the page. The page for two lines sorts out unusable input itself; the others hand
// detail::ask_until a function that reads and computes, a test for rejection and a message.
constexpr double kDotted = 3;

// The frames of P, u, Q and v, then their upper labels, then their lower labels.
constexpr std::string_view kLineVectors =
    R"(13,29,49,65,"->  ","","->  ","","g: x = ","+ r∙",", h: x = ","+ s∙",)";
// Prompt and column of each field, row by row: the plane, then the sphere.
constexpr std::string_view kPlaneSphereMask =
    R"d("Ebene: >#########∙x + ",6,">#########∙y + ",28,">#########∙z =",43,">#########",58,)d"
    R"d("Kugel: M (>#########/",6,">#########/",27,">#########)",38,"r = >#########",54,)d";

// Copies row i, counted from 1: three coefficients and the right side of a plane, or the centre
// and radius of a sphere.
std::array<double, 4> row_of(const runtime::NumArray& a, int i) {
  return {a(i, 1), a(i, 2), a(i, 3), a(i, 4)};
}

// A mask of two rows of four fields of one type at screen rows 7 and 9.
input::Mask two_rows(std::string_view type) {
  // Only rows and types are set here. The caller has to fill in columns and prompts before the
  // mask is used.
  input::Mask m(2, 4);
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 4; ++j) {
      m.row(i, j) = 5 + 2 * i;
      m.type(i, j) = std::string(type);
    }
  return m;
}

// The left side of a plane's equation only; the callers print e[3] after the equals sign.
std::string equation(const std::array<double, 4>& e) {
  return iolib::linkomb_s(e[0], "x", e[1], "y", e[2], "z");
}

}  // namespace

void schnittpunkt() {
  runtime::NumArray& vectors = detail::state().lines;
  detail::intro("Schnitt von zwei Geraden",
                {"Das Programm bestimmt zu 2 Geraden den Schnittpunkt, den Schnittwinkel",
                 "und die Abstände vom Ursprung."});
  const runtime::Bounds four{1, 4};
  runtime::NumArray frames(four);
  runtime::StrArray upper(four), lower(four);
  // The reader hands out the entries strictly in sequence: four numbers, four upper labels, four
  // lower labels. The three loops below must keep that order and cannot be merged into one.
  runtime::DataReader data(platform::cp437::from_utf8(kLineVectors));
  for (int k = 1; k <= 4; ++k) frames(k) = data.read_number();
  for (int k = 1; k <= 4; ++k) upper(k) = data.read_text();
  for (int k = 1; k <= 4; ++k) lower(k) = data.read_text();
  for (;;) {
    // The introduction is printed once, before the loop, so the page is not redrawn. The result of
    // the previous round, which starts in row 12, has to be removed here.
    input::clrline(12, 21);
    input::getvek(vectors, frames, upper, lower);
    // The array holds one vector per column, its three coordinates in rows 1 to 3. Columns 1 and 2
    // are the support point and direction of g, columns 3 and 4 those of h.
    auto column = [&](int k) { return Vec3{vectors(1, k), vectors(2, k), vectors(3, k)}; };
    // A zero determinant of the chosen coordinates raises the division error, which ends
    // the paragraph in the error box like any other error.
    const detail::LineMeeting m = detail::meet_lines(column(1), column(2), column(3), column(4));
    // Indexed by the numeric value of detail::LineCase, so the order of these texts must follow
    // the order of its enumerators.
    static constexpr const char* kWhyNot[] = {"", "Gerade g unbestimmt", "Gerade h unbestimmt",
                                              "Die Geraden sind parallel",
                                              "Die Geraden sind windschief"};
    if (m.kind != detail::LineCase::meet) {
      input::meldung(14, 6, kWhyNot[static_cast<int>(m.kind)]);
      // Back to the input. The vectors are still in the module state, so a single wrong coordinate
      // can be corrected without entering the rest again.
      continue;
    }
    // r and s are the multiples of the two direction vectors that lead to S. With g through
    // (1/0/0) in direction (0/1/0), r = 2 belongs to S = (1/2/0).
    detail::at_row(12) << "Schnittpunkt von g und h : S"
                       << iolib::punkt3_s(m.point[0], m.point[1], m.point[2])
                       << "   ( r=" << iolib::circa_s(m.r, 4) << ", s=" << iolib::circa_s(m.s, 4)
                       << " )" << runtime::endl
                       << runtime::endl
                       << "Winkel zwischen g und h  : " << iolib::circa_s(m.angle, 4) << "°"_cp437
                       << runtime::endl
                       << runtime::endl
                       << "Abstände zum Ursprung    : d(g,O) ="_cp437
                       << iolib::circa_s(m.distance_g, 4)
                       << " ,  d(h,O) =" << iolib::circa_s(m.distance_h, 4);
    iolib::getkey();
  }
}

void schnittgerade() {
  runtime::NumArray& planes = detail::state().planes;
  input::Mask mask = two_rows("z");
  static constexpr const char* kPrompts[] = {">#########∙x + ", ">#########∙y + ",
                                             ">#########∙z = ", ">#########"};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 4; ++j) {
      // Puts the four fields at columns 6, 21, 36 and 51. The mask does not change between rounds,
      // so it is built once before the loop.
      mask.column(i, j) = 15 * j - 9;
      mask.prompt(i, j) = platform::cp437::from_utf8(kPrompts[j - 1]);
    }
  for (;;) {
    // Stands inside the loop because the graphics page of the previous round has replaced the text
    // page.
    detail::intro("Schnitt von zwei Ebenen",
                  {"Das Programm bestimmt zu 2 Ebenen die Schnittgerade, den Abstand",
                   "der Gerade vom Ursprung  und den Schnittwinkel der beiden Ebenen."});
    // The first function reads both planes and computes, the second says which answers to refuse.
    // Parallel planes are asked for again, so everything below can rely on a line of intersection.
    const detail::PlaneMeeting m = detail::ask_until(
        [&] {
          input::clrline(13, 13);
          input::matrix_on(mask, planes);
          return detail::meet_planes(row_of(planes, 1), row_of(planes, 2));
        },
        [](const auto& answer) { return answer.parallel; }, 14, "Die beiden Ebenen sind parallel");
    // Reading the array again is sound because it is filled only inside the function above: these
    // are the planes that m was computed from.
    const std::array<double, 4> e1 = row_of(planes, 1), e2 = row_of(planes, 2);
    iolib::graphik("Schnitt von zwei Ebenen");
    // The drawing first: it clears window 2, which the longer lines beside it reach.
    grid::grid3d(m.range);
    // Both planes and the line get the same m.range as the grid, which keeps them to one scale.
    graflib::ebene3d(e1[0], e1[1], e1[2], e1[3], m.range);
    graflib::ebene3d(e2[0], e2[1], e2[2], e2[3], m.range);
    // The drawing takes its point on the line from m.point, whereas the text below prints
    // m.support as fractions.
    graflib::gerade3d(m.point[0], m.point[1], m.point[2], m.direction[0], m.direction[1],
                      m.direction[2], m.range, kDotted);
    iolib::highlight(0);

    // The support point's fractions centred in a column as wide as the longest.
    std::string texts[3];
    // The width has to be known before any text can be formatted, hence two passes. Texts of 3, 2
    // and 4 characters give the width 4 and the image "####" for all three.
    std::size_t width = 0;
    for (int k = 0; k < 3; ++k)
      width = std::max(width, (texts[k] = detail::fraction_text(m.support[k])).size());
    const std::string image(width, '#');
    // The first member is the line without a number. It is filled with blanks to the same width,
    // so the columns printed after it stay aligned.
    mat1::Formatted p{std::string(width, ' '), iolib::format_text(image, texts[0]),
                      iolib::format_text(image, texts[1]), iolib::format_text(image, texts[2])};
    const mat1::Formatted n = mat1::formatiere(m.direction[0], m.direction[1], m.direction[2]);
    detail::at_row(1) << "Gegeben sind die beiden Ebenen:" << runtime::endl
                      << runtime::endl
                      << "E1 : " << equation(e1) << " =" << e1[3] << runtime::endl
                      << runtime::endl
                      << "E2 : " << equation(e2) << " =" << e2[3] << runtime::endl
                      << runtime::endl
                      << "Schnittgerade der Ebenen:" << runtime::endl;
    detail::print_vectors(p, n);
    // Carries on at the cursor position left by print_vectors, so no row is set here. Distance and
    // angle are rounded for display only, to 4 and 2 decimals: 2.23607 appears as 2.2361.
    runtime::Print() << runtime::endl
                     << "Abstand vom Ursprung:" << runtime::endl
                     << "d =" << iolib::xstr_s(runtime::round_to(m.distance, 4)) << runtime::endl
                     << runtime::endl
                     << "Schnittwinkel der Ebenen:" << runtime::endl
                     << "α ="_cp437 << iolib::xstr_s(runtime::round_to(m.angle, 2)) << "°"_cp437;
    iolib::getkey();
  }
}

void schnittebene() {
  runtime::NumArray& spheres = detail::state().spheres;
  input::Mask mask = two_rows("r");
  static constexpr const char* kPrompts[] = {">#########/", ">#########/", ">#########)",
                                             "   r =>#########"};
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 4; ++j) {
      // Puts the fields at columns 21, 32, 43 and 54, to the right of the "M (" texts printed in
      // the loop.
      mask.column(i, j) = 11 * j + 10;
      mask.prompt(i, j) = kPrompts[j - 1];
    }
  for (;;) {
    detail::intro("Schnitt von zwei Kugeln",
                  {"Das Programm bestimmt zu zwei Kugeln Schnittkreis und Schnittebene."});
    // Rows 7 and 9 are the ones two_rows gives to the mask; a change there has to be repeated in
    // these two calls.
    iolib::disp(7, 6, "1. Kugel:  M (", "n");
    iolib::disp(9, 6, "2. Kugel:  M (", "n");
    const detail::SphereMeeting m = detail::ask_until(
        [&] {
          input::matrix_on(mask, spheres);
          return detail::meet_spheres(row_of(spheres, 1), row_of(spheres, 2));
        },
        [](const auto& answer) { return !answer.meet; }, 14,
        "Die beiden Kugeln schneiden sich nicht");
    // The spheres are drawn and printed as meet_spheres returns them, not as they stand in the
    // input array.
    const std::array<double, 4>& k1 = m.first;
    const std::array<double, 4>& k2 = m.second;
    iolib::graphik("Schnitt von zwei Kugeln");
    // The drawing first: it clears window 2, which the title beside it reaches.
    grid::grid3d(m.range);
    // A sphere is drawn as a single circle about its centre with its normal along the x axis, that
    // is, parallel to the yz plane.
    graflib::kreis3d(k1[0], k1[1], k1[2], k1[3], 1, 0, 0);
    graflib::kreis3d(k2[0], k2[1], k2[2], k2[3], 1, 0, 0);
    graflib::ebene3d(m.normal[0], m.normal[1], m.normal[2], m.level, m.range);
    // The circle of intersection lies in the plane drawn before it and so takes over that plane's
    // normal. Spheres of radius 5 about (0/0/0) and (6/0/0) meet in a circle about (3/0/0) with
    // radius 4.
    graflib::kreis3d(m.centre[0], m.centre[1], m.centre[2], m.radius, m.normal[0], m.normal[1],
                     m.normal[2]);
    iolib::highlight(0);

    detail::at_row(1) << "Gegeben sind die beiden Kugeln:" << runtime::endl
                      << runtime::endl
                      << "k1 : M" << iolib::punkt3_s(k1[0], k1[1], k1[2]) << ",  r =" << k1[3]
                      << runtime::endl
                      << runtime::endl
                      << "k2 : M" << iolib::punkt3_s(k2[0], k2[1], k2[2]) << ",  r =" << k2[3]
                      << runtime::endl
                      << runtime::endl
                      << runtime::endl
                      << "Schnittkreis:" << runtime::endl
                      << runtime::endl
                      << "M" << iolib::punkt3_s(m.centre[0], m.centre[1], m.centre[2])
                      << ",  r =" << iolib::xstr_s(runtime::round_to(m.radius, 2)) << runtime::endl
                      << runtime::endl
                      << runtime::endl
                      << "Schnittebene:" << runtime::endl
                      << runtime::endl
                      << "E : "
                      << iolib::linkomb_s(m.normal[0], "x", m.normal[1], "y", m.normal[2], "z")
                      << " =" << m.level << runtime::endl;
    iolib::getkey();
  }
}

void schnittkreis() {
  runtime::NumArray& kept = detail::state().plane_sphere;
  input::Mask mask = two_rows("r");
  runtime::DataReader data(platform::cp437::from_utf8(kPlaneSphereMask));
  // Fills in what two_rows leaves open. The item list must match the order within the text, where
  // each prompt is followed by its column.
  input::read_records(data, mask, {input::Item::prompt, input::Item::column});
  for (;;) {
    detail::intro("Schnitt von Ebene und Kugel",
                  {"Das Programm bestimmt den Schnittkreis einer Ebene mit einer Kugel."});
    // A plane without a normal is asked again without a word.
    const detail::PlaneSphereMeeting m = detail::ask_until(
        [&] {
          detail::PlaneSphereMeeting answer;
          // Repeats within the function, so ask_until gets to see only answers whose plane has a
          // normal, and its message is kept for a plane that misses the sphere.
          do {
            input::matrix_on(mask, kept);
            answer = detail::meet_plane_sphere(row_of(kept, 1), row_of(kept, 2));
          } while (answer.no_normal);
          return answer;
        },
        [](const auto& answer) { return !answer.meet; }, 14,
        "Ebene und Kugel schneiden sich nicht");
    const std::array<double, 4> e = row_of(kept, 1), k = row_of(kept, 2);
    // The sign of an entered radius has no meaning for the sphere: -5 is drawn with radius 5 and
    // printed with the square 25.
    const double r = std::fabs(k[3]);
    iolib::graphik("Schnitt von Ebene und Kugel");
    // The drawing first: it clears window 2, which the text beside it may reach.
    grid::grid3d(m.range);
    graflib::plot3d(k[0], k[1], k[2]);
    graflib::kreis3d(k[0], k[1], k[2], r, 1, 0, 0);
    graflib::ebene3d(e[0], e[1], e[2], e[3], m.range);
    // The circle lies in the plane E, so the plane's coefficients serve as its normal.
    graflib::kreis3d(m.centre[0], m.centre[1], m.centre[2], m.radius, e[0], e[1], e[2]);
    iolib::highlight(0);

    detail::at_row(1) << "Gegeben sind die Ebene" << runtime::endl
                      << runtime::endl
                      << "E : " << equation(e) << " =" << e[3] << runtime::endl
                      << runtime::endl
                      << "und die Kugel" << runtime::endl;
    // print_sphere is given the squared radius, not r itself.
    detail::print_sphere({k[0], k[1], k[2]}, r * r);
    runtime::Print() << runtime::endl
                     << runtime::endl
                     << "Schnittkreis von K und E :" << runtime::endl
                     << runtime::endl
                     << "M" << iolib::punkt3_s(m.centre[0], m.centre[1], m.centre[2])
                     << ", r=" << iolib::xstr_s(runtime::round_to(m.radius, 2));
    // Holds the page until a key is pressed; the next round then starts with a new text page.
    iolib::getkey();
  }
}

}  // namespace geo2
