/*
 * Holds evaluated terms to fixed results: values rounded to ten decimal places, and failures that
 * leave the result variable unwritten. Two tables run term by term through eval_term, while the
 * later tests compile once and evaluate at several points, or call single operations directly to
 * see values before rounding. A compiled term stays in the module after the call, so eval answers
 * for whatever was compiled last and the order of calls within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string_view>

#include "trees/operations.hpp"
#include "trees_fixture.hpp"

namespace trees_test {
namespace {

// One table row: a term, the arguments for x, y and z, and the expected result. Rows for undefined
// points carry 0 in r, which their test does not read.
struct ValueCase {
  std::string_view term;
  double x, y, z;
  double r;
};

// Several rows pin grouping as well as arithmetic: 2^3^2 is (2^3)^2 = 64, not 2^9 = 512, and -x^2
// at 3 is -(3^2) = -9.
TEST_F(TreesTest, ValuesRoundedToTenPlaces) {
  const ValueCase cases[] = {
      {"-x^2", 3, 0, 0, -9},
      {"-x*2", 3, 0, 0, -6},
      {"2^3^2", 0, 0, 0, 64},
      {"x*-2", 3, 0, 0, -6},
      {"1/3", 0, 0, 0, 0.3333333333},
      {"2/3", 0, 0, 0, 0.6666666667},
      {"-2/3", 0, 0, 0, -0.6666666667},
      {"x^2", 1e6, 0, 0, 1e12},
      {"pi", 0, 0, 0, 3.1415926536},
      {"3*x^2-sin(2*x)+pi", 1, 0, 0, 5.2322952268},
      {"SIN(X)", 1, 0, 0, 0.8414709848},
      {"sin (x)", 1, 0, 0, 0.8414709848},
      {"tan(x)", 1.5, 0, 0, 14.1014199472},
      {"asin(x)", 1, 0, 0, 1.5707963268},
      {"asin(x)", -1, 0, 0, -1.5707963268},
      {"asin(x)", 0.5, 0, 0, 0.5235987756},
      {"exp(x)", 1, 0, 0, 2.7182818285},
      {"log(x)", 10, 0, 0, 2.302585093},
      {"sqr(abs(x))*exp(-x)", -4, 0, 0, 109.1963000663},
      {"atn(x)", 1, 0, 0, 0.7853981634},
      {"cot(x)+sec(x)+csc(x)", 1, 0, 0, 3.6813034394},
      {"+x", 5, 0, 0, 5},
      {"-sin(x)^2", 1, 0, 0, -0.7080734183},
      {"-x^2^2", 3, 0, 0, -81},
      {"x-y-z", 1, 2, 3, -4},
      {"x/y/z", 8, 2, 2, 2},
      {"z", 99, 99, 7, 7},
      {"0^0", 0, 0, 0, 1},
      {"(-2)^3", 0, 0, 0, -8},
      {"1e-300*1e-300", 0, 0, 0, 0},
      {"exp(-1000)", 0, 0, 0, 0},
      {"x^2", 123456.789, 0, 0, 15241578750.190521},
  };
  for (const ValueCase& c : cases) {
    const Evaluated e = eval_term(c.term, c.x, c.y, c.z);
    EXPECT_EQ(e.ok, 1) << c.term;
    // The comparison is exact, without a tolerance: the rounded result must be the very double
    // that the literal in the table denotes.
    EXPECT_EQ(e.r, c.r) << c.term << " at " << c.x;
  }
}

// Where the term is undefined, ok = 0 and r keeps what it held.
TEST_F(TreesTest, UndefinedPointsLeaveTheResultAlone) {
  // clang-format off
  const ValueCase cases[] = {
      {"1/x", 0, 0, 0, 0},
      {"1/x", -0.0, 0, 0, 0},
      {"0/x", 0, 0, 0, 0},
      {"log(x)", 0, 0, 0, 0},
      {"log(x)", -1, 0, 0, 0},
      {"sqr(x)", -1, 0, 0, 0},
      {"asin(x)", 2, 0, 0, 0},
      {"asin(x)", -1.0000001, 0, 0, 0},
      {"tan(x)", 1.5707963268, 0, 0, 0},
      {"cot(x)", 0, 0, 0, 0},
      {"csc(x)", 0, 0, 0, 0},
      {"sec(x)", 1.5707963268, 0, 0, 0},
      {"x^(1/3)", -8, 0, 0, 0},
      {"x^(-1)", 0, 0, 0, 0},
      {"exp(x)", 1000, 0, 0, 0},
      {"x*x*x", 1e200, 0, 0, 0},
      {"x+x", 1.7e308, 0, 0, 0},
      {"x-x", std::numeric_limits<double>::infinity(), 0, 0, 0},
      {"0*x", std::numeric_limits<double>::quiet_NaN(), 0, 0, 0},
      {"x^0", std::numeric_limits<double>::infinity(), 0, 0, 0},
      {"atn(x)", std::numeric_limits<double>::infinity(), 0, 0, 0},
      // An infinity in between fails, also where the rest of the term would make it
      // finite again.
      {"1/(1/x)", 0, 0, 0, 0},
      {"1/(1/x+1)", 0, 0, 0, 0},
      {"exp(-(x*x))", 1e200, 0, 0, 0},
      {"atn(x*x)", 1e200, 0, 0, 0},
      {"(x*x)^0", 1e200, 0, 0, 0},
      {"0^(x*x)", 1e200, 0, 0, 0},
      {"2/(x*x)*0", 1e200, 0, 0, 0},
      {"exp(-x)", std::numeric_limits<double>::infinity(), 0, 0, 0},
      {"2^x", -std::numeric_limits<double>::infinity(), 0, 0, 0},
      {"x/y", 1, std::numeric_limits<double>::infinity(), 0, 0},
      {"atn(tan(x))", 1.5707963268, 0, 0, 0},
      {"0*(1/x)", 0, 0, 0, 0},
      {"exp(1/x)", -0.0, 0, 0, 0},
      {"1/0", 0, 0, 0, 0},       // constant subterms that fail are not folded away
      {"0*log(0)", 0, 0, 0, 0},
      {"abs(1/0)*0", 0, 0, 0, 0},
  };
  // clang-format on
  for (const ValueCase& c : cases) {
    const Evaluated e = eval_term(c.term, c.x, c.y, c.z);
    EXPECT_EQ(e.ok, 0) << c.term << " at " << c.x;
    // Comparing with the marker, not with c.r, shows that a failed evaluation wrote nothing, not
    // even a zero.
    EXPECT_EQ(e.r, kUntouched) << c.term;
  }
}

TEST_F(TreesTest, TangentNearItsPole) {
  ASSERT_EQ(compile("tan(x)").ok, 1);
  EXPECT_EQ(eval(1.5707963268).ok, 0);  // |tan| about 2e11
  EXPECT_EQ(eval(1.57079).ok, 1);       // about 1.6e5
  // The bound sits at 1e10: just inside and just outside it.
  const double inside = std::atan(1 / 0.99e10);
  // Since tan(pi/2 - d) = 1/tan(d), stepping back from the pole by atan(1/T) gives a tangent of T.
  // Doubles near pi/2 are about 2e-16 apart against a d of about 1e-10, so the one percent margin
  // on each side of the bound is far larger than the argument's rounding error.
  const double outside = std::atan(1 / 1.01e10);
  EXPECT_EQ(eval(M_PI_2 - inside).ok, 1);
  EXPECT_EQ(eval(M_PI_2 - outside).ok, 0);
  // Large results of other functions pass.
  EXPECT_EQ(eval_term("x^2", 1e6).ok, 1);
  // 1e12 is a hundred times the tangent's bound, yet a quotient may reach it.
  EXPECT_EQ(eval_term("1/x", 1e-12).r, 1e12);
}

TEST_F(TreesTest, ExpOfSmallArgumentsIsOnePlusTheArgument) {
  // e^(1e-9) = 1 + 1e-9 + 5e-19: the last term is below the double's resolution at 1,
  // so 1 + a and the library's exp may differ in the last bit; before rounding the term
  // is exactly 1 + a. The rounding then hides both.
  const double a = 1e-9;
  EXPECT_EQ(trees::detail::op_exp(a), 1 + a);
  EXPECT_EQ(trees::detail::op_exp(-a), 1 - a);
  // Here the square term a^2/2 is 5e-15, well above the resolution at 1, so the short form 1 + a
  // would already be wrong.
  EXPECT_EQ(trees::detail::op_exp(1e-7), std::exp(1e-7));
  EXPECT_EQ(eval_term("exp(x)", a).r, 1.000000001);
  // 4e-11 is under half a unit of the tenth place and rounds away; 6e-11 is over half and rounds
  // up to a whole unit.
  EXPECT_EQ(eval_term("exp(x)", 4e-11).r, 1);
  EXPECT_EQ(eval_term("exp(x)", 6e-11).r, 1.0000000001);
}

TEST_F(TreesTest, ArcSineAtPlusMinusOne) {
  // The expected value is half of the module's 13-place pi, which differs from the library's
  // asin(1) in the last bits; an exact comparison tells them apart.
  EXPECT_EQ(trees::detail::op_asin(1), 3.1415926535898 / 2);
  EXPECT_EQ(trees::detail::op_asin(-1), -3.1415926535898 / 2);
  EXPECT_EQ(eval_term("asin(x)", 1).ok, 1);
  // The neighbouring doubles on either side of 1 show that the domain ends exactly there, with no
  // slack.
  EXPECT_EQ(eval_term("asin(x)", std::nextafter(1.0, 0.0)).ok, 1);
  EXPECT_EQ(eval_term("asin(x)", std::nextafter(1.0, 2.0)).ok, 0);
}

TEST_F(TreesTest, UnusedArgumentsAreIgnored) {
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const Evaluated only_x = eval_term("x+1", 1, nan, nan);
  EXPECT_EQ(only_x.ok, 1);
  EXPECT_EQ(only_x.r, 2);
  const Evaluated only_z = eval_term("z*2", nan, nan, 4);
  EXPECT_EQ(only_z.ok, 1);
  EXPECT_EQ(only_z.r, 8);
  // Three different arguments show that y takes the second one.
  EXPECT_EQ(eval_term("y", 1, 2, 3).r, 2);
}

TEST_F(TreesTest, NoTermAfterAFailedFormula) {
  EXPECT_EQ(eval(1).ok, 0);  // before any formula
  ASSERT_EQ(eval_term("2*x", 3).r, 6);
  EXPECT_EQ(compile("7+").ok, 0);
  // A result of 6 here would mean that 2*x had survived the rejected term.
  const Evaluated after = eval(3);
  EXPECT_EQ(after.ok, 0);
  EXPECT_EQ(after.r, kUntouched);
  EXPECT_EQ(eval_term("x+100", 1).r, 101);
}

TEST_F(TreesTest, ANewFormulaReplacesTheOld) {
  // The long term comes first so that items left over from it would show up in the shorter ones
  // that follow.
  ASSERT_EQ(eval_term("1+2+3+4+5+x", 0).r, 15);
  EXPECT_EQ(eval_term("x-1", 0).r, -1);
  EXPECT_EQ(eval_term("x", 0.25).r, 0.25);
}

}  // namespace
}  // namespace trees_test
