#pragma once
// The program's own number and term texts, built on the standard number text
// (runtime/number_text.hpp) and the format images (iolib/format_image.hpp).
//
// Texts are code page 437 byte strings.

#include <span>
#include <string>
#include <string_view>

#include "runtime/array.hpp"

namespace iolib {

// --- numbers ---------------------------------------------------------------------------
// The number text of masks and results, without blanks: a whole number with all its
// digits up to 15 ("-2", "1234567890123"; more digits give 15 "*" after the sign), any
// other number as its standard number text with a "0" before a leading point ("0.5",
// "-0.25", "3.14159").
std::string xstr_s(double x);
// A whole number in groups of three, right-aligned in 19 characters with blanks between
// the groups ("          1 234 567"); beyond that width mantissa and power of ten:
// "  1.000 000 000 000 * 10^20".
std::string xzahl_s(double x);
// x rounded to d = max(n - 1 - max(int(log10 abs(x)), 0), 0) decimals (max(n - 2, 0) for
// x = 0): about n significant digits, never rounded left of the point. 1234.567, 3 gives
// 1235; 12.345, 3 gives 12.3; 0.012345, 3 gives 0.01.
double circa(double x, int n);
// The standard number text of circa(x, n).
std::string circa_s(double x, int n);
// "(x/y)" and "(x/y/z)", each coordinate xstr_s(circa(v, 3)).
std::string punkt_s(double x, double y);
std::string punkt3_s(double x, double y, double z);

// --- fractions --------------------------------------------------------------------------
// The value of a fraction text "p/q" (blanks around p and q allowed) as a decimal text of
// 30 characters whose point stands in column 16: up to 14 significant digits, trailing
// zeros removed, "0" in the units place ("              0.25", "-             0.25",
// "               5."). A "*" in the text, or a value with more digits before the point
// than its 15 places hold (14 for a negative one, whose "-" takes column 1), raises 1000
// with an empty text; q = 0 raises 3001, a part that is not a number 4001.
std::string dez_s(std::string_view fraction);
// p and q rounded to whole numbers and placed as texts in the two halves of the image
// around its first "/": bruch_s(">############### / <###############", 3, 4) puts 3 right-
// aligned before " / " and 4 left-aligned after it. A number too long for its half
// raises 1000 with an empty text.
std::string bruch_s(std::string_view image, double p, double q);

// --- terms -------------------------------------------------------------------------------
// The polynomial with a[k] the coefficient of x^k, highest power first:
// (0.5, -2, 0, 1) gives "x^3 - 2x + 0.5". Coefficients are rounded to 4 decimals; only
// the coefficient +1 is left out (-1 shows as " - 1x^2"); a leading negative term keeps
// its " - "; all zeros give "0".
std::string polynom_s(std::span<const double> a);
// The same for an array with bounds 0 .. n.
std::string polynom_s(const runtime::NumArray& a);
// Prints the text at the text cursor of the current window. A text longer than the room
// left of the window's right margin is broken before its last "+" or "-" that fits; each
// further line starts below, at the cursor's first column.
void putpolynom(std::string_view text);
// a name1 + b name2 + c name3 with zero terms left out and coefficients 1 not written:
// 2, "x", -1, "y", 3, "z" gives "2x - y + 3z"; -1, "a", 0, "b", 1, "c" gives " - a + c".
std::string linkomb_s(double a, std::string_view name1, double b, std::string_view name2, double c,
                      std::string_view name3);
// As putpolynom, breaking before the last of "+-*/^() " that fits.
void putterm(std::string_view text);

// --- arrays ----------------------------------------------------------------------------
// Sorts the elements 1 .. n ascending in place, equal elements keeping their order.
void sort(runtime::NumArray& a);
void sort(std::span<double> a);

}  // namespace iolib
