// The mask model, its data lines and the mask editor.

#include "input/mask.hpp"

#include <string>
#include <type_traits>

#include "input/field_display.hpp"
#include "input/mask_fields.hpp"
#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "runtime/error.hpp"

namespace input {
namespace {

using NumberEntry = int (*)(int, int, std::string_view, double&, std::string_view);
// The three number routines share one signature, so a type letter can pick one from a table.
// getfkt also takes the term's text, so Fields::edit calls it separately.
struct TypeEntry {
  char type;
  NumberEntry entry;
};
constexpr TypeEntry kNumberEntries[] = {{'n', getnat}, {'z', getint}, {'r', getreal}};

// A null result also means "not a number field", and show_field and edit both rely on that. Only
// one-letter types match: "r" gives getreal, while "f", "" and "rr" give null.
NumberEntry number_entry(const std::string& type) {
  for (const TypeEntry& t : kNumberEntries)
    if (type.size() == 1 && type[0] == t.type) return t.entry;
  return nullptr;
}

// The six arrays of one run of matrix.
struct Fields {
  // References, so every edit lands directly in the arrays handed to matrix. Only value and text
  // are writable.
  const runtime::NumArray& row;
  const runtime::NumArray& column;
  const runtime::StrArray& prompt;
  runtime::NumArray& value;
  runtime::StrArray& text;
  const runtime::StrArray& type;

  void show_field(int i, int j, std::string_view cls) {
    // For number fields the value is authoritative and the text is derived from it before each
    // drawing. Formula fields and unknown types show their text as it stands.
    if (number_entry(type(i, j)) != nullptr) text(i, j) = iolib::xstr_s(value(i, j));
    show(detail::whole(row(i, j)), detail::whole(column(i, j)), prompt(i, j), text(i, j), cls);
  }
  void show_all(std::string_view cls) {
    for (int i = row.rows().lower; i <= row.rows().upper; ++i)
      for (int j = row.columns().lower; j <= row.columns().upper; ++j) show_field(i, j, cls);
  }

  // Edits field (i, j) with the entry routine of its type; returns the key that ended it.
  int edit(int i, int j) {
    const int r = detail::whole(row(i, j));
    const int c = detail::whole(column(i, j));
    if (const NumberEntry entry = number_entry(type(i, j))) {
      const int k = entry(r, c, prompt(i, j), value(i, j), "m");
      // The entry routine changes only the number, so the text is brought back in step here.
      text(i, j) = iolib::xstr_s(value(i, j));
      return k;
    }
    if (type(i, j) == "f") {
      // getfkt needs an int while the array holds doubles, so the variable count passes through a
      // local. A term containing "f" is accepted uncompiled and leaves the count as it was. If ESC
      // raises inside getfkt, the count is not written back, but characters typed so far are
      // already in the text.
      int nv = detail::whole(value(i, j));
      const int k = getfkt(r, c, prompt(i, j), nv, text(i, j), "m");
      value(i, j) = nv;
      return k;
    }
    // A field of an unknown type is only passed over.
    show(r, c, prompt(i, j), text(i, j), "i");
    const int k = iolib::getkey();
    show(r, c, prompt(i, j), text(i, j), "m");
    return k;
  }
};

template <typename T>
bool same_shape(const runtime::Array<T>& a, const runtime::NumArray& model) {
  // Bounds are compared, not just sizes: 0..2 against 1..3 is refused although both have three
  // rows. Equal bounds let one pair (i, j) index all six arrays.
  return a.dims() == 2 && a.rows() == model.rows() && a.columns() == model.columns();
}

template <typename T>
void read_item(runtime::DataReader& data, runtime::Array<T>& a, int i, int j) {
  // Chosen at compile time, since the branch reading text would not fit an array of doubles.
  if constexpr (std::is_same_v<T, double>)
    a(i, j) = data.read_number();
  else
    a(i, j) = data.read_text();
}

void read_item(runtime::DataReader& data, Mask& mask, Item item, int i, int j) {
  switch (item) {
    case Item::row: return read_item(data, mask.row, i, j);
    case Item::column: return read_item(data, mask.column, i, j);
    case Item::prompt: return read_item(data, mask.prompt, i, j);
    case Item::value: return read_item(data, mask.value, i, j);
    case Item::text: return read_item(data, mask.text, i, j);
    case Item::type: return read_item(data, mask.type, i, j);
  }
}

}  // namespace

Mask::Mask(runtime::Bounds rows, runtime::Bounds columns)
    : row(rows, columns),
      column(rows, columns),
      prompt(rows, columns),
      value(rows, columns),
      text(rows, columns),
      type(rows, columns) {}

void read_arrays(runtime::DataReader& data, Mask& mask, const std::vector<Item>& order) {
  const runtime::Bounds rows = mask.row.rows();
  const runtime::Bounds columns = mask.row.columns();
  // The item loop is outermost. For a 2 x 2 mask and the order {row, column}, data items 1-4 fill
  // row and items 5-8 fill column.
  for (const Item item : order)
    for (int i = rows.lower; i <= rows.upper; ++i)
      for (int j = columns.lower; j <= columns.upper; ++j) read_item(data, mask, item, i, j);
}

void read_records(runtime::DataReader& data, Mask& mask, const std::vector<Item>& order) {
  const runtime::Bounds rows = mask.row.rows();
  const runtime::Bounds columns = mask.row.columns();
  // The item loop is innermost. For the same 2 x 2 mask and order, data items 1 and 2 are the row
  // and column of field (1, 1), items 3 and 4 those of field (1, 2).
  for (int i = rows.lower; i <= rows.upper; ++i)
    for (int j = columns.lower; j <= columns.upper; ++j)
      for (const Item item : order) read_item(data, mask, item, i, j);
}

Mask arrays_mask(int rows, int columns, std::string_view line, const std::vector<Item>& order) {
  // Arrays that the order does not name keep their initial zeros or empty texts.
  Mask mask(rows, columns);
  runtime::DataReader data(line);
  read_arrays(data, mask, order);
  return mask;
}

Mask records_mask(int rows, int columns, std::string_view line, const std::vector<Item>& order) {
  Mask mask(rows, columns);
  runtime::DataReader data(line);
  read_records(data, mask, order);
  return mask;
}

int matrix(const runtime::NumArray& row, const runtime::NumArray& column,
           const runtime::StrArray& prompt, runtime::NumArray& value, runtime::StrArray& text,
           const runtime::StrArray& type) {
  // An empty grid is refused because the loop below starts by editing the first field. A
  // default-constructed Mask therefore raises here.
  if (row.dims() != 2 || row.size() == 0 || !same_shape(column, row) || !same_shape(prompt, row) ||
      !same_shape(value, row) || !same_shape(text, row) || !same_shape(type, row))
    runtime::raise(runtime::kSubscriptOutOfRange);
  Fields fields{row, column, prompt, value, text, type};
  const runtime::Bounds rows = row.rows();
  const runtime::Bounds columns = row.columns();

  fields.show_all("m");
  int i = rows.lower;
  int j = columns.lower;
  for (;;) {
    // ESC raises out of this call, so the final redraw in class "n" is skipped.
    const int k = fields.edit(i, j);
    switch (detail::move_of(k)) {
      case detail::Move::clear:
        for (int a = rows.lower; a <= rows.upper; ++a)
          for (int b = columns.lower; b <= columns.upper; ++b) {
            // For a formula field this zeroes the variable count. The redraw below turns the
            // emptied texts of number fields into the text of 0, while formula texts stay empty.
            value(a, b) = 0;
            text(a, b).clear();
          }
        fields.show_all("m");
        i = rows.lower;
        j = columns.lower;
        break;
      case detail::Move::up: i = i == rows.lower ? rows.upper : i - 1; break;
      case detail::Move::down: i = i == rows.upper ? rows.lower : i + 1; break;
      case detail::Move::left: j = j == columns.lower ? columns.upper : j - 1; break;
      case detail::Move::right: j = j == columns.upper ? columns.lower : j + 1; break;
      case detail::Move::enter:
        // In a 2 x 3 grid ENTER goes from (1, 3) to (2, 1), but from (2, 3) back to (2, 1), as the
        // row does not wrap here.
        if (j < columns.upper) {
          ++j;
        } else {
          j = columns.lower;
          if (i < rows.upper) ++i;
        }
        break;
      case detail::Move::home:
        i = rows.lower;
        j = columns.lower;
        break;
      case detail::Move::end:
        i = rows.upper;
        j = columns.upper;
        break;
      case detail::Move::leave: fields.show_all("n"); return k;
      case detail::Move::stay: break;
    }
  }
}

int matrix(Mask& mask) {
  return matrix(mask.row, mask.column, mask.prompt, mask.value, mask.text, mask.type);
}

int matrix_on(Mask& mask, runtime::NumArray& kept) {
  mask.value = kept;
  const int key = matrix(mask);
  // Reached only on a normal return. When matrix raises, kept still has its old values, though
  // mask.value may already hold edited ones. Texts are not copied back and stay in the mask.
  kept = mask.value;
  return key;
}

}  // namespace input
