// Exact fractions against GMP's: sums, products and quotients of typed decimals, and
// their texts.

#include "mat1/rational.hpp"

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace {

using mat1::Rational;

TEST(Rational, TextsOfWholeNumbersDecimalsAndFractions) {
  struct Case {
    Rational r;
    const char* text;
  };
  const Case cases[] = {
      {Rational(0), "0"},
      {Rational(-12), "-12"},
      {Rational::of_double(0.1), "0.1"},
      {Rational::of_double(-0.25), "-0.25"},
      {Rational(1) / Rational(3), "1/3"},
      {Rational(-2) / Rational(6), "-1/3"},
      {Rational(1) / Rational(64), "0.015625"},
      {Rational(1) / Rational(128), "1/128"},  // six places would not hold it
      {Rational(3) / Rational(-8), "-0.375"},
      {Rational::of_double(0.1) + Rational::of_double(0.2), "0.3"},
      {Rational::of_double(1e20), "100000000000000000000"},
      {Rational(6) / Rational(3), "2"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.r.text(), c.text);
  EXPECT_EQ(Rational(2) / Rational(4), Rational::of_double(0.5));  // reduced: equal objects
}

TEST(Rational, AgreesWithGmpOnRandomDecimals) {
  std::mt19937_64 random(5);
  std::uniform_int_distribution<long> digits(-999999, 999999);
  std::uniform_int_distribution<int> places(0, 4);
  auto decimal = [&](mpq_class& exact) {
    const long d = digits(random);
    const int k = places(random);
    long scale = 1;
    for (int i = 0; i < k; ++i) scale *= 10;
    exact = mpq_class(d, scale);
    exact.canonicalize();
    return Rational::of_double(static_cast<double>(d) / static_cast<double>(scale));
  };
  auto text_of = [](const mpq_class& q) {
    return q.get_den() == 1 ? q.get_num().get_str() : q.get_str();
  };
  for (int i = 0; i < 300; ++i) {
    mpq_class x, y;
    const Rational a = decimal(x), b = decimal(y);
    Rational r = a * b - a / (b.is_zero() ? Rational(7) : b) + b;
    mpq_class e = x * y - x / (y == 0 ? mpq_class(7) : y) + y;
    // A decimal text where the fraction is one; compare the fraction then.
    const std::string t = r.text();
    if (t.find('.') == std::string::npos) {
      EXPECT_EQ(t, text_of(e));
    } else {
      EXPECT_EQ(mpq_class(t.substr(0, t.find('.')) + t.substr(t.find('.') + 1), 10) /
                    mpq_class(mpz_class("1" + std::string(t.size() - t.find('.') - 1, '0'))),
                e)
          << t;
    }
    // Rounded to the nearest double: no neighbour lies closer to the exact value.
    const double d = r.to_double();
    const mpq_class off = abs(mpq_class(d) - e);
    EXPECT_LE(off, abs(mpq_class(std::nextafter(d, 1e300)) - e)) << t;
    EXPECT_LE(off, abs(mpq_class(std::nextafter(d, -1e300)) - e)) << t;
  }
}

}  // namespace
