#pragma once
// Module mat1: the mathematical helpers of the paragraphs. Equation solvers for degree
// up to four, linear systems and the rank (on the exact determinants of exact_matrix.hpp),
// the number helpers (the table of the primes below 10000, the smallest divisor, gcd,
// number bases and fraction arithmetic), the polynomial routines with the numerical
// derivatives, long decimal numbers, the factorial of a huge number, the complex tangent
// and arc tangent, and the mappings of the plane, polar coordinates, the measures of a
// polygon and the plane through three points.
//
// Numbers are doubles. Solution lists are numeric vectors indexed from 1 that a solver
// resizes to the number of solutions it returns (possibly 0).

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "runtime/array.hpp"

namespace mat1 {

// mat1's own errors; an overflow is runtime::kOverflow (1000).
inline constexpr int kDefLuecke = 777;  // "Def-Lücke": the term is undefined near the point
inline constexpr int kKnick = 778;      // "Knick": the slope jumps

// Fresh module state: prints "RECHNIKA .." on the plain screen, builds the prime table
// from the stored sieve and ends the line with ".".
void initialize();

// --- equation solvers ----------------------------------------------------------------
// All real solutions of a·x^4 + b·x^3 + c·x^2 + d·x + e = 0, the coefficients a..e in
// this order (five of them). Pre: not all are 0. x = 0 is listed once, last, however
// often x divides the polynomial; a double root may stand once or twice.
void gleichung(std::span<const double> coefficients, runtime::NumArray& solutions);
void gleichung(const runtime::NumArray& coefficients, runtime::NumArray& solutions);
// Ferrari's method. Pre: a != 0 and (b != 0 or d != 0). Every root is polished by
// newton and kept only if probe gives 0.
void grad4(double a, double b, double c, double d, double e, runtime::NumArray& solutions);
// a·x^4 + c·x^2 + e = 0: for every root z > 0 of a·z^2 + c·z + e, sqrt(z) then -sqrt(z).
void biquadratisch(double a, double c, double e, runtime::NumArray& solutions);
// x^3 + p·x^2 + q·x + r = 0 by Cardano's formulas, each root polished by newton:
// one root, two (the second double; equal for a triple root) or three.
void kubisch(double p, double q, double r, runtime::NumArray& solutions);
// a·x^2 + b·x + c = 0: none, one (double root) or two, the smaller-numerator one first.
void quadratisch(double a, double b, double c, runtime::NumArray& solutions);
// a·x + b = 0: none for a = 0.
void linear(double a, double b, runtime::NumArray& solutions);
// Newton's method on the quartic from x0, rounded to 8 decimals. It stops where the
// derivative is below 0.5 in magnitude, after a step shorter than 1e-7, or after
// kNewtonSteps steps, and then returns the point it has reached (rounded too): a start
// that does not converge gives a point that probe rejects.
inline constexpr int kNewtonSteps = 100;
double newton(double a, double b, double c, double d, double e, double x0);
// The quartic's value at x by Horner's scheme, rounded to 2 decimals.
double probe(double a, double b, double c, double d, double e, double x);

// The n x (n + 1) system m (coefficients, right-hand side in the last column), solved
// exactly on the numbers as typed (exact_solve of exact_matrix.hpp): when the determinant
// is not 0, x becomes the vector 1 .. n of the solution, each x_j = D_j / D rounded once;
// otherwise flag is set to 1 and x stays as it was. flag is never set to 0 here. A
// solution beyond the doubles' range raises 1000.
void lgs(const runtime::NumArray& m, runtime::NumArray& x, int& flag);
// The rank of a square matrix (exact_rank of exact_matrix.hpp).
int rang(runtime::NumArray m);
// The angle in degrees (0 .. 180); |x| > 1 raises 3005.
double arccos(double x);
// The arccos of a cosine worked out from two vectors, u·v / (|u|·|v|): a cosine that
// rounding has pushed at most kAngleSlack units in the last place beyond 1 or -1 (two
// parallel or anti-parallel vectors) counts as 1 or -1, the angle 0 or 180; one further
// out raises 3005 as arccos does.
inline constexpr double kAngleSlack = 8;
double arccos_of_cosine(double cosine);
// The angle between u and v in degrees (0 .. 180): arccos_of_cosine of u·v / (|u|·|v|),
// the sums worked out in long double. Pre: neither vector is (0, 0, 0).
double winkel(const std::array<double, 3>& u, const std::array<double, 3>& v);
// The real cube root.
double kubiw(double x);

// --- number helpers -----------------------------------------------------------------
// The 1229 primes below 10000 in ascending order, entries 1 .. 1229.
const runtime::NumArray& prime_table();
// The smallest divisor of n that trial division by the table primes, and then by the
// odd numbers from 9977 up to sqrt(n), would find: for a whole n >= 4 the smallest prime
// factor when n is composite and 1 when it is prime; teiler(2) = 2, teiler(0) = 2,
// teiler(1) = teiler(3) = 1. A negative n gives 2 when even, else 1; a number that is not
// whole gives 1. A waiting key is read on the long way (ESC raises 666).
double teiler(double n);
// The greatest common divisor of |a| and |b|; ggt(a, 0) = |a|, ggt(0, 0) = 1.
double ggt(double a, double b);
// The value of a digit text in the base; each character counts with its position in
// "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ" less one (-1 outside it; no validation).
double dezimal(std::string_view digits, double base);
// The digits of the whole number n >= 0 in the base (2 .. 36): "0" for 0. A base below 2
// gives an empty text.
std::string p_adisch_s(double n, double base);
// The fraction texts u and v (laid out by the fraction image) combined by the operator
// of the key code op (43 +, 45 -, 42 *, 47 /, 94 ^ with the whole exponent u^(p2), any
// other code 0/0), reduced, and laid out by the image. Raises 1000 (empty text) when the
// result does not fit.
std::string bruchari_s(std::string_view image, std::string_view u, std::string_view v, int op);

// --- polynomials and derivatives --------------------------------------------------------
// Polynomials are vectors with bounds 0 .. n, entry k the coefficient of x^k; the degree
// is the upper bound.
// r = p * q, bounds 0 .. m + n.
void polynomprodukt(const runtime::NumArray& p, const runtime::NumArray& q, runtime::NumArray& r);
// Long division p / q: quotient s and remainder t, both with bounds 0 .. m (the remainder
// in entries 0 .. n - 1, the quotient in 0 .. m - n, the rest 0). A coefficient that
// cancels to less than 1e-7 of what was subtracted from it becomes exactly 0. A divisor
// of higher degree gives the quotient 0 and the remainder p. Pre: q(n) != 0.
void polynomdivision(const runtime::NumArray& p, const runtime::NumArray& q, runtime::NumArray& s,
                     runtime::NumArray& t);
// The first derivative of the compiled term (trees) at x, with y = z = 0, from the values
// at x - 0.001, x and x + 0.001: the central difference quotient where the slope keeps
// its sign, 0 where it changes sign (an extremum). An undefined value raises kDefLuecke;
// a change of sign with a step above 1e10 raises kKnick.
double abl1(double x);
// The second derivative: abl1 at x - 0.001, x and x + 0.001 in the same way; errors of
// abl1 pass through.
double abl2(double x);
// The direction (a, b, c) as the smallest whole-number triple: thousandths rounded half
// up, a lone non-zero component as its sign, divided by the gcd, the first non-zero
// component positive. A triple that rounds to 0 stays (0, 0, 0).
void normiere(double& a, double& b, double& c);
// The standard number texts of a, b and c right-aligned to the width w of the longest,
// and w blanks.
struct Formatted {
  std::string blank;
  std::string sa, sb, sc;
};
Formatted formatiere(double a, double b, double c);
// w becomes the first of 1, 2, 5, 10, 20, 50, 100, 200, 500, 1000 above it; 1000 when none is.
void bereich(double& w);

// --- long numbers ---------------------------------------------------------------------
// A long number text (digits, an optional leading "-" and at most one ".") for a display
// field: leading zeros dropped, "0" before a leading point, trailing zeros after the
// point dropped (the point stays), and the digits grouped in threes from the point in
// both directions: "1234567.891234" gives "1 234 567.891 234", "-0.12345" "-0.123 45".
// A text of more than 48 characters keeps its first 48, rounded half up at the first
// digit left out; one without a point, or with its point in place 48 or later, is shown
// as one digit, the point and 37 decimals, rounded, and " ∙10^" (the dot operator of code
// page 437) with the power of ten: "9.332 621 ... ∙10^157" for 100!. A power of five or
// more digits shows "****".
std::string long_s(std::string_view t);
// The entry of a long number into the field of the prompt at (row, column), shown by
// long_s in class "i" and left in class "n"; Num Lock and Caps Lock are switched off.
// The first digit or "." typed replaces the text; digits are appended up to the field
// length, one point at most; Backspace removes the last character and Del sets "0".
// Ends on ENTER, F2, up, down, Ctrl X, Ctrl Y and the characters "*+-/^!aceflpstvwx",
// and returns that key. Zeros alone after the point are cut with the point, and an empty
// text becomes "0". Other keys are ignored; ESC raises 666.
int getlong(int row, int column, std::string_view prompt, std::string& text);
// n! of a whole huge number 0 <= n <= 500, exactly. n > 500 raises 1000 with an empty
// text; a negative n, or one that is not whole, raises 210 "n must be positive
// integer". A waiting key is read after each factor (ESC raises 666).
std::string fak_s(std::string_view n);

// --- complex tangent (complex numbers as complib strings) --------------------------------
// sin z / cos z; a zero cosine raises complib's 401.
std::string ctan_s(std::string_view z);
// ln((1 + iz) / (1 - iz)) / 2i; z = -i raises 401 and z = i 405.
std::string catn_s(std::string_view z);

// --- plane mappings and polygons ----------------------------------------------------
// Angles are in degrees. Each mapping returns the image of the point (x, y).
struct Point {
  double x;
  double y;
};
// (x + dx, y + dy).
Point verschiebung(double x, double y, double dx, double dy);
// The reflection in the line y = m·x + b. Pre: m finite (a vertical line has no slope;
// a very large m stands in for it).
Point g_spiegelung(double x, double y, double m, double b);
// The reflection in the point (cx, cy): (2cx - x, 2cy - y).
Point p_spieglung(double x, double y, double cx, double cy);
// The rotation about (cx, cy) by alpha degrees, counter-clockwise.
Point drehung(double x, double y, double cx, double cy, double alpha);
// The dilation from (cx, cy) by the factor k.
Point streckung(double x, double y, double cx, double cy, double k);
// The shear along the line y = m·x + b by the angle alpha: the point moves parallel to
// the line by tan(alpha) times its distance from it. A computation that does not stay
// finite leaves the point where it is; this routine never raises.
Point scherung(double x, double y, double m, double b, double alpha);

struct PolarPoint {
  double r;
  double phi;  // degrees, 0 <= phi < 360; 0 for the origin
};
PolarPoint polar(double x, double y);

struct PolygonMeasures {
  double u;   // the perimeter, the closing side included
  double f;   // twice the signed area: positive when the vertices run counter-clockwise
  double sx;  // the mean of the vertices (not the centroid of the area)
  double sy;
};
// Pre: an n x 2 array of vertices in order, n >= 1 (column 1 x, column 2 y).
PolygonMeasures n_eck(const runtime::NumArray& polygon);

struct PlaneEquation {
  std::array<double, 3> u;  // P2 - P1 and P3 - P1, each through normiere
  std::array<double, 3> v;
  std::array<double, 3> n;  // u x v through normiere; (0, 0, 0) for collinear points
  double d;                 // P1 · n, so that the plane is n · x = d
};
// Pre: a 3 x 3 array, one point per row.
PlaneEquation ebenengleichung(const runtime::NumArray& points);

}  // namespace mat1
