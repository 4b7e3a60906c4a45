// The matrix paragraphs "Matrizeninversion" and "Matrizenmultiplikation", and the grid
// their matrices are typed into and shown in.

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "input/field_display.hpp"
#include "input/mask.hpp"
#include "input/value_entry.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "lineare_algebra/lineare_algebra.hpp"
#include "lineare_algebra/matrix_arithmetic.hpp"
#include "lineare_algebra/state.hpp"
#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/number_text.hpp"
#include "runtime/print.hpp"

namespace lineare_algebra {
namespace {

using namespace platform::cp437::literals;

// Tried in this order for a number whose text is too long for its field.
constexpr std::array<std::string_view, 5> kExponentImages = {"##.####^^^", "##.###^^^", "##.##^^^",
                                                             "##.#^^^", "##^^^"};

struct GridLayout {
  int width;    // digits of a field
  int spacing;  // rows between two rows of the matrix
};
GridLayout layout_for(int columns) { return {std::min(68 / columns - 2, 15), columns < 6 ? 2 : 1}; }

std::string field_image(int width) {
  return ">" + std::string(static_cast<std::size_t>(width), '#');
}

// The input arrays of a square grid, all but the values.
struct GridMask {
  runtime::NumArray row, column;
  runtime::StrArray prompt, text, type;

  void build(int first_row, int first_column, int n) {
    text.redim({1, n}, {1, n});
    matform(first_row, first_column, n, row, column, prompt, type);
  }
  int run(runtime::NumArray& values) {
    return input::matrix(row, column, prompt, values, text, type);
  }
};

void clear_text_area() {
  iolib::setscr(1);
  platform::pc().video.clear_window();
}

// The order of a square matrix, asked until it is 2 .. 10.
void read_order(int row, std::string_view prompt, double& n) {
  do {
    input::getnat(row, 6, prompt, n, "n");
  } while (n < 2 || n > 10);
}

}  // namespace

void matform(int first_row, int first_column, int n, runtime::NumArray& row,
             runtime::NumArray& column, runtime::StrArray& prompt, runtime::StrArray& type) {
  const GridLayout g = layout_for(n);
  const runtime::Bounds b{1, n};
  row.redim(b, b);
  column.redim(b, b);
  prompt.redim(b, b);
  type.redim(b, b);
  for (int i = 1; i <= n; ++i)
    for (int j = 1; j <= n; ++j) {
      row(i, j) = first_row + g.spacing * (i - 1);
      column(i, j) = first_column + (g.width + 2) * (j - 1);
      prompt(i, j) = field_image(g.width);
      type(i, j) = "r";
    }
}

void mataus(int first_row, int first_column, const runtime::NumArray& matrix) {
  const runtime::Bounds rows = matrix.rows(), columns = matrix.columns();
  const GridLayout g = layout_for(columns.count());
  const std::string image = field_image(g.width);
  for (int i = rows.lower; i <= rows.upper; ++i)
    for (int j = columns.lower; j <= columns.upper; ++j) {
      const double x = matrix(i, j);
      std::string t = iolib::xstr_s(runtime::round_to(x, 4));
      for (std::size_t k = 0; static_cast<int>(t.size()) > g.width && k < kExponentImages.size();
           ++k)
        t = iolib::format_number(kExponentImages[k], x);
      iolib::disp(first_row + g.spacing * (i - rows.lower),
                  first_column + (g.width + 2) * (j - columns.lower), iolib::format_text(image, t),
                  "n");
    }
}

void matinv() {
  // 1. The page.
  iolib::text("Matrizeninversion", 1);
  detail::State& st = detail::state();
  runtime::NumArray& a = st.inversion;
  double& n = st.inversion_order;
  GridMask mask;
  int built_for = 0;  // the order of the mask on this visit; none before the first pass
  for (;;) {
    // 2-3. The order, kept from the last pass and visit.
    clear_text_area();
    runtime::Print() << "Von einer quadratischen Matrix wird die inverse Matrix berechnet."
                     << runtime::endl;
    read_order(6, "Ordnung der Matrix (max. 10) : >##", n);
    // 4. A new order reshapes the matrix in row-major order; the same order keeps it.
    const int order = static_cast<int>(n);
    if (order != built_for) {
      a.redim({1, order}, {1, order});
      mask.build(10, 6, order);
      built_for = order;
    }
    // 5. The matrix.
    iolib::disp(8, 6, "Matrix :       ", "n");
    mask.run(a);
    // 6-7. Rank and determinant; the inverse where the determinant is not 0.
    const int rank = mat1::rang(a);
    const mat1::Determinant d = detail::determinant(a);
    const double det = d.value;
    if (d.sign == 0) {
      input::meldung(21, 6, "Matrix nicht invertierbar");
    } else {
      const runtime::NumArray b = detail::inverse(a);
      iolib::disp(8, 6, "Inverse Matrix :", "n");
      mataus(10, 6, b);
    }
    // 8-9. Order, rank and determinant in the bottom line.
    iolib::disp(21, 6,
                "Ordnung =" + runtime::number_text(n) + "  Rang =" + runtime::number_text(rank) +
                    "  Determinante =" + runtime::number_text(det) + "      ",
                "n");
    iolib::getkey();
  }
}

void matmult() {
  // 1. The page.
  iolib::text("Matrizenmultiplikation", 1);
  detail::State& st = detail::state();
  GridMask mask;
  double n = 0;
  for (;;) {
    // 2-3. The order, kept from the last pass.
    clear_text_area();
    runtime::Print() << "Zu zwei quadratischen Matrizen gleicher Ordnung wird die Produkt-"
                     << runtime::endl
                     << "matrix berechnet. ( Andere Matrizen ggf. mit Nullen auffüllen .)"_cp437
                     << runtime::endl;
    read_order(7, "Ordnung der Matrizen (max. 10) : >##", n);
    // 4. Both factors reshaped to the order, and the mask for it.
    const int order = static_cast<int>(n);
    st.factor_a.redim({1, order}, {1, order});
    st.factor_b.redim({1, order}, {1, order});
    mask.build(11, 6, order);
    // 5. One mask for both factors.
    iolib::disp(9, 6, "1. Matrix:    ", "n");
    mask.run(st.factor_a);
    iolib::disp(9, 6, "2. Matrix:    ", "n");
    mask.run(st.factor_b);
    // 6-7. The product.
    const runtime::NumArray c = detail::product(st.factor_a, st.factor_b);
    iolib::disp(9, 6, "Produktmatrix:", "n");
    mataus(11, 6, c);
    iolib::getkey();
  }
}

}  // namespace lineare_algebra
