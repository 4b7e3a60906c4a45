#pragma once
// The standard number text, the program's general number-to-text conversion, and the
// decimal rounding every number text is built on.
//
// Rounding. A double is first read as the shortest decimal that converts back to the same
// double (what a user typed in, or what the computation would show with all its digits);
// that decimal is then rounded half away from zero. So 2.675 to two places gives 2.68 and
// 0.125 gives 0.13, as a reader of the decimal text expects, although the double nearest
// to 2.675 lies a little below it. Rounding the exact binary value instead would give 2.67.

#include <string>

namespace runtime {

// value = (negative ? -1 : 1) * 0.d1 d2 d3 ... * 10^exponent. digits has no leading and
// no trailing zeros; it is empty for zero (exponent 0 then).
struct Decimal {
  bool negative = false;
  std::string digits;
  int exponent = 0;
  bool operator==(const Decimal&) const = default;
};

// Pre: x is finite. The shortest decimal that reads back as x; -0 gives zero.
Decimal to_decimal(double x);
// Half away from zero to `significant` digits (<= 0 gives zero).
Decimal round_significant(Decimal d, int significant);
// Half away from zero to `places` digits after the point; a negative count rounds left of
// the point (-2 to hundreds).
Decimal round_places(Decimal d, int places);
// The double nearest to the decimal (saturating to an infinity beyond the range).
double to_double(const Decimal& d);

// x rounded half away from zero to `places` decimals on its shortest decimal, so that the
// noise of binary fractions is absorbed (0.15 / 0.1 = 1.4999999999999998 gives 1.5 to five
// places); a value that is not finite is returned as it is. A zero result is +0, also
// where x was negative.
double round_to(double x, int places);

// The standard number text:
// - 0 gives "0"; a negative number is "-" and the text of its absolute value.
// - A whole number of at most 12 digits is written with all its digits.
// - Any other number is rounded to 6 significant digits; with e digits before the point:
//   0 <= e <= 6 gives the digits with the point after the e-th, trailing zeros removed
//   and the point kept (3.14159, 2.5, .314159, 3.); e < 0 gives "." with -e zeros and the
//   digits while they fit into 6 places after the point (.0025, .00001); any other number
//   is one digit, ".", the other digits and the exponent (1.23457e+14, 1.234e-6, 1.e+20).
// Never a blank. Infinities and NaN, which checked arithmetic never delivers, give
// "inf", "-inf" and "nan".
std::string number_text(double x);

// A number printed as an item of its own: a blank, or the minus sign in its place, the
// standard number text of the absolute value, and one blank (" 5 ", "-5 ").
std::string printed_number(double x);

}  // namespace runtime
