// Module state, the 16-byte form, and the arithmetic of complex numbers.

#include <algorithm>
#include <cmath>
#include <string>

#include "complib/complib.hpp"
#include "complib/parts.hpp"
#include "runtime/error.hpp"
#include "runtime/ieee_string.hpp"

namespace complib {
namespace {

struct State {
  std::string one, zero, i;
};

State& state() {
  static State s;
  return s;
}

}  // namespace

namespace detail {

std::string packed(double re, double im) {
  if (!std::isfinite(re) || !std::isfinite(im)) runtime::raise(runtime::kOverflow);
  return runtime::mkd_s(re) + runtime::mkd_s(im);
}

Parts part(std::string_view z) { return {real(z), imag(z)}; }

}  // namespace detail

using detail::packed;
using detail::part;

void initialize() {
  State& s = state();
  s.one = comp_s(1, 0);
  s.zero = comp_s(0, 0);
  s.i = comp_s(0, 1);
}

std::string comp_s(double re, double im) { return packed(re, im); }

// A part of a string shorter than 16 bytes is shorter than 8 bytes and raises 4020 in cvd.
double real(std::string_view z) { return runtime::cvd(z.substr(0, 8)); }
double imag(std::string_view z) {
  return runtime::cvd(z.substr(std::min<std::size_t>(8, z.size()), 8));
}

const std::string& c_one_s() { return state().one; }
const std::string& c_zero_s() { return state().zero; }
const std::string& c_i_s() { return state().i; }

std::string csum_s(std::string_view z, std::string_view w) {
  const auto [a, b] = part(z);
  const auto [p, q] = part(w);
  return packed(a + p, b + q);
}

std::string cdif_s(std::string_view z, std::string_view w) {
  const auto [a, b] = part(z);
  const auto [p, q] = part(w);
  return packed(a - p, b - q);
}

std::string cprod_s(std::string_view z, std::string_view w) {
  const auto [a, b] = part(z);
  const auto [p, q] = part(w);
  return packed(a * p - b * q, a * q + b * p);
}

std::string cprod2_s(std::string_view z, double x) {
  const auto [a, b] = part(z);
  return packed(a * x, b * x);
}

std::string cquot_s(std::string_view z, std::string_view w) {
  const auto [a, b] = part(z);
  const auto [p, q] = part(w);
  const double n = p * p + q * q;
  if (n == 0) runtime::raise(kDivisionByZero, "Division by 0");
  return packed((a * p + b * q) / n, (b * p - a * q) / n);
}

std::string cquot2_s(std::string_view z, double x) {
  if (x == 0) runtime::raise(kDivisionByZero, "Division by 0");
  const auto [a, b] = part(z);
  return packed(a / x, b / x);
}

std::string conj_s(std::string_view z) {
  const auto [a, b] = part(z);
  return packed(a, -b);
}

std::string cneg_s(std::string_view z) {
  const auto [a, b] = part(z);
  return packed(-a, -b);
}

// hypot rather than sqrt(a^2 + b^2): the squares overflow for parts above 1e154 whose
// modulus is a double like any other.
double cabs(std::string_view z) {
  const auto [a, b] = part(z);
  return std::hypot(a, b);
}

double cang(std::string_view z) {
  const auto [a, b] = part(z);
  if (a == 0 && b == 0) runtime::raise(kCangOfZero, "Cang of 0");
  // + 0.0 turns -0 into +0: atan2(-0, -1) would be -pi, outside (-pi, pi].
  return std::atan2(b + 0.0, a);
}

}  // namespace complib
