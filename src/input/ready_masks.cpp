// The ready-made masks for value pairs, points and column vectors.

#include <string>

#include "input/field_display.hpp"
#include "input/mask.hpp"
#include "input/mask_fields.hpp"
#include "iolib/format_image.hpp"
#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "runtime/error.hpp"

namespace input {
namespace {

using namespace platform::cp437::literals;

// A mask of real fields in the shape of the caller's value array, which matrix edits.
Mask real_fields_like(const runtime::NumArray& value) {
  // The mask takes the array's own bounds, so that the same subscripts name a field and its
  // element even when the array does not start at 1.
  Mask m(value.rows(), value.columns());
  for (int i = value.rows().lower; i <= value.rows().upper; ++i)
    for (int j = value.columns().lower; j <= value.columns().upper; ++j) m.type(i, j) = "r";
  return m;
}

// i and j are subscripts within the mask's bounds, row and column a place on the screen; the
// field's type is set elsewhere.
void place(Mask& m, int i, int j, int row, int column, std::string prompt) {
  m.row(i, j) = row;
  m.column(i, j) = column;
  m.prompt(i, j) = std::move(prompt);
}

int run_on(Mask& m, runtime::NumArray& value) {
  return matrix(m.row, m.column, m.prompt, value, m.text, m.type);
}

// Compares counts, not bounds, so rows 0 to 44 pass as 45. Callers must therefore add the lower
// bounds when they index.
bool is_grid(const runtime::NumArray& a, int rows_from, int rows_to, int columns_from,
             int columns_to) {
  return a.dims() == 2 && a.rows().count() >= rows_from && a.rows().count() <= rows_to &&
         a.columns().count() >= columns_from && a.columns().count() <= columns_to;
}

template <typename T>
bool is_vector_of(const runtime::Array<T>& a, int n) {
  return a.dims() == 1 && a.rows().count() == n;
}

}  // namespace

// names is read row by row without a test for its end, so it must hold at least rows * columns
// entries.
Mask named_real_grid(int rows, int columns, int top, int left,
                     std::initializer_list<std::string_view> names) {
  Mask m(rows, columns);
  auto name = names.begin();
  for (int i = 1; i <= rows; ++i)
    for (int j = 1; j <= columns; ++j) {
      // The text after the name takes 11 characters, so with 20 columns per field a name of up to
      // 8 leaves a blank before its neighbour.
      place(m, i, j, top + 2 * (i - 1), left + 20 * (j - 1), std::string(*name++) + " =>########");
      m.type(i, j) = "r";
    }
  return m;
}

int getwerte(runtime::NumArray& value) {
  if (!is_grid(value, 45, 45, 2, 2)) runtime::raise(runtime::kSubscriptOutOfRange);
  Mask m = real_fields_like(value);
  const int i0 = value.rows().lower;
  const int j0 = value.columns().lower;
  for (int k = 1; k <= 45; ++k) {
    // Counting from k - 1 keeps pair 15 in the first group. Pair 16 has g = 1 and r = 1: row 7,
    // columns 30 and 42; pair 45 lands in row 21, columns 54 and 66.
    const int g = (k - 1) / 15;  // three groups of fifteen pairs
    const int r = k - 15 * g;
    // The two-place number makes this prompt 12 characters wide, so it ends right before the "/"
    // of its partner.
    place(m, i0 + k - 1, j0, 6 + r, 6 + 24 * g, iolib::format_number("##", k) + ":>########");
    place(m, i0 + k - 1, j0 + 1, 6 + r, 18 + 24 * g, "/>########");
  }
  return run_on(m, value);
}

void getpts(int first_row, int first_column, runtime::NumArray& points) {
  constexpr std::string_view kLetters = "ABCDEFGHIJKLMNOPQR";
  if (!is_grid(points, 1, static_cast<int>(kLetters.size()), 2, 3))
    runtime::raise(runtime::kSubscriptOutOfRange);
  Mask m = real_fields_like(points);
  const int n = points.rows().count();
  const int d = points.columns().count();
  for (int p = 1; p <= n; ++p)
    for (int j = 1; j <= d; ++j) {
      int row = first_row + 2 * (p - 1);
      int column = first_column + 12 * (j - 1);
      // Point 8 starts again at first_row, 36 columns to the right. The right side takes the
      // remaining points, so point 18 stands at first_row + 20.
      if (p >= 8) {  // the second column of points
        row -= 14;
        column += 36;
      }
      // The middle prompt has 10 characters, from offset 12 to 21; starting the third at 23
      // instead of 24 leaves a single blank between them.
      if (d == 3 && j == 3) --column;
      // With two coordinates the second is also the last and closes the bracket; the plain middle
      // form appears only with three.
      std::string prompt =
          j == 1   ? std::string(1, kLetters[static_cast<std::size_t>(p - 1)]) + " (>########"
          : j == d ? "/>########)"
                   : "/>########";
      place(m, points.rows().lower + p - 1, points.columns().lower + j - 1, row, column,
            std::move(prompt));
    }
  run_on(m, points);
}

void getvek(runtime::NumArray& value, const runtime::NumArray& frame_columns,
            const runtime::StrArray& upper_labels, const runtime::StrArray& lower_labels) {
  // All four arrays are checked before the first frame is drawn, so a wrong shape raises with the
  // screen untouched.
  if (!is_grid(value, 3, 3, 1, 80)) runtime::raise(runtime::kSubscriptOutOfRange);
  const int n = value.columns().count();
  if (!is_vector_of(frame_columns, n) || !is_vector_of(upper_labels, n) ||
      !is_vector_of(lower_labels, n))
    runtime::raise(runtime::kSubscriptOutOfRange);
  Mask m = real_fields_like(value);
  for (int k = 1; k <= n; ++k) {
    const int column = detail::whole(frame_columns(frame_columns.rows().lower + k - 1));
    const std::string& upper = upper_labels(upper_labels.rows().lower + k - 1);
    const std::string& lower = lower_labels(lower_labels.rows().lower + k - 1);
    vrahmen(7, column);
    // Labels end just left of the frame: a two-character label for column 20 fills columns 18 and
    // 19.
    iolib::disp(8, column - static_cast<int>(upper.size()), upper, "n");
    iolib::disp(9, column - static_cast<int>(lower.size()), lower, "n");
    // The components stand in rows 8 to 10, below the frame's starting row 7; their prompts carry
    // the side bars, so drawing a field keeps them in place.
    for (int j = 1; j <= 3; ++j)
      place(m, value.rows().lower + j - 1, value.columns().lower + k - 1, 7 + j, column,
            "│>########│"_cp437);
  }
  run_on(m, value);
}

}  // namespace input
