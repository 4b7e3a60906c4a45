// The mask of a chain of plane mappings: one line per mapping, its layout chosen by the
// kind letter typed on the line's first field.

#include <array>
#include <string>
#include <vector>

#include "input/field_display.hpp"
#include "input/mask.hpp"
#include "input/mask_fields.hpp"
#include "input/value_entry.hpp"
#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "runtime/data_lines.hpp"
#include "runtime/error.hpp"

namespace input {
namespace {

namespace key = platform::key;
using namespace platform::cp437::literals;

constexpr int kFields = 7;
constexpr int kKindColumn = 6;
constexpr int kUnusedColumn = 73;  // where a kind's unused fields stand, under field 7
constexpr std::string_view kKindLetters = "VGPDZS";

// Per kind 0-6: the prompt of the kind field, then column and prompt of fields 2-7.
const std::vector<std::string>& layout_lines() {
  static const std::vector<std::string> lines = {
      "\"#: " + std::string(62, '.') +
          "\", 73,\"#\", 73,\"#\", 73,\"#\", 73,\"#\", 73,\"#\", 73,\">#\"",
      "\"#: Verschiebung um \", 25,\"dx=>####### und \", 41,\"dy=>######## .................\", "
      "73,\"#\", 73,\"#\", 73,\"#\", 73,\">#\"",
      "\"#: Spieglung an \", 22,\"P(>#####\", 30,\"/>#####), \", 40,\"Q(>#####\", "
      "48,\"/>#####) ..............\", 73,\"#\", 73,\">#\"",
      "\"#: Spieglung an \", 22,\"Z(>#####\", 30,\"/>#####) ................................\", "
      "73,\"#\", 73,\"#\", 73,\"#\", 73,\">#\"",
      "\"#: Drehung um   \", 22,\"Z(>#####\", 30,\"/>#####)  \", 40,\"mit α=>#####° "
      ".................\", "
      "73,\"#\", 73,\"#\", 73,\">#\""_cp437,
      "\"#: Streckung an \", 22,\"Z(>#####\", 30,\"/>#####)  \", 40,\"mit k=>##### "
      "..................\", "
      "73,\"#\", 73,\"#\", 73,\">#\"",
      "\"#: Scherung an  \", 22,\"P(>#####\", 30,\"/>#####), \", 40,\"Q(>#####\", 48,\"/>#####)\", "
      "56,\"  mit α=>#####°\", 73,\">#\""_cp437,
  };
  return lines;
}

struct Layout {
  std::array<int, kFields + 1> column{};  // by field number 1-7
  std::array<std::string, kFields + 1> prompt;
  bool used(int field) const {
    return field == 1 || field == kFields ||
           column[static_cast<std::size_t>(field)] != kUnusedColumn;
  }
};

const std::array<Layout, kKindLetters.size() + 1>& layouts() {
  static const auto table = [] {
    std::array<Layout, kKindLetters.size() + 1> t;
    runtime::DataReader data(layout_lines());
    for (Layout& l : t) {
      l.column[1] = kKindColumn;
      l.prompt[1] = data.read_text();
      for (std::size_t f = 2; f <= kFields; ++f) {
        l.column[f] = static_cast<int>(data.read_number());
        l.prompt[f] = data.read_text();
      }
    }
    return t;
  }();
  return table;
}

// Runs the mask over the caller's n x 7 array, whatever its lower bounds.
class MappingMask {
 public:
  MappingMask(int first_row, runtime::NumArray& parameter) : first_row_(first_row), p_(parameter) {}

  int lines() const { return p_.rows().count(); }
  double& at(int line, int field) {
    return p_(p_.rows().lower + line - 1, p_.columns().lower + field - 1);
  }

  // A kind outside 0-6, which only a paragraph can store, is shown and run as none.
  int kind(int line) {
    const double k = at(line, 1);
    return k >= 1 && k <= static_cast<double>(kKindLetters.size()) && k == static_cast<int>(k)
               ? static_cast<int>(k)
               : 0;
  }
  const Layout& layout(int line) { return layouts()[static_cast<std::size_t>(kind(line))]; }
  int row(int line) const { return first_row_ + 2 * line; }

  void show_kind(int line, std::string_view cls) {
    const int k = kind(line);
    const std::string letter(1, k == 0 ? ' ' : kKindLetters[static_cast<std::size_t>(k - 1)]);
    show(row(line), kKindColumn, layout(line).prompt[1], letter, cls);
  }

  // Draws the line in its kind's layout; the unused fields go under field 7, drawn last.
  void showmaske(int line) {
    show_kind(line, "m");
    const Layout& l = layout(line);
    for (std::size_t f = 2; f <= kFields; ++f)
      show(row(line), l.column[f], l.prompt[f], iolib::xstr_s(at(line, static_cast<int>(f))), "m");
  }

  // Edits field `field` of the line; returns the key that ended it. On the kind field a
  // kind letter or a key that sets no kind may change the cursor itself.
  int edit(int line, int& field) {
    const Layout& l = layout(line);
    const auto f = static_cast<std::size_t>(field);
    if (field == kFields) return getnat(row(line), l.column[f], l.prompt[f], at(line, field), "m");
    if (field > 1) return getreal(row(line), l.column[f], l.prompt[f], at(line, field), "m");
    show_kind(line, "i");
    const int k = iolib::getkey();
    const int upper = k >= 'a' && k <= 'z' ? k - 'a' + 'A' : k;
    const std::size_t letter =
        upper < 256 ? kKindLetters.find(static_cast<char>(upper)) : std::string_view::npos;
    if (letter != std::string_view::npos) {
      at(line, 1) = static_cast<double>(letter + 1);
      showmaske(line);
      field = 2;
      return 0;
    }
    if (k == key::space || k == key::backspace || k == key::del) {
      at(line, 1) = 0;
      showmaske(line);
      return 0;
    }
    show_kind(line, "m");
    return k;
  }

  // The next (step 1) or previous (step -1) field the line's kind uses, wrapping.
  int step_over(int line, int field, int step) {
    const Layout& l = layout(line);
    do field = (field - 1 + step + kFields) % kFields + 1;
    while (!l.used(field));
    return field;
  }

 private:
  int first_row_;
  runtime::NumArray& p_;
};

}  // namespace

int getabb(int first_row, runtime::NumArray& parameter) {
  if (parameter.dims() != 2 || parameter.rows().count() < 1 ||
      parameter.columns().count() != kFields)
    runtime::raise(runtime::kSubscriptOutOfRange);
  MappingMask mask(first_row, parameter);
  const int n = mask.lines();
  for (int line = 1; line <= n; ++line) mask.showmaske(line);

  int line = 1;
  int field = 1;
  for (;;) {
    const int k = mask.edit(line, field);
    switch (detail::move_of(k)) {
      case detail::Move::up:
        line = line == 1 ? n : line - 1;
        field = 1;
        break;
      case detail::Move::down:
        line = line == n ? 1 : line + 1;
        field = 1;
        break;
      case detail::Move::left: field = mask.step_over(line, field, -1); break;
      case detail::Move::right: field = mask.step_over(line, field, 1); break;
      case detail::Move::enter:
        if (field == kFields) {
          field = 1;
          if (line < n) ++line;
        } else {
          field = mask.step_over(line, field, 1);
        }
        break;
      case detail::Move::home:
        line = 1;
        field = 1;
        break;
      case detail::Move::end:
        line = n;
        field = kFields;
        break;
      case detail::Move::leave: return k;
      case detail::Move::clear:  // no clearing here: the same field again
      case detail::Move::stay: break;
    }
  }
}

}  // namespace input
