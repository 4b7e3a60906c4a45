#pragma once
// The drawing pieces every function graph of the ANALYSIS folder is made with: the range
// page, the drawing page and the curve sampler. They work on the folder state of
// analysis/state.hpp.
//
// Contract for the paragraphs that draw:
// - range(record, title, key) shows the range page under the title and runs its mask on
//   the six entries of a range record (x from, x to, y from, y to, scale code,
//   resolution), refusing scale codes above 3 (the mask stays until the code is 0-3 or
//   the page is left with PgUp). On the way out state().scale and state().resolution
//   take entries 5 and 6 of the record, and key is the key that left the page.
// - drawing_page(title, record, legend) draws the coordinate system of the record: in
//   the graphics page frame under the title, with the legend that `legend` writes into
//   window 4 (selected before it runs) beside it, or, after F3, over the whole screen.
//   It returns whether it is the whole screen. Over the whole screen the paragraph
//   names its curves with caption(); in the frame, print_points(r, n) writes
//   "Auflösung r = n Punkte" at row 18 of window 1, below the legend.
// - plotabl(order, term, p, style) draws one curve of the term on the canvas of the
//   coordinate system drawn last (grid::grid). The letter k (either case) stands for the
//   family parameter, which is evaluated as the formula variable y = p. Order 0 draws the
//   term, 1 and 2 its first and second derivative (mat1::abl1 / abl2, which evaluate with
//   y = 0). The curve is sampled N = min(hp/8 · 2^r, hp) times across the canvas's x
//   range (hp its width in pixels, r the current resolution), geometrically when the
//   current scale is above 1; state().samples becomes N. Undefined points leave gaps,
//   and neighbours whose values differ by 10^6 or more are not joined. A term that does
//   not compile draws nothing. The keyboard is polled between samples: ESC raises 666
//   at once. It compiles the term, so the previously compiled formula is gone.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "input/mask.hpp"
#include "runtime/array.hpp"
#include "runtime/print.hpp"

namespace analysis::detail {

// Appended to a prompt: a left-aligned term field 49 positions wide taking up to 48
// characters.
inline const std::string kTermField = " = <" + std::string(48, '#');
// A one-column mask of `rows` fields read from its records (UTF-8) in `order`, the first
// `terms` of them term fields: kTermField behind their prompts.
input::Mask term_mask(std::string_view records, int rows, int terms,
                      const std::vector<input::Item>& order);

// The range page (see above).
void range(runtime::NumArray& record, std::string_view title, int& key);

// The drawing page (see above).
bool drawing_page(std::string_view title, const runtime::NumArray& record,
                  const std::function<void()>& legend);
void print_points(double resolution, double points);
// Window 0's canvas selected, its text cursor at the top left.
runtime::Print caption();

// The curve sampler (see above).
void plotabl(int order, std::string_view term, double p, double style);
// Its sampling without the drawing: visit(x, defined, value) for each sample in turn,
// with the same compilation, canvas, sample count, cutflag and keyboard polls.
using SampleVisitor = std::function<void(double x, bool defined, double value)>;
void sample_curve(int order, std::string_view term, double p, const SampleVisitor& visit);

// The drawing page of "Funktionsplotter I" from the folder state, in the page frame with
// its legend or, with the full-screen flag, over the whole screen; no key is read.
void fplot_page();

// Composite terms of "Funktionsplotter I": the term of function n (1-5) to draw. A
// term without the letter f is itself. Otherwise, with i the first and j the last digit
// 1-5 in it and o its first character of "+-*/^(": for o = "(" the stored term i with
// each variable x replaced by "(" term j ")" (fi(fj)), else "(" term i ")" o "(" term j
// ")" (fi + fj and so on). A malformed result is left to the compiler to refuse.
std::string composite_term(int n);
// The term with each variable x (either case) replaced; an x that is part of a word
// such as the function name exp stays.
std::string replace_variable(std::string_view term, std::string_view by);

// Hands a waiting key to iolib::getkey (ESC raises 666 there); nothing when none waits.
void poll_keyboard();

}  // namespace analysis::detail
