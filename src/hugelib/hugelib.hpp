#pragma once
// hugelib: decimal numbers of any length in a packed string form, with arithmetic,
// powers, roots and the elementary functions.
//
// String form (a byte string; multi-byte fields big-endian):
//   byte 1      sign: 0 positive or zero, 1 negative
//   bytes 2-3   f, the number of fractional limbs (16 bits)
//   bytes 4 ... limbs of 3 bytes (0 .. 999999), least significant first: the f fractional
//               limbs, then the integer limbs (at least one)
// Limb i is worth limb * 10^(6 (i - f)). The public functions keep the integer part free
// of leading zero limbs and give zero the sign 0; trailing zero fractional limbs may
// remain. An argument string whose sign byte is not 0 or 1, which is shorter than
// 3 (f + 2) bytes or holds a limb above 999999 raises 200 "Illegal argument".
//
// Results are cut to the fractional limbs set by `decimals` (5 after start-up, 30
// places), rounding half up on the magnitude, decided by the first six cut digits.

#include <string>
#include <string_view>

#include "runtime/array.hpp"

namespace hugelib {

inline constexpr int kNotANumber = 100;          // "String is not a number"
inline constexpr int kIllegalArgument = 200;     // "Illegal argument"
inline constexpr int kNotPositiveInteger = 210;  // "n must be positive integer"
inline constexpr int kIllegalDecimals = 220;     // "Illegal argument for decimals"
inline constexpr int kSqrOfNegative = 230;       // "Squareroot of a negative number"
inline constexpr int kLogOfNonPositive = 240;    // "Zero or negative argument for log$"
inline constexpr int kNegativeToFraction = 260;  // "Negative number to non-integer power"
inline constexpr int kBadTan = 280;              // "Bad value for tan$"

// The module initialiser: the constants (to 126 places) and 30 decimal places.
void initialize();

// --- conversion -------------------------------------------------------------------------
// A decimal text: an optional "-", digits, at most one point ("-.5", "5.", "12"); every
// given digit is kept, the fraction padded with zeros to whole limbs. Anything else
// raises 100.
std::string in_s(std::string_view text);
// All stored digits: the integer part without leading zeros, then "." and six digits per
// fractional limb if there are any.
std::string out_s(std::string_view x);
// A short text: mantissa with up to 6 decimals, "e", decimal exponent ("1.41421e0").
std::string approx_s(std::string_view a);
// Copies limbs 0 .. n into list, which is given indices 0 .. n (limbs beyond the end
// are 0).
void to_list(std::string_view a, int n, runtime::NumArray& list);

// Sets the precision: d places, ceil(d / 6) fractional limbs. d must be a whole number
// from 0 to 393210 (the limb count must fit its 16-bit field), else 220.
void decimals(double d);

// --- arithmetic ---------------------------------------------------------------------------
std::string sum_s(std::string_view a, std::string_view b);
std::string dif_s(std::string_view a, std::string_view b);
// The exact product, cut to the precision; trailing zero fractional limbs removed.
std::string prod_s(std::string_view a, std::string_view b);
// a * n, exact, for a whole number n > 0 (else 210).
std::string prod2_s(std::string_view a, double n);
// a / b with exactly the precision's fractional limbs, rounded. b = 0 raises 3001.
std::string quot_s(std::string_view a, std::string_view b);
// a / n for a whole number n > 0, rounded to the precision.
std::string quot2_s(std::string_view a, double n);
// a modulo b with the sign of b. b = 0 raises 3001.
std::string mod_s(std::string_view a, std::string_view b);
// a^b; a negative a to a non-integer power raises 260.
std::string pwr_s(std::string_view a, std::string_view b);
// a^n for a whole number n > 0.
std::string pwr2_s(std::string_view a, double n);
// The square root to the precision; a < 0 raises 230.
std::string sqr_s(std::string_view a);
// The largest integer <= a.
std::string int_s(std::string_view a);
std::string abs_s(std::string_view a);
std::string neg_s(std::string_view a);
int sign(std::string_view a);
int iszero(std::string_view a);
// Equality and order of the difference at the precision.
int isequal(std::string_view a, std::string_view b);
int isgreater(std::string_view a, std::string_view b);

// --- constants (126 places) -----------------------------------------------------------
std::string zero_s();
std::string one_s();
std::string two_s();
std::string pi_s();
std::string twopi_s();
std::string pi2_s();
std::string pi4_s();

// --- elementary functions, radians, to the precision ------------------------------------
std::string sin_s(std::string_view x);
std::string cos_s(std::string_view x);
// Any failure, a zero cosine among them, raises 280.
std::string tan_s(std::string_view x);
std::string atn_s(std::string_view x);
std::string exp_s(std::string_view x);
// x <= 0 raises 240.
std::string log_s(std::string_view x);

}  // namespace hugelib
