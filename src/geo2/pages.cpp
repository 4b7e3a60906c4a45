// Printing in window 1 and the vector and sphere displays.

#include "geo2/pages.hpp"

#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/number_text.hpp"

namespace geo2::detail {
namespace {

using namespace platform::cp437::literals;

// Prints the column vectors of one formula side by side. Each label in the three tables is five
// characters wide, so the brackets line up from row to row; a changed label must keep that width.
// Labels exist for the first three columns only.
void vector_rows(std::initializer_list<const mat1::Formatted*> columns) {
  // Row by row: the text before the first vector, then before each further one.
  static const std::string kLead[5] = {"     "_cp437, " ->  "_cp437, " x = "_cp437, "     "_cp437,
                                       "     "_cp437};
  static const std::string kBetween[5] = {"     "_cp437, "     "_cp437, " + r∙"_cp437,
                                          "     "_cp437, "     "_cp437};
  static const std::string kThird[5] = {"     "_cp437, "     "_cp437, " + s∙"_cp437, "     "_cp437,
                                        "     "_cp437};
  static const std::string kOpen[5] = {"┌"_cp437, "│"_cp437, "│"_cp437, "│"_cp437, "└"_cp437};
  static const std::string kClose[5] = {"┐"_cp437, "│"_cp437, "│"_cp437, "│"_cp437, "┘"_cp437};
  for (int row = 0; row < 5; ++row) {
    std::string text = kLead[row];
    int k = 0;
    for (const mat1::Formatted* f : columns) {
      // The first column takes no label here because kLead has already opened the row; k = 1 adds
      // " + r∙" and k = 2 adds " + s∙", both in the middle row.
      if (k == 1) text += kBetween[row];
      if (k == 2) text += kThird[row];
      // The two bracket rows carry f->blank between their corners, so it has to be as wide as the
      // three number cells for the frame to close.
      const std::string& cell = row == 0 || row == 4 ? f->blank
                                : row == 1           ? f->sa
                                : row == 2           ? f->sb
                                                     : f->sc;
      text += kOpen[row] + cell + kClose[row];
      ++k;
    }
    runtime::Print() << text << runtime::endl;
  }
}

}  // namespace

runtime::Print at_row(int row) {
  iolib::setscr(1);
  platform::pc().video.set_cursor(row, 1);
  return runtime::Print();
}

void intro(std::string_view title, std::initializer_list<const char*> lines) {
  iolib::text(platform::cp437::from_utf8(title), 1);
  for (const char* l : lines) line(l);
}

void line(std::string_view utf8) {
  runtime::Print() << platform::cp437::from_utf8(utf8) << runtime::endl;
}

void print_vectors(const mat1::Formatted& first, const mat1::Formatted& second) {
  // The list holds pointers, not copies; the referenced vectors outlive the call, so nothing
  // dangles.
  vector_rows({&first, &second});
}

void print_vectors(const mat1::Formatted& first, const mat1::Formatted& second,
                   const mat1::Formatted& third) {
  vector_rows({&first, &second, &third});
}

void print_sphere(const std::array<double, 3>& m, double r2) {
  // Rounding to two decimals affects the displayed centre only. r2 is printed as passed in, beside
  // the middle row, while the exponent 2 stands at the top right corner.
  const mat1::Formatted c = mat1::formatiere(runtime::round_to(m[0], 2), runtime::round_to(m[1], 2),
                                             runtime::round_to(m[2], 2));
  runtime::Print() << "    ┌      ┌"_cp437 << c.blank << "┐ ┐2"_cp437 << runtime::endl
                   << "    │ ->   │"_cp437 << c.sa << "│ │"_cp437 << runtime::endl
                   << "K : │ x  - │"_cp437 << c.sb << "│ │ ="_cp437 << r2 << runtime::endl
                   << "    │      │"_cp437 << c.sc << "│ │"_cp437 << runtime::endl
                   << "    └      └"_cp437 << c.blank << "┘ ┘"_cp437 << runtime::endl;
}

}  // namespace geo2::detail
