#pragma once
// What the paragraphs of stochastik compute, apart from the screen.

#include <vector>

#include "runtime/array.hpp"

namespace stochastik::detail {

// --- measured values ---------------------------------------------------------------------
struct Measures {
  int n = 0;
  double maximum = 0, minimum = 0, mean = 0, median = 0, variance = 0, deviation = 0;
};
// The values in the order typed; pre: at least one. The variance is divided by n; it is
// summed over the squared distances from the mean, so that it is never negative (equal
// values give exactly 0).
Measures measures(std::vector<double> values);

// The number of values in class k of the histogram, [c, c + width) with c = from +
// k·width (a value on a border falls into the class that begins there).
int class_count(const std::vector<double>& values, double from, double width, long long k);

// --- combinatorics -------------------------------------------------------------------------
// Each raises 1000 when the count overflows. Pre: n, k > 0 whole.
double ordered_without_repetition(double n, double k);  // n! / (n-k)!, pre: k <= n
double ordered_with_repetition(double n, double k);     // n^k
double binomial_coefficient(double n, double k);        // n über k, pre: k <= n; exact below 2^53
double unordered_with_repetition(double n, double k);   // n+k-1 über k
double permutations(double k);                          // k!

// --- distributions -------------------------------------------------------------------------
struct Distribution {
  runtime::NumArray p;  // 0 .. n
  int mode = 0;         // the index the chart is scaled by
};
// b(k; n; p) for k = 0 .. n by the running product C(n, k)·p^k; the mode the first
// largest entry. Where (1 - p)^n or the product would leave the range of the doubles
// (n beyond about a thousand), from the mode outwards instead, and entries too small for
// a double are 0. Pre: 0 < p < 1.
Distribution binomial(int n, double p);
// h(k, n, m, r) on the part of the support within three standard deviations of the
// mean, entries outside 0. Pre: 0 < n < m, 0 < r < m.
Distribution hypergeometric(int n, int m, int r);

// --- regression ----------------------------------------------------------------------------
// The types of curve: 1 linear, 2..9 polynomial of that degree (at most n - 1),
// 10 geometric y = a·x^b, 11 exponential y = a·b^x, 12 logarithmic y = a + b·ln x.
struct Fit {
  int type = 0;
  // Linear and polynomial: the coefficients of x^0 .. x^d. Types 10-12: the intercept a
  // and slope b of the straight line fitted to the transformed data.
  std::vector<double> c;
  double r2 = 1;      // coefficient of determination (of the transformed data)
  double spread = 0;  // the residuals' standard deviation
};
// The fit of type 1..12 to the points (x + dx, y + dy). A logarithm of a number <= 0, a
// division by zero or a singular system of normal equations (777 "Keine eind. Lösung")
// raises.
Fit fit(int type, const runtime::NumArray& pairs, double dx, double dy);
// The fitted curve at x; false where it cannot be computed.
bool curve_value(const Fit& f, double x, double& y);

}  // namespace stochastik::detail
