// Complex numbers on 16-byte strings: the byte form, the errors, the edge cases of the
// principal branches, and every function against std::complex in long double.

#include "complib/complib.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <complex>
#include <functional>
#include <numbers>
#include <random>
#include <string>

#include "runtime/error.hpp"
#include "support/error_of.hpp"

namespace {

using namespace complib;
using testing_support::error_of;
using Wide = std::complex<long double>;

// Exercises arithmetic on complex numbers that are packed into strings. The tests build operands
// with z, pass them to the library and either compare whole strings, where the result must be
// exact, or unpack the parts with real and imag and allow a tolerance. Failures are caught as
// error numbers by error_of. The fixture initializes the library before each test.
class Complib : public ::testing::Test {
 protected:
  void SetUp() override { complib::initialize(); }
};

// Comparing two such strings compares bits, so 0 and -0 count as different.
std::string z(double re, double im) { return comp_s(re, im); }

TEST_F(Complib, TheStringIsTwoBigEndianDoubles) {
  const std::string s = z(1, -2);
  ASSERT_EQ(s.size(), 16u);
  // The length 16 must be given, because the literal contains zero bytes and would otherwise end
  // at the first of them.
  EXPECT_EQ(s, std::string("\x3F\xF0\0\0\0\0\0\0\xC0\0\0\0\0\0\0\0", 16));
  EXPECT_EQ(real(s), 1);
  EXPECT_EQ(imag(s), -2);
  EXPECT_EQ(c_one_s(), z(1, 0));
  EXPECT_EQ(c_zero_s(), z(0, 0));
  EXPECT_EQ(c_i_s(), z(0, 1));
}

TEST_F(Complib, ErrorsCarryTheirNumbers) {
  // Each operation is wrapped in a function so that it runs inside error_of and not while the
  // table is built.
  const struct {
    const char* what;
    std::function<void()> op;
    int error;
  } cases[] = {
      {"1 / 0", [] { cquot_s(z(1, 0), z(0, 0)); }, kDivisionByZero},
      {"(1+i) / 0 real", [] { cquot2_s(z(1, 1), 0); }, kDivisionByZero},
      {"0^-1", [] { cpwr2_s(z(0, 0), -1); }, kZeroToNegativePower},
      {"0^i", [] { cpwr_s(z(0, 0), z(0, 1)); }, kZeroToComplexPower},
      {"cang 0", [] { cang(z(0, 0)); }, kCangOfZero},
      {"clog 0", [] { clog_s(z(0, 0)); }, kCangOfZero},
      {"real of 7 bytes", [] { real("1234567"); }, runtime::kImproperNumString},
      {"imag of 12 bytes", [] { imag(z(1, 2).substr(0, 12)); }, runtime::kImproperNumString},
      {"exp 1000", [] { cexp_s(z(1000, 0)); }, runtime::kOverflow},
      {"1e308 * 10", [] { cprod2_s(z(1e308, 0), 10); }, runtime::kOverflow},
      {"sin(800i)", [] { csin_s(z(1, 800)); }, runtime::kOverflow},
  };
  for (const auto& c : cases) EXPECT_EQ(error_of(c.op), c.error) << c.what;
  // The divisor is not zero, but 1e-200 squared is 1e-400, below the smallest double, so it is
  // reported like a division by zero.
  EXPECT_EQ(error_of([] { cquot_s(z(1, 0), z(0, 1e-200)); }), kDivisionByZero)
      << "a divisor whose squared modulus underflows to 0";
}

TEST_F(Complib, EdgeCasesOfTheBranches) {
  // (1+i)/(1-i) = (1+i)^2 / 2 = i, with no rounding on the way, so the bytes can be compared.
  EXPECT_EQ(cquot_s(z(1, 1), z(1, -1)), c_i_s());
  EXPECT_EQ(cpwr2_s(z(0, 0), 0), c_one_s());
  EXPECT_EQ(cpwr2_s(z(0, 0), 2), c_zero_s());
  const std::string w = z(1.5, -0.25);
  // An exponent with imaginary part 0 must give the very bytes of the real power, not just a close
  // value.
  EXPECT_EQ(cpwr_s(w, z(2, 0)), cpwr2_s(w, 2));
  // The root of -4 is 2i. Its real part may carry a rounding residue, so it gets an absolute
  // tolerance.
  const std::string r = csqr_s(z(-4, 0));
  EXPECT_NEAR(real(r), 0, 1e-15);
  EXPECT_DOUBLE_EQ(imag(r), 2);
  EXPECT_DOUBLE_EQ(cang(z(-1, 0)), std::numbers::pi);
  // Negating 1 + 0i makes the imaginary part -0, for which a bare atan2 returns -pi; the angle has
  // to be +pi all the same.
  EXPECT_DOUBLE_EQ(cang(cneg_s(c_one_s())), std::numbers::pi)
      << "-1 - 0i lies on the same side of the cut";
  EXPECT_DOUBLE_EQ(cang(z(0, -1)), -std::numbers::pi / 2);
  EXPECT_EQ(real(clog_s(z(-1, 0))), 0);
  EXPECT_DOUBLE_EQ(imag(clog_s(z(-1, 0))), std::numbers::pi);
  EXPECT_EQ(conj_s(z(3, 4)), z(3, -4));
  EXPECT_EQ(cabs(z(3, 4)), 5);
  // Squaring 3e200 would overflow a double, so the modulus cannot be formed as the plain root of
  // the sum of squares.
  EXPECT_DOUBLE_EQ(cabs(z(3e200, 4e200)), 5e200);
  EXPECT_EQ(csin_s(c_zero_s()), c_zero_s());
  // Only the real part is compared, since the sign of a zero imaginary part would matter in a
  // string comparison.
  EXPECT_EQ(real(ccos_s(c_zero_s())), 1);
}

// Relative to the larger of |expected| and 1e-300, with one rounding error per step.
void expect_close(const std::string& got, Wide expected, const char* what,
                  double tolerance = 1e-13) {
  const Wide g(real(got), imag(got));
  // The floor avoids dividing by 0 when the expected value is 0. The error is measured on the
  // number as a whole, so a tiny part beside a large one is hardly tested.
  const long double scale = std::max(std::abs(expected), 1e-300L);
  EXPECT_LE(static_cast<double>(std::abs(g - expected) / scale), tolerance)
      << what << ": got " << real(got) << " + " << imag(got) << "i, expected "
      << static_cast<double>(expected.real()) << " + " << static_cast<double>(expected.imag())
      << "i";
}

TEST_F(Complib, EveryFunctionAgreesWithWideComplexArithmetic) {
  // The fixed seed repeats the same operands in every run. Parts between -6 and 6 keep
  // exponentials and powers far from overflow.
  std::mt19937_64 rng(20);
  std::uniform_real_distribution<double> part(-6, 6);
  for (int i = 0; i < 400; ++i) {
    const double a = part(rng), b = part(rng), p = part(rng), q = part(rng), x = part(rng);
    const std::string zs = z(a, b), ws = z(p, q);
    const Wide zw(a, b), ww(p, q);
    expect_close(csum_s(zs, ws), zw + ww, "csum");
    expect_close(cdif_s(zs, ws), zw - ww, "cdif");
    expect_close(cprod_s(zs, ws), zw * ww, "cprod");
    expect_close(cprod2_s(zs, x), zw * static_cast<long double>(x), "cprod2");
    expect_close(cquot_s(zs, ws), zw / ww, "cquot");
    expect_close(cquot2_s(zs, x), zw / static_cast<long double>(x), "cquot2");
    expect_close(cneg_s(zs), -zw, "cneg");
    expect_close(conj_s(zs), std::conj(zw), "conj");
    EXPECT_NEAR(cabs(zs), static_cast<double>(std::abs(zw)),
                1e-14 * static_cast<double>(std::abs(zw)));
    EXPECT_NEAR(cang(zs), static_cast<double>(std::arg(zw)), 1e-14);
    expect_close(cexp_s(zs), std::exp(zw), "cexp");
    expect_close(clog_s(zs), std::log(zw), "clog");
    expect_close(csqr_s(zs), std::sqrt(zw), "csqr");
    // Powers get ten times the tolerance, because an absolute error in the exponent turns into a
    // relative error of the result.
    expect_close(cpwr2_s(zs, x), std::pow(zw, static_cast<long double>(x)), "cpwr2", 1e-12);
    expect_close(cpwr_s(zs, ws), std::exp(ww * std::log(zw)), "cpwr", 1e-12);
    expect_close(csin_s(zs), std::sin(zw), "csin");
    expect_close(ccos_s(zs), std::cos(zw), "ccos");
  }
}

TEST_F(Complib, SineAndCosineKeepTheirDigitsNearTheRealAxis) {
  // sinh of a small imaginary part: a difference of exponentials would lose it.
  for (double b : {1e-3, 1e-8, -1e-12}) {
    // For b = 1e-8 the two exponentials both lie near 1, and their difference would keep only
    // about half of a double's digits.
    const Wide zw(0.5L, static_cast<long double>(b));
    expect_close(csin_s(z(0.5, b)), std::sin(zw), "csin", 1e-15);
    expect_close(ccos_s(z(0.5, b)), std::cos(zw), "ccos", 1e-15);
    // The imaginary part is checked by its own ratio: for b = -1e-12 it is about -9e-13 beside a
    // real part of 0.48, too small to show in the comparison of the whole number.
    EXPECT_NEAR(imag(csin_s(z(0.5, b))) / static_cast<double>(std::sin(zw).imag()), 1, 1e-14) << b;
  }
}

}  // namespace
