// Powers, roots, exponential, logarithm, sine and cosine of complex numbers.

#include <cmath>
#include <string>

#include "complib/complib.hpp"
#include "complib/parts.hpp"
#include "runtime/arith.hpp"
#include "runtime/error.hpp"

namespace complib {
namespace {

using detail::packed;
using detail::part;

// The hyperbolic functions of the library rather than (e^t - e^-t) / 2: the difference
// loses every digit for small t, and sin(0.001i) would have a sinh off by 1e-13.
double sinh(double t) { return runtime::sinh(t); }
double cosh(double t) { return runtime::cosh(t); }

}  // namespace

std::string cpwr2_s(std::string_view z, double x) {
  const double r = cabs(z);
  if (r == 0) {
    if (x < 0) runtime::raise(kZeroToNegativePower, "0 to negative power");
    return x == 0 ? c_one_s() : c_zero_s();
  }
  const double m = runtime::pow(r, x);
  const double phi = x * cang(z);
  return packed(m * std::cos(phi), m * std::sin(phi));
}

std::string csqr_s(std::string_view z) { return cpwr2_s(z, 0.5); }

std::string cpwr_s(std::string_view z, std::string_view w) {
  const auto [p, q] = part(w);
  if (q == 0) return cpwr2_s(z, p);
  const auto [a, b] = part(z);
  if (a == 0 && b == 0) runtime::raise(kZeroToComplexPower, "0 to complex power");
  return cexp_s(cprod_s(w, clog_s(z)));
}

std::string cexp_s(std::string_view z) {
  const auto [a, b] = part(z);
  const double m = runtime::exp(a);
  return packed(m * std::cos(b), m * std::sin(b));
}

std::string clog_s(std::string_view z) {
  const double phi = cang(z);  // first, so that 0 raises 405
  return packed(std::log(cabs(z)), phi);
}

std::string csin_s(std::string_view z) {
  const auto [a, b] = part(z);
  return packed(std::sin(a) * cosh(b), std::cos(a) * sinh(b));
}

std::string ccos_s(std::string_view z) {
  const auto [a, b] = part(z);
  return packed(std::cos(a) * cosh(b), -(std::sin(a) * sinh(b)));
}

}  // namespace complib
