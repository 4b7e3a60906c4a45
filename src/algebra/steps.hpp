#pragma once
// The worked steps of algebra's result pages, as lines of code page 437 text (see
// iolib/steps_page.hpp). Internal to algebra (and its tests). Each list ends in the
// result as its page shows it.

#include <string>
#include <vector>

#include "runtime/array.hpp"

namespace algebra::detail {

// Whole numbers of up to 38 digits: the products and the shifted decimals of the steps.
__extension__ using Wide = unsigned __int128;
// The decimal digits of v.
std::string wide_text(Wide v);

// The primes of the interval a .. b, count of them, `primes` the first of them (all when
// as many as count): the count, then the primes in right-aligned columns.
std::vector<std::string> prime_steps(double a, double b, const std::vector<double>& primes,
                                     double count);

// One prime power of a factorisation; found_prime for the cofactor that was left when no
// smaller divisor was found.
struct PrimePower {
  double prime;
  int exponent;
  bool found_prime;
};
// The division ladder of n > 1 down to 1, the cofactor named as prime, and the
// factorisation as the page writes it.
std::vector<std::string> factor_steps(double n, const std::vector<PrimePower>& factors);
// "600 = 2^3 * 3 * 5^2.", as behind the number's field.
std::string factorisation_text(double n, const std::vector<PrimePower>& factors);

// Euclid's algorithm on |a| and |b| (not 0, below 2^53) as lines x = q · y + r, the gcd,
// and the lcm as a · b / ggT.
std::vector<std::string> gcd_steps(double a, double b);

// The periodic decimal of the non-periodic part x and the period as a fraction: the
// equations of x shifted by powers of ten, their difference, and the fraction reduced
// by its gcd. The digits are those of the page (the number texts of |x| and the period).
std::vector<std::string> decimal_steps(double x, double period);

// The equation with the coefficients a .. e (entries 1 .. 5, not all 0) solved step by
// step: x factored out, the linear equation rearranged, the p-q formula with its
// discriminant, the substitution z = x^2, or the roots `found` by the solver divided off
// by Horner's scheme down to a quadratic rest; ending in the solution set as the page
// writes it.
std::vector<std::string> quartic_steps(const runtime::NumArray& k, const runtime::NumArray& found);

// The n x (n + 1) system (coefficients, right-hand side last) by Cramer's rule in exact
// fractions of the numbers as typed: D and every D_i (Sarrus for n <= 3, elimination to a
// triangle beyond), x_i = D_i / D, and the solution as the page writes it; for D = 0
// what that means, ending in "keine eindeutige Lösung".
std::vector<std::string> linear_system_steps(const runtime::NumArray& system);

}  // namespace algebra::detail
