#pragma once
// Input masks: a grid of fields, each a number or a formula at a fixed place on the
// screen, run by `matrix`; and the ready-made masks for value pairs, points, column
// vectors and chains of plane mappings.
//
// The user moves the highlight bar with the cursor keys, types into the highlighted field
// and leaves the mask with PgDn or PgUp. ESC in any field raises 666 (the paragraph is
// left). The mask's values and texts live in the paragraph's arrays and survive from one
// call to the next.
//
// Texts are code page 437 byte strings.

#include <initializer_list>
#include <string_view>
#include <vector>

#include "runtime/array.hpp"
#include "runtime/data_lines.hpp"

namespace input {

// A mask of R field rows x C field columns in six parallel arrays with the same bounds.
// The grid is the navigation order only: fields may stand anywhere on the screen.
//   row, column  screen row of the field's line, screen column where its prompt begins
//   prompt       lead text, field image and trailing text (see show)
//   value        the number; for a formula field the variable count of its term
//   text         the content as shown; regenerated from the value for number fields
//   type         "n" natural number, "z" integer, "r" real, "f" formula; a field of any
//                other type is shown and can be passed, but not edited
struct Mask {
  runtime::NumArray row;
  runtime::NumArray column;
  runtime::StrArray prompt;
  runtime::NumArray value;
  runtime::StrArray text;
  runtime::StrArray type;

  Mask() : Mask(0, 0) {}
  // All six arrays 1..rows x 1..columns, numbers 0, texts empty.
  Mask(int rows, int columns) : Mask(runtime::Bounds{1, rows}, runtime::Bounds{1, columns}) {}
  Mask(runtime::Bounds rows, runtime::Bounds columns);
};

// The six arrays of a mask, as items of its data lines.
enum class Item { row, column, prompt, value, text, type };

// Pre: the mask has its shape. Whole arrays one after the other, each in row-major
// order: read_arrays(data, mask, {Item::row, Item::column, Item::prompt, Item::type}).
void read_arrays(runtime::DataReader& data, Mask& mask, const std::vector<Item>& order);
// Pre: the mask has its shape. One record per field, fields in row-major order:
// read_records(data, mask, {Item::row, Item::column, Item::text, Item::type, Item::prompt}).
void read_records(runtime::DataReader& data, Mask& mask, const std::vector<Item>& order);
// A mask of rows x columns read from one data line by read_arrays or read_records.
Mask arrays_mask(int rows, int columns, std::string_view line, const std::vector<Item>& order);
Mask records_mask(int rows, int columns, std::string_view line, const std::vector<Item>& order);

// Runs the mask from field (1, 1) and returns the key that left it, PgUp or PgDn. While
// it runs the fields are shown in class "m", the edited one in "i"; when it is left, all
// in "n". Only values and texts change. Keys between fields:
//   up / down             previous / next row, wrapping
//   left, Shift-Tab       previous field in the row, wrapping
//   right, Tab            next field in the row, wrapping
//   ENTER                 next field; after the last column column 1 of the next row,
//                         on the last row column 1 of that row
//   Home / End            first / last field
//   Ctrl X                every value 0, every text empty; back to the first field
// Arrays of other bounds than the first raise 5001, as does a mask without fields.
int matrix(const runtime::NumArray& row, const runtime::NumArray& column,
           const runtime::StrArray& prompt, runtime::NumArray& value, runtime::StrArray& text,
           const runtime::StrArray& type);
int matrix(Mask& mask);
// The mask run on values kept elsewhere (a paragraph's module state), an array of the
// mask's shape: they go into the mask, and its values come back when it is left with
// PgUp or PgDn; ESC (666) leaves them as they were. Returns the key that left it.
int matrix_on(Mask& mask, runtime::NumArray& kept);

// A rows x columns grid of real fields, field (i, j) on screen row top + 2 (i - 1) from
// column left + 20 (j - 1), its prompt its name and " =>########"; the names in row-major
// order (code page 437).
Mask named_real_grid(int rows, int columns, int top, int left,
                     std::initializer_list<std::string_view> names);

// 45 numbered value pairs of reals in three columns of fifteen at rows 7-21, on the
// caller's 45 x 2 array; returns the key that left the mask. Other shapes raise 5001.
int getwerte(runtime::NumArray& value);

// The n x d point array (n <= 18 points A, B, ..., d = 2 or 3 coordinates) as a mask of
// reals from (first_row, first_column), point i two rows below point i - 1; points 8 on
// stand in a second column 36 to the right, from the first point's row. Other shapes
// raise 5001.
void getpts(int first_row, int first_column, runtime::NumArray& points);

// The n column vectors of the 3 x n array side by side, vector k in a frame at row 7 and
// frame_columns(k), its labels on rows 8 and 9 ending just left of the frame. The three
// 1-D arrays have n elements each; other shapes raise 5001.
void getvek(runtime::NumArray& value, const runtime::NumArray& frame_columns,
            const runtime::StrArray& upper_labels, const runtime::StrArray& lower_labels);

// A chain of n plane mappings, one per line of the n x 7 parameter array, mapping i on
// screen row first_row + 2i. Column 1 is the kind (0 none, 1-6 for V Verschiebung,
// G Spieglung an einer Geraden, P Spieglung an einem Punkt, D Drehung, Z Streckung,
// S Scherung), typed as its letter on the kind field; columns 2-6 are the kind's real
// parameters, column 7 a one-digit natural number. The cursor passes over the
// parameter fields a kind does not use. Returns PgUp or PgDn. Other shapes raise 5001.
int getabb(int first_row, runtime::NumArray& parameter);

}  // namespace input
