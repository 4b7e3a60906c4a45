// The whole numbers of the exact matrix routines against GMP, and their quotients rounded
// to doubles against MPFR.

#include "mat1/big_integer.hpp"

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <limits>
#include <random>
#include <string>

namespace {

using mat1::detail::BigInt;

// A random whole number of up to `digits` digits (leading zeros allowed, so small ones
// and zero come up), and its GMP twin.
struct Pair {
  BigInt big;
  mpz_class gmp;
};

Pair random_pair(std::mt19937_64& rng, int digits) {
  std::uniform_int_distribution<int> length(1, digits), digit(0, 9), coin(0, 1);
  std::string text(static_cast<std::size_t>(length(rng)), '0');
  for (char& c : text) c = static_cast<char>('0' + digit(rng));
  const int zeros = coin(rng) ? 0 : length(rng) % 12;
  const bool negative = coin(rng) != 0;
  mpz_class scale;
  mpz_ui_pow_ui(scale.get_mpz_t(), 10, static_cast<unsigned long>(zeros));
  mpz_class g = mpz_class(text, 10) * scale;
  BigInt b = BigInt::from_digits(text, zeros);
  if (negative) {
    b = -b;
    g = -g;
  }
  return {b, g};
}

double mpfr_rounded(const mpq_class& q) {
  mpfr_t x;
  mpfr_init2(x, std::numeric_limits<double>::digits);
  mpfr_set_q(x, q.get_mpq_t(), MPFR_RNDN);
  const double d = mpfr_get_d(x, MPFR_RNDN);
  mpfr_clear(x);
  return d;
}

TEST(BigInt, ArithmeticAgreesWithGmp) {
  std::mt19937_64 rng(14);
  for (int round = 0; round < 3000; ++round) {
    const int digits = round % 3 == 0 ? 400 : 40;
    const Pair a = random_pair(rng, digits), b = random_pair(rng, digits);
    ASSERT_EQ(a.big.to_string(), a.gmp.get_str());
    EXPECT_EQ((a.big + b.big).to_string(), mpz_class(a.gmp + b.gmp).get_str());
    EXPECT_EQ((a.big - b.big).to_string(), mpz_class(a.gmp - b.gmp).get_str());
    const BigInt product = a.big * b.big;
    EXPECT_EQ(product.to_string(), mpz_class(a.gmp * b.gmp).get_str());
    EXPECT_EQ(product.sign(), sgn(mpz_class(a.gmp * b.gmp)));
    EXPECT_EQ(a.big.bit_length(), a.gmp == 0 ? 0 : mpz_sizeinbase(a.gmp.get_mpz_t(), 2));
    if (b.gmp != 0) {
      // Exact quotients, as elimination divides: (a b) / b = a.
      EXPECT_EQ(exact_quotient(product, b.big).to_string(), a.gmp.get_str());
      const double expected = mpfr_rounded(mpq_class(a.gmp, b.gmp));
      EXPECT_EQ(to_double(a.big, b.big), expected) << a.gmp << " / " << b.gmp;
    }
  }
}

TEST(BigInt, QuotientsRoundOnceAtTheEdgesOfTheDoubles) {
  auto power_of_two = [](int k) {
    return BigInt::from_digits(mpz_class(mpz_class(1) << k).get_str(), 0);
  };
  const double tiny = std::numeric_limits<double>::denorm_min();
  struct Case {
    BigInt a, b;
    double expected;
  };
  // clang-format off
  const Case cases[] = {
      {BigInt(1), BigInt(3), 1.0 / 3},
      {BigInt(-2), BigInt(3), -2.0 / 3},
      {BigInt(1), power_of_two(1074), tiny},
      {BigInt(3), power_of_two(1076), tiny},        // 0.75 of the smallest: up
      {BigInt(1), power_of_two(1075), 0.0},         // half of it: a tie, to even 0
      {BigInt(3), power_of_two(1075), 2 * tiny},    // 1.5 of it: a tie, to even 2
      {BigInt(-1), power_of_two(1080), -0.0},
      {power_of_two(1024), BigInt(1), std::numeric_limits<double>::infinity()},
      {-power_of_two(1023), BigInt(1), -std::ldexp(1.0, 1023)},
      // 2^53 + 1 lies halfway between two doubles: to the even one.
      {BigInt((std::int64_t{1} << 53) + 1), BigInt(1), std::ldexp(1.0, 53)},
      {BigInt((std::int64_t{1} << 53) + 3), BigInt(1), std::ldexp(1.0, 53) + 4},
      {BigInt(std::numeric_limits<std::int64_t>::min()), BigInt(-1), std::ldexp(1.0, 63)},
  };
  // clang-format on
  for (const Case& c : cases) {
    const double got = to_double(c.a, c.b);
    EXPECT_EQ(got, c.expected) << c.a.to_string() << " / " << c.b.to_string();
    EXPECT_EQ(std::signbit(got), std::signbit(c.expected)) << c.a.to_string();
  }
}

}  // namespace
