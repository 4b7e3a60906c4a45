// Huge numbers: the string form, conversions, the arithmetic's edge cases, errors and the
// suspension of the argument checks.

#include "hugelib/hugelib.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "runtime/error.hpp"

namespace hugelib {
namespace {

// The expected strings assume 30 places unless a test calls decimals() itself. Quotients,
// SquareRoots and Decimals change that precision and leave it changed, so the initialize() before
// each test is what gives the next one in the same process its usual precision.
class Huge : public ::testing::Test {
 protected:
  void SetUp() override { initialize(); }
};

// N and txt use the library's own conversions, so a fault in in_s or out_s shows up in the
// arithmetic tests as well. StringFormLayout checks in_s against literal bytes, independently of
// out_s.
std::string N(const char* text) { return in_s(text); }
std::string txt(const std::string& x) { return out_s(x); }

// The number and text of the error f raises, or 0 and "" for none.
template <typename F>
std::pair<int, std::string> error_of(F f) {
  // Only runtime::Error is turned into a pair. An exception of another type leaves error_of and
  // fails the test. The result of f is dropped.
  try {
    f();
  } catch (const runtime::Error& e) {
    return {e.number(), e.text()};
  }
  return {0, ""};
}

// Takes integers because the forms contain zero bytes, at which a string built from a C literal
// would end.
std::string bytes(std::initializer_list<int> b) {
  std::string s;
  for (int v : b) s.push_back(static_cast<char>(v));
  return s;
}

TEST_F(Huge, StringFormLayout) {
  // -1234567.5: sign 1, one fractional limb, then 500000, 234567, 1, three bytes each.
  EXPECT_EQ(N("-1234567.5"), bytes({1, 0, 1, 0x07, 0xA1, 0x20, 0x03, 0x94, 0x47, 0, 0, 1}));
  // Zero still has one integer limb: three head bytes, then 0, 0, 0. The sign byte is 0.
  EXPECT_EQ(N("0"), bytes({0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(zero_s(), N("0"));
  EXPECT_EQ(two_s(), N("2"));
}

TEST_F(Huge, InAndOut) {
  const struct {
    const char* in;
    const char* out;
  } cases[] = {
      {"-.5", "-0.500000"},
      {"5.", "5"},
      {"0", "0"},
      {"-0", "0"},
      {"-0.000", "0.000000"},
      {"007", "7"},
      {"1000000", "1000000"},
      {"123456789012345678901234567890", "123456789012345678901234567890"},
      {".000001", "0.000001"},
      {"3.1415926", "3.141592600000"},
      {"-12.000000", "-12.000000"},
  };
  // Fractions print in whole limbs of six digits, so the seven digits of 3.1415926 come out as
  // twelve. A zero loses its minus sign but keeps its fractional limb: -0.000 gives 0.000000.
  for (const auto& c : cases) EXPECT_EQ(txt(N(c.in)), c.out) << c.in;
  EXPECT_EQ(sign(N("-0")), 0);
}

// A digit is needed on at least one side of the point: "-.5" and "5." are numbers in InAndOut,
// while "." and "-." are refused here.
TEST_F(Huge, InRejectsNonNumbers) {
  for (const char* text :
       {"", ".", "-", "-.", "1e5", "+5", "1.2.3", " 1", "1 ", "--1", "1,5", "0x10", "5-"}) {
    EXPECT_EQ(error_of([&] { in_s(text); }),
              std::make_pair(100, std::string("String is not a number")))
        << '"' << text << '"';
  }
}

TEST_F(Huge, IllegalStringForms) {
  // clang-format off
  const std::string bad[] = {
      "",                                    // no head
      bytes({0, 0, 0}),                      // no integer limb
      bytes({2, 0, 0, 0, 0, 1}),             // sign byte 2
      bytes({0, 0, 1, 0, 0, 1}),             // one fractional limb, no integer limb
      bytes({0, 0, 0, 0x0F, 0x42, 0x40}),    // limb 1000000
  };
  // clang-format on
  for (const std::string& s : bad) {
    EXPECT_EQ(error_of([&] { out_s(s); }).first, 200);
    EXPECT_EQ(error_of([&] { sum_s(s, one_s()); }).first, 200);
    EXPECT_EQ(error_of([&] { sin_s(s); }).first, 200);
    EXPECT_EQ(error_of([&] { sign(s); }).first, 200);
  }
  // The counterpart to the refused forms: one integer limb of value 1 passes, so the check does
  // not simply refuse hand-made strings.
  EXPECT_EQ(error_of([] { out_s(bytes({0, 0, 0, 0, 0, 1})); }).first, 0);
}

TEST_F(Huge, SumKeepsPlacesAndZeroIsPositive) {
  EXPECT_EQ(txt(sum_s(N("1.5"), N("2"))), "3.500000");
  EXPECT_EQ(txt(dif_s(N("1"), N("0.000001"))), "0.999999");
  // The carry leaves the fractional limb, runs through the integer limb 999999 and adds a new limb
  // on top.
  EXPECT_EQ(txt(sum_s(N("999999.999999"), N("0.000001"))), "1000000.000000");
  const std::string x = N("123456789012345678");
  // Three limbs cancel completely. The zero limbs on top must go, or the bytes would differ from
  // zero_s() even though the value is 0.
  const std::string z = sum_s(x, neg_s(x));
  EXPECT_EQ(txt(z), "0");
  EXPECT_EQ(z, zero_s());
  EXPECT_EQ(txt(dif_s(N("-2.5"), N("-2.5"))), "0.000000");
  EXPECT_EQ(sign(dif_s(N("-2.5"), N("-2.5"))), 0);
  // 36 places cut to 30: half up on the magnitude, decided by the first six cut digits.
  EXPECT_EQ(txt(sum_s(N("0.000000000000000000000000000001500000"), N("0"))),
            "0.000000000000000000000000000002");
  EXPECT_EQ(txt(sum_s(N("-0.000000000000000000000000000001499999999999"), N("0"))),
            "-0.000000000000000000000000000001");
}

TEST_F(Huge, Products) {
  // The exact product has two fractional limbs, 250000 and 000000. The zero limb at the bottom is
  // dropped, which leaves six places.
  EXPECT_EQ(txt(prod_s(N("0.5"), N("0.5"))), "0.250000");
  EXPECT_EQ(txt(prod_s(N("-3"), N("0.000002"))), "-0.000006");
  EXPECT_EQ(txt(prod_s(N("-3"), N("0"))), "0");
  // 999999.5 * 4 is 3999998 exactly, so the only fractional limb becomes zero and disappears
  // together with the point.
  EXPECT_EQ(txt(prod2_s(N("999999.5"), 4)), "3999998");
  EXPECT_EQ(txt(prod2_s(N("-7"), 1e15)), "-7000000000000000");
  EXPECT_EQ(txt(prod2_s(N("3"), 1e30)), "3000000000000000059653874515968");  // 3 * 1e30 as a double
  // NaN compares false with everything, so a test such as n < 1 alone would let it through.
  for (double n : {0.0, -1.0, 1.5, double{NAN}, double{INFINITY}}) {
    EXPECT_EQ(error_of([&] { prod2_s(one_s(), n); }),
              std::make_pair(210, std::string("n must be positive integer")));
    EXPECT_EQ(error_of([&] { quot2_s(one_s(), n); }).first, 210);
    EXPECT_EQ(error_of([&] { pwr2_s(one_s(), n); }).first, 210);
  }
}

TEST_F(Huge, Quotients) {
  EXPECT_EQ(txt(quot_s(N("1"), N("3"))), "0." + std::string(30, '3'));
  EXPECT_EQ(txt(quot_s(N("2"), N("3"))), "0." + std::string(29, '6') + "7");
  EXPECT_EQ(txt(quot_s(N("-2"), N("3"))), "-0." + std::string(29, '6') + "7");
  // Unlike a product, a quotient keeps its zero limbs down to the precision, even for a zero
  // dividend. The negative divisor leaves no minus sign on the zero.
  EXPECT_EQ(txt(quot_s(N("0"), N("-3"))), "0.000000000000000000000000000000");
  EXPECT_EQ(txt(quot_s(N("10"), N("0.25"))), "40.000000000000000000000000000000");
  EXPECT_EQ(txt(quot2_s(N("1"), 3)), "0." + std::string(30, '3'));
  EXPECT_EQ(txt(quot2_s(N("-5"), 2)), "-2.500000000000000000000000000000");
  // The dividend is first cut to the precision: 0.(29 zeros)15 rounds to ...2, then / 2.
  EXPECT_EQ(txt(quot2_s(N("0.0000000000000000000000000000015"), 2)),
            "0.000000000000000000000000000001");
  EXPECT_EQ(txt(quot2_s(N("7"), 1e20)), "0.000000000000000000070000000000");
  // Holds for the rest of this test. With no places, 3.5 rounds half up to 4, and -1/3 rounds to a
  // zero without a sign.
  decimals(0);
  EXPECT_EQ(txt(quot_s(N("7"), N("2"))), "4");
  EXPECT_EQ(txt(quot_s(N("-1"), N("3"))), "0");
  EXPECT_EQ(error_of([] { quot_s(one_s(), zero_s()); }),
            std::make_pair(3001, std::string("Division by zero.")));
  // A zero divisor is recognised by value: 0.000 has a fractional limb, so its bytes differ from
  // zero_s().
  EXPECT_EQ(error_of([] { quot_s(one_s(), N("0.000")); }).first, 3001);
}

// The results equal a - b * floor(a / b). For -7 and 3 the floor is -3, giving -7 + 9 = 2; for 7
// and -3 it is also -3, giving 7 - 9 = -2; for -0.5 and 0.3 it is -2, giving 0.1.
TEST_F(Huge, ModuloHasTheSignOfTheDivisor) {
  // clang-format off
  const struct {
    const char *a, *b, *r;
  } cases[] = {
      {"-7", "3", "2"},     {"7", "-3", "-2"},    {"-7", "-3", "-1"},   {"6", "3", "0"},
      {"7", "3", "1"},      {"-6", "3", "0"},     {"7.5", "2", "1.500000"},
      {"-0.5", "0.3", "0.100000"},                {"0", "5", "0"},
      {"1000000000000000000001", "1000000", "1"},
  };
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(txt(mod_s(N(c.a), N(c.b))), c.r) << c.a << " mod " << c.b;
  EXPECT_EQ(error_of([] { mod_s(one_s(), zero_s()); }).first, 3001);
}

TEST_F(Huge, Powers) {
  EXPECT_EQ(txt(pwr_s(N("2"), N("-2"))), "0.250000000000000000000000000000");
  // The exponent 2.0 counts as whole by its value, despite its fractional limb, so a negative base
  // is allowed.
  EXPECT_EQ(txt(pwr_s(N("-2"), N("2.0"))), "4");
  EXPECT_EQ(txt(pwr_s(N("-2"), N("3"))), "-8");
  EXPECT_EQ(txt(pwr_s(N("0"), N("5"))), "0");
  for (const char* x : {"0", "-3.5", "12345678901234567890"})
    EXPECT_EQ(txt(pwr_s(N(x), N("0.000"))), "1");
  // 1/3 cut to 30 places is not whole, so the power is refused although -8 has the real cube root
  // -2.
  EXPECT_EQ(error_of([] { pwr_s(N("-8"), quot_s(N("1"), N("3"))); }),
            std::make_pair(260, std::string("Negative number to non-integer power")));
  EXPECT_EQ(error_of([] { pwr_s(N("0"), N("-1")); }).first, 3001);
  EXPECT_EQ(txt(pwr2_s(N("2"), 100)), "1267650600228229401496703205376");
  EXPECT_EQ(txt(pwr2_s(N("-1.5"), 3)), "-3.375000");
  EXPECT_EQ(pwr_s(N("10"), N("40")), in_s(("1" + std::string(40, '0')).c_str()));
  // 4^0.5 through exp and log: 2 to within a unit of the last place.
  EXPECT_EQ(isequal(pwr_s(N("4"), N("0.5")), N("2")), 1);
}

// Rounds towards minus infinity, not towards zero, so -0.7 gives -1. For -999999.5 the step down
// carries into a second limb. A fraction of zeros changes nothing: -3.000000 stays -3.
TEST_F(Huge, IntegerPart) {
  // clang-format off
  const struct {
    const char *a, *r;
  } cases[] = {{"-2.5", "-3"}, {"2.5", "2"}, {"-3", "-3"}, {"-3.000000", "-3"}, {"0.7", "0"},
               {"-0.7", "-1"}, {"-999999.5", "-1000000"}, {"5.000", "5"}};
  // clang-format on
  for (const auto& c : cases) EXPECT_EQ(txt(int_s(N(c.a))), c.r) << c.a;
}

TEST_F(Huge, SquareRoots) {
  EXPECT_EQ(txt(sqr_s(N("2"))), "1.414213562373095048801688724210");
  EXPECT_EQ(txt(sqr_s(N("4"))), "2.000000000000000000000000000000");
  EXPECT_EQ(txt(sqr_s(N("0"))), "0");
  EXPECT_EQ(txt(sqr_s(N("0.000000000001"))), "0.000001000000000000000000000000");
  EXPECT_EQ(error_of([] { sqr_s(N("-1")); }),
            std::make_pair(230, std::string("Squareroot of a negative number")));
  // Beyond the range of doubles both ways the start value still comes out (10^1200 and
  // 10^-600 at 600 places).
  EXPECT_EQ(txt(sqr_s(in_s(("1" + std::string(1200, '0')).c_str()))),
            "1" + std::string(600, '0') + "." + std::string(30, '0'));
  // At 30 places 10^-600 would be cut to zero. 660 places hold both the operand and its root
  // 10^-300.
  decimals(660);
  const std::string tiny = in_s(("." + std::string(599, '0') + "1").c_str());
  EXPECT_EQ(isequal(sqr_s(tiny), in_s(("." + std::string(299, '0') + "1").c_str())), 1);
}

TEST_F(Huge, SignsAndComparisons) {
  EXPECT_EQ(sign(N("-0.000001")), -1);
  EXPECT_EQ(sign(N("0.000")), 0);
  EXPECT_EQ(sign(N("3")), 1);
  EXPECT_EQ(txt(abs_s(N("-3.5"))), "3.500000");
  EXPECT_EQ(txt(neg_s(N("3.5"))), "-3.500000");
  // Compares bytes, not values: negating a zero must not set the sign byte.
  EXPECT_EQ(neg_s(N("0.0")), N("0.0"));
  EXPECT_EQ(iszero(N("0.000000000")), 1);
  EXPECT_EQ(iszero(N("0.000000001")), 0);
  EXPECT_EQ(isequal(N("2"), N("2.000000")), 1);
  EXPECT_EQ(isgreater(N("2"), N("2.000000")), 0);
  EXPECT_EQ(isgreater(N("-1"), N("-2")), 1);
  EXPECT_EQ(isgreater(N("-2"), N("-1")), 0);
  // Compared at the precision: a difference below half a unit of the 30th place is none.
  EXPECT_EQ(isequal(N("1"), N("1.0000000000000000000000000000004")), 1);
  EXPECT_EQ(isgreater(N("1.0000000000000000000000000000004"), N("1")), 0);
}

// Six significant digits with trailing zeros removed. Rounding 999999.9999996 carries past the
// leading digit, so the exponent goes up by one and the result is 1e6.
TEST_F(Huge, Approx) {
  const struct {
    const char *a, *text;
  } cases[] = {{"0", "0e0"},
               {"2", "2e0"},
               {"1234567", "1.23457e6"},
               {"-0.0025", "-2.5e-3"},
               {"999999.9999996", "1e6"},
               {"314159265358979", "3.14159e14"}};
  for (const auto& c : cases) EXPECT_EQ(approx_s(N(c.a)), c.text) << c.a;
}

TEST_F(Huge, ToList) {
  runtime::NumArray list;
  // A size of 4 gives indices 0 to 4, five elements. The limbs come lowest first, the fractional
  // 250000 ahead of the integer ones, and zeros fill the rest.
  to_list(N("1234567.25"), 4, list);
  EXPECT_EQ(list.rows(), (runtime::Bounds{0, 4}));
  EXPECT_EQ(list.elements(), (std::vector<double>{250000, 234567, 1, 0, 0}));
}

TEST_F(Huge, Decimals) {
  decimals(7);  // two fractional limbs
  EXPECT_EQ(txt(quot_s(N("1"), N("8"))), "0.125000000000");
  // 1e6 is whole and positive but still refused, so the precision has an upper limit.
  for (double d : {-1.0, 2.5, double{NAN}, 1e6}) {
    EXPECT_EQ(error_of([&] { decimals(d); }),
              std::make_pair(220, std::string("Illegal argument for decimals")));
  }
}

TEST_F(Huge, Constants) {
  const std::string pi = txt(pi_s());
  // Two characters for "3." and 126 places, which are 21 fractional limbs.
  EXPECT_EQ(pi.size(), 128U);
  EXPECT_EQ(pi.substr(0, 12), "3.1415926535");
  EXPECT_EQ(pi.substr(pi.size() - 9), "647093844");
  EXPECT_EQ(txt(twopi_s()), txt(prod2_s(pi_s(), 2)));
  // The digits of pi end in 844, which is divisible by 4, so its half and quarter need no further
  // places and multiplying back restores the same bytes.
  EXPECT_EQ(prod2_s(pi2_s(), 2), pi_s());  // pi/2 and pi/4 are exact
  EXPECT_EQ(prod2_s(pi4_s(), 4), pi_s());
}

TEST_F(Huge, ChecksResumeAfterAnError) {
  // mod$ and the functions suspend the checks of their inner calls; an error inside must
  // not leave them suspended.
  const std::string bad = bytes({0, 0, 1, 0, 0, 1});
  // Each failing call is followed by one with a malformed string. If the checks had stayed
  // suspended, the second call would not raise 200.
  EXPECT_EQ(error_of([] { mod_s(one_s(), zero_s()); }).first, 3001);
  EXPECT_EQ(error_of([&] { out_s(bad); }).first, 200);
  EXPECT_EQ(error_of([] { log_s(N("-1")); }).first, 240);
  EXPECT_EQ(error_of([&] { sum_s(bad, bad); }).first, 200);
  EXPECT_EQ(error_of([] { pwr_s(N("0"), N("-2")); }).first, 3001);
  EXPECT_EQ(error_of([&] { prod_s(bad, one_s()); }).first, 200);
}

}  // namespace
}  // namespace hugelib
