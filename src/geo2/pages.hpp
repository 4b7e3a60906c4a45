#pragma once
// What the space geometry pages share: printing in window 1, the vector and sphere
// displays, and the drawing of a sphere's outline. Private to the module.

#include <array>
#include <initializer_list>
#include <string>
#include <string_view>

#include "input/field_display.hpp"
#include "mat1/mat1.hpp"
#include "runtime/print.hpp"

namespace geo2::detail {

// Window 1 selected, its text cursor at (row, 1).
runtime::Print at_row(int row);
// The text page frame (paging mode 1) and the explanation below it; the texts in UTF-8.
void intro(std::string_view title, std::initializer_list<const char*> lines);
// Prints one line of UTF-8 text and ends it.
void line(std::string_view utf8);

// What `ask` gives, asked again after the refusal in row `row` while `refused` holds for it.
template <typename Ask, typename Refused>
auto ask_until(Ask ask, Refused refused, int row, std::string_view refusal) {
  for (;;) {
    auto answer = ask();
    if (!refused(answer)) return answer;
    input::meldung(row, 6, refusal);
  }
}

// The five rows of column vectors side by side, each row ended: the first vector with the
// arrow and "x =", every further one behind its factor label (" + r∙", " + s∙").
void print_vectors(const mat1::Formatted& first, const mat1::Formatted& second);
void print_vectors(const mat1::Formatted& first, const mat1::Formatted& second,
                   const mat1::Formatted& third);
// The equation of the sphere with centre m and squared radius r2, five rows, each ended.
void print_sphere(const std::array<double, 3>& m, double r2);

}  // namespace geo2::detail
