// The vector paragraphs: "Linearkombination", "Skalarprodukt", "Vektorprodukt" and
// "Spatprodukt".

#include <cmath>
#include <functional>
#include <string>
#include <string_view>

#include "input/field_display.hpp"
#include "input/mask.hpp"
#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "lineare_algebra/lineare_algebra.hpp"
#include "lineare_algebra/matrix_arithmetic.hpp"
#include "lineare_algebra/state.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/data_lines.hpp"
#include "runtime/number_text.hpp"
#include "runtime/print.hpp"

namespace lineare_algebra {
namespace {

using namespace platform::cp437::literals;

// The vector layouts: frame columns, upper labels, lower labels, one of each per vector.
constexpr std::string_view kTwoVectors = R"(17,41,"->  ","->  ","a = ","b = ",)";
constexpr std::string_view kThreeVectors = R"(15,35,55,"->  ","->  ","->  ","a = ","b = ","c = ",)";
// Four columns for u, v, w and t, the lower labels spelling the equation: 4 + 4 + 4 entries, as
// read_vectors expects for a 3 x 4 array.
constexpr std::string_view kCombination = R"(10,26,42,58,"","","","","a∙","+ b∙","+ c∙","=  ",)";

// The vectors of the 3 x k array typed with the layout of the data line.
void read_vectors(std::string_view layout, runtime::NumArray& vectors) {
  // The array, not the layout, decides how much is read: k columns need 3k entries, so 2 vectors
  // take 6 and 4 vectors 12. A layout must therefore match the array it is paired with.
  const int k = vectors.columns().count();
  const runtime::Bounds one_each{1, k};
  runtime::NumArray frame_columns(one_each);
  runtime::StrArray upper(one_each), lower(one_each);
  // The layout is UTF-8 in the source; converted first, a sign such as ∙ is one character on the
  // screen.
  runtime::DataReader data(platform::cp437::from_utf8(layout));
  // The reader only moves forward, so these three loops must keep the order of the data line:
  // columns, upper labels, lower labels.
  for (int i = 1; i <= k; ++i) frame_columns(i) = data.read_number();
  for (int i = 1; i <= k; ++i) upper(i) = data.read_text();
  for (int i = 1; i <= k; ++i) lower(i) = data.read_text();
  input::clrline(12, 21);
  input::getvek(vectors, frame_columns, upper, lower);
}

// Window 1 with its text cursor at (row, 1).
runtime::Print at_row(int row) {
  // The window is selected first, because the cursor position counts within the current window.
  iolib::setscr(1);
  platform::pc().video.set_cursor(row, 1);
  return runtime::Print();
}

void intro(std::string_view title, std::initializer_list<const char*> lines) {
  iolib::text(title, 1);
  for (const char* line : lines)
    runtime::Print() << platform::cp437::from_utf8(line) << runtime::endl;
}

// A vector paragraph: the page with its intro, then until ESC the vectors typed in the
// layout, what `show` makes of them, and a key back to the vectors.
void vector_paragraph(std::string_view title, std::initializer_list<const char*> lines,
                      std::string_view layout, runtime::NumArray& vectors,
                      const std::function<void(const runtime::NumArray& v)>& show) {
  intro(title, lines);
  // The loop has no exit of its own: ESC leaves it through the error 666. As `vectors` refers to
  // the module state, the numbers typed are still there on the next visit.
  for (;;) {
    read_vectors(layout, vectors);
    show(vectors);
    // Holds the result on the screen until a key is pressed; the next pass goes back to the entry.
    iolib::getkey();
  }
}

}  // namespace

void sprod() {
  vector_paragraph(
      "Skalarprodukt",
      {"Von zwei Vektoren werden das Skalarprodukt, ihre Längen und der",
       "eingeschlossene Winkel berechnet."},
      kTwoVectors, detail::state().scalar_vectors, [](const runtime::NumArray& v) {
        // The product is printed as computed, lengths and angle rounded to 2 decimals. With a zero
        // vector the line for the angle is left out.
        const detail::ScalarProduct s = detail::scalar_product(v);
        at_row(11) << "Skalarprodukt der Vektoren = " << s.product;
        at_row(13) << "Länge des ersten Vektors   = "_cp437 << runtime::round_to(s.length_a, 2);
        at_row(15) << "Länge des zweiten Vektors  = "_cp437 << runtime::round_to(s.length_b, 2);
        if (s.has_angle)
          at_row(17) << "eingeschlossener Winkel  ß = "_cp437 << runtime::round_to(s.angle, 2)
                     << "°"_cp437;
      });
}

void vprod() {
  vector_paragraph(
      "Vektorprodukt", {"Von zwei Vektoren werden das Vektorprodukt und sein Betrag berechnet."},
      kTwoVectors, detail::state().cross_vectors, [](const runtime::NumArray& v) {
        const auto [cx, cy, cz] = detail::cross_product(v);
        // Computed from the unrounded components; only the printed text is rounded. (1,2,3) and
        // (4,5,6) give (-3,6,-3) and the length √54, shown as 7.35.
        const double length = std::sqrt(cx * cx + cy * cy + cz * cz);
        input::putvek(14, 17, cx, cy, cz);
        iolib::disp(15, 9, "->  ->", "n");
        iolib::disp(16, 9, "a x b =", "n");
        iolib::disp(15, 37, " ->  ->", "n");
        iolib::disp(16, 37, "│a x b│ = "_cp437 + iolib::xstr_s(runtime::round_to(length, 2)), "n");
      });
}

// (a x b) · c equals the determinant of the matrix with the columns a, b, c, so no vector product
// is formed. (1,0,0), (0,2,0), (0,0,3) give 6; exchanging two vectors turns the sign. The
// determinant is exact, so vectors in one plane give 0 and not a small remainder.
void spat() {
  vector_paragraph(
      "Spatprodukt", {"Zu drei Vektoren wird das Spatprodukt berechnet."}, kThreeVectors,
      detail::state().triple_vectors, [](const runtime::NumArray& v) {
        // The matrix of the columns a, b, c.
        const double volume = detail::determinant(v).value;
        iolib::disp(15, 11, "  ->    ->    ->", "n");
        iolib::disp(16, 11,
                    "( a  x  b ) ∙ c  = "_cp437 + iolib::xstr_s(runtime::round_to(volume, 2)), "n");
      });
}

void linkomb() {
  intro("Linearkombination", {"Das Programm bestimmt die Linearkombination eines Vektors aus drei",
                              "linear unabhängigen Vektoren."});
  // A reference into the module state, so u, v, w and t outlast the visit; the solution x lives
  // only as long as this call.
  runtime::NumArray& system = detail::state().combination;
  runtime::NumArray x({1, 3});
  for (;;) {
    read_vectors(kCombination, system);
    // Set to 0 in each pass, so that a dependent system does not mark the one typed after it.
    int flag = 0;
    // The first three columns are the coefficients, the fourth is the right-hand side. With the
    // unit vectors as u, v, w and t = (2,3,4) the solution is a = 2, b = 3, c = 4.
    mat1::lgs(system, x, flag);
    if (flag != 0) {
      input::meldung(14, 6, "Die Vektoren sind linear abhängig"_cp437);
      // Goes straight back to the entry: x holds no solution to print, and the getkey below is
      // passed over.
      continue;
    }
    at_row(12) << "Lösung : a = "_cp437 << iolib::circa_s(x(1), 6)
               << " ,  b = " << iolib::circa_s(x(2), 6) << " ,  c = " << iolib::circa_s(x(3), 6);
    iolib::getkey();
  }
}

}  // namespace lineare_algebra
