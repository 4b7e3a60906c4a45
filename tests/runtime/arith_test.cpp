// Checked arithmetic: the error number follows the operation and its operands, results
// too small become 0, and the quiet forms report the same numbers without throwing.

#include "runtime/arith.hpp"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <string>
#include "support/error_of.hpp"

namespace runtime {
namespace {

// Adding this to itself overflows a double to infinity, so the rows that use it reach the overflow
// number through plain finite operands.
constexpr double kMax = std::numeric_limits<double>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
const double kNaN = std::nan("");

// The error number an operation raises, 0 when it returns.
using testing_support::error_of;

// Pairs the throwing and the quiet form of one operation with the operands and outcome they must
// share, so a row cannot hold for one form and fail for the other. Because noexcept is part of the
// pointer type, a quiet form that lost it would no longer compile here.
struct Binary {
  const char* name;
  double (*checked)(double, double);
  // Returns the error number and hands the result back through the reference.
  int (*quiet)(double, double, double&) noexcept;
  double a, b;
  int error;      // 0: no error
  // Rows with an error put 0 here as filler that no check compares.
  double result;  // when no error
};

// The expected numbers depend on the operands and not just on the result. The C library gives 1
// for both pow(NaN, 0) and pow(1, infinity), yet both rows expect 1000. A zero base with a
// negative exponent has its own number, 3003, apart from the 3002 of a negative base with a
// fractional exponent.
TEST(Arith, BinaryOperations) {
  const Binary cases[] = {
      {"add", add, try_add, 1, 2, 0, 3},
      {"add", add, try_add, kMax, kMax, 1000, 0},
      {"add", add, try_add, -kMax, -kMax, 1000, 0},
      {"sub", sub, try_sub, kMax, -kMax, 1000, 0},
      {"sub", sub, try_sub, 0.3, 0.1, 0, 0.3 - 0.1},
      {"mul", mul, try_mul, 1e200, 1e200, 1000, 0},
      {"mul", mul, try_mul, 1e-200, 1e-200, 0, 0},  // underflow is no error
      {"mul", mul, try_mul, -3, 4, 0, -12},
      {"div", div, try_div, 1, 0, 3001, 0},
      {"div", div, try_div, 0, 0, 3001, 0},
      {"div", div, try_div, -5, -0.0, 3001, 0},
      {"div", div, try_div, 1e300, 1e-300, 1000, 0},
      {"div", div, try_div, 1e-300, 1e300, 0, 0},
      {"div", div, try_div, 999999999999999, 3, 0, 333333333333333},  // exact
      {"pow", pow, try_pow, 0, 0, 0, 1},
      {"pow", pow, try_pow, 0, -1, 3003, 0},
      {"pow", pow, try_pow, -0.0, -2, 3003, 0},
      {"pow", pow, try_pow, 0, 2, 0, 0},
      {"pow", pow, try_pow, -8, 1.0 / 3, 3002, 0},
      {"pow", pow, try_pow, -8, 3, 0, -512},
      {"pow", pow, try_pow, -2, -2, 0, 0.25},
      {"pow", pow, try_pow, -10, 309, 1000, 0},
      {"pow", pow, try_pow, 10, 309, 1000, 0},
      {"pow", pow, try_pow, 0.5, 5000, 0, 0},  // (1 - p)^n for large n
      {"pow", pow, try_pow, 2, 0.5, 0, std::sqrt(2.0)},
      {"pow", pow, try_pow, kNaN, 0, 1000, 0},
      {"pow", pow, try_pow, 1, kInf, 1000, 0},
  };
  for (const auto& c : cases) {
    // std::to_string prints six decimals, so 1e-200 shows as 0.000000 in the trace; look up the
    // row in the table when operands are tiny.
    SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.a) + ", " + std::to_string(c.b) +
                 ")");
    EXPECT_EQ(error_of([&] { return c.checked(c.a, c.b); }), c.error);
    // No row expects -42, so the value reveals both a success that wrote nothing and a failure
    // that wrote something.
    double out = -42;
    EXPECT_EQ(c.quiet(c.a, c.b, out), c.error);
    if (c.error == 0) {
      // Exact comparison, with no tolerance. Expected values such as 0.3 - 0.1 are therefore
      // computed in double as well, since the literal 0.2 is a different double.
      EXPECT_EQ(out, c.result);
      // A second call is needed because error_of gives back the error number and drops the result.
      EXPECT_EQ(c.checked(c.a, c.b), c.result);
    } else {
      EXPECT_EQ(out, -42) << "a failed quiet operation leaves its output alone";
    }
  }
}

// The one-operand counterpart of Binary, with the same rule that result counts when error is 0.
struct Unary {
  const char* name;
  double (*checked)(double);
  int (*quiet)(double, double&) noexcept;
  double x;
  int error;
  double result;
};

// The overflow rows sit close to the limit. The largest double is about e^709.78, so exp fails at
// 710, while sinh and cosh halve the power and still fit there, which is why their rows use 711.
TEST(Arith, UnaryFunctions) {
  const Unary cases[] = {
      {"exp", exp, try_exp, 0, 0, 1},
      {"exp", exp, try_exp, 710, 1000, 0},
      {"exp", exp, try_exp, -1000, 0, 0},  // e^(-large) is 0
      {"log", log, try_log, 0, 3004, 0},
      {"log", log, try_log, -1, 3004, 0},
      {"log", log, try_log, 1, 0, 0},
      {"log", log, try_log, std::exp(2.0), 0, std::log(std::exp(2.0))},
      {"log10", log10, try_log10, 0, 3004, 0},
      {"log10", log10, try_log10, -0.0, 3004, 0},
      {"log10", log10, try_log10, 1000, 0, 3},
      {"sqr", sqr, try_sqr, -1, 3005, 0},
      {"sqr", sqr, try_sqr, -1.2e-18, 3005, 0},  // a rounding residue is still negative
      {"sqr", sqr, try_sqr, -0.0, 0, 0},
      {"sqr", sqr, try_sqr, 16, 0, 4},
      {"sinh", sinh, try_sinh, 711, 1000, 0},
      {"sinh", sinh, try_sinh, -711, 1000, 0},
      {"sinh", sinh, try_sinh, 0, 0, 0},
      {"cosh", cosh, try_cosh, -711, 1000, 0},
      {"cosh", cosh, try_cosh, 0, 0, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + "(" + std::to_string(c.x) + ")");
    EXPECT_EQ(error_of([&] { return c.checked(c.x); }), c.error);
    double out = -42;
    EXPECT_EQ(c.quiet(c.x, out), c.error);
    if (c.error == 0) {
      // Zeros of either sign compare equal here, so the row for sqr(-0.0) says nothing about the
      // sign of its result.
      EXPECT_EQ(out, c.result);
    }
  }
}

// IEEE square root keeps the sign of a negative zero, so sqr has to drop it. This needs signbit,
// because -0.0 == 0.0 is true.
TEST(Arith, SqrOfNegativeZeroIsPositiveZero) { EXPECT_FALSE(std::signbit(sqr(-0.0))); }

// Shared by the strict and the lenient test, whose tables give different outcomes for the same
// text: "1e" is error 4001 in one and the number 1 in the other.
struct Conversion {
  const char* text;
  int error;
  double value;
};

// The whole text must be a number, so even a blank at either end is refused. Overflow is judged on
// the value and not on the exponent: 123456789e300 is 1.23456789e308 and fits, 0.00018e312 is
// 1.8e308 and just exceeds the largest double, and 0.000e999 is simply 0.
TEST(Arith, StrictConversion) {
  const Conversion cases[] = {
      {"0", 0, 0},
      {"12", 0, 12},
      {"3.", 0, 3},
      {".5", 0, 0.5},
      {"-2.5", 0, -2.5},
      {"+7", 0, 7},
      {"1e3", 0, 1000},
      {"1.5E-2", 0, 0.015},
      {"2e+2", 0, 200},
      {"999999999999999", 0, 999999999999999},
      {"1e308", 0, 1e308},
      {"1e999", 1000, 0},
      {"-1e999", 1000, 0},
      {"123456789e300", 0, 123456789e300},
      {"123456789e301", 1000, 0},
      {"0.00018e312", 1000, 0},
      {"1e-999", 0, 0},  // too small becomes 0
      {"0.000e999", 0, 0},
      {"0.001e-330", 0, 0},
      {"1e99999999999999999999", 1000, 0},
      {"", 4001, 0},
      {".", 4001, 0},
      {"-", 4001, 0},
      {"1.2.3", 4001, 0},
      {"1e", 4001, 0},
      {"1e+", 4001, 0},
      {"e5", 4001, 0},
      {" 1", 4001, 0},
      {"1 ", 4001, 0},
      {"1,5", 4001, 0},
      {"0x10", 4001, 0},
      {"inf", 4001, 0},
      {"nan", 4001, 0},
      {"--1", 4001, 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    double out = -42;
    EXPECT_EQ(try_strict_number(c.text, out), c.error);
    EXPECT_EQ(error_of([&] { return strict_number(c.text); }), c.error);
    if (c.error == 0) {
      // Compares the value from the quiet form; the value strict_number returns is compared in the
      // round-trip test below.
      EXPECT_EQ(out, c.value);
    }
  }
}

// Takes the longest start of the text that reads as a number and ignores the rest: "1.2.3" gives
// 1.2 and "1e+" gives 1. With no digits at the start the result is 0 without an error, but a value
// that is too large still raises 1000.
TEST(Arith, LenientConversion) {
  // clang-format off
  const Conversion cases[] = {
      {".", 0, 0},        {"3.", 0, 3},      {"", 0, 0},        {"-", 0, 0},
      {"-.", 0, 0},       {"  42  ", 0, 42}, {"-12.5", 0, -12.5}, {"1e", 0, 1},
      {"1e+", 0, 1},      {"2e3", 0, 2000},  {"1.2.3", 0, 1.2},  {"7abc", 0, 7},
      {"abc", 0, 0},      {"1e999", 1000, 0}, {"1e-999", 0, 0},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.text + "\"");
    double out = -42;
    EXPECT_EQ(try_lenient_number(c.text, out), c.error);
    EXPECT_EQ(error_of([&] { return lenient_number(c.text); }), c.error);
    if (c.error == 0) {
      EXPECT_EQ(out, c.value);
    }
  }
}

// A tab counts as text, so "\t5 " loses just its last character, and blanks inside the text stay.
TEST(Arith, TrimBlanksTakesOnlyBlanks) {
  const struct {
    const char* text;
    const char* trimmed;
  } cases[] = {
      {"  3 / 4  ", "3 / 4"}, {"    ", ""}, {"", ""}, {"\t5 ", "\t5"}, {"x", "x"},
  };
  for (const auto& c : cases) EXPECT_EQ(trim_blanks(c.text), c.trimmed) << '"' << c.text << '"';
}

// Every double's shortest text reads back exactly, so numbers written by the program and
// read again lose nothing.
TEST(Arith, StrictConversionRoundTrips) {
  // clang-format off
  const double values[] = {0.1, 1.0 / 3, 2.675, 1e-300, 4.9e-324, 1.7976931348623157e308,
                           123456789012345.0, 0.017453292519943};
  // clang-format on
  for (const double v : values) {
    // The longest shortest form of a double, such as -2.2250738585072014e-308, takes 24
    // characters, so to_chars cannot run out of room.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    // to_chars writes no terminating zero, so the length has to come from the end pointer it
    // returns.
    EXPECT_EQ(strict_number(std::string_view(buf, static_cast<std::size_t>(r.ptr - buf))), v);
  }
}

}  // namespace
}  // namespace runtime
