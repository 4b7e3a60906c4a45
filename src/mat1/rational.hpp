#pragma once
// Exact fractions of whole numbers of any length, for the worked steps of the paragraphs:
// always reduced, the denominator positive, so equal fractions are equal objects.

#include <string>
#include <string_view>
#include <vector>

#include "mat1/big_integer.hpp"

namespace mat1 {

class Rational {
 public:
  Rational() = default;
  Rational(std::int64_t v);  // NOLINT(google-explicit-constructor): a whole number is one
  // The decimal a user typed: the shortest decimal that reads back as x (0.1 is one
  // tenth). Pre: x is finite.
  static Rational of_double(double x);

  int sign() const { return num_.sign(); }
  bool is_zero() const { return num_.is_zero(); }
  bool is_whole() const { return den_ == detail::BigInt(1); }
  // Rounded once to the nearest double.
  double to_double() const { return detail::to_double(num_, den_); }
  // "3", "-2", "0.25" where the fraction is a decimal of at most 6 places, else "-1/3".
  std::string text() const;

  Rational operator-() const;
  friend Rational operator+(const Rational& a, const Rational& b);
  friend Rational operator-(const Rational& a, const Rational& b);
  friend Rational operator*(const Rational& a, const Rational& b);
  // Pre: b is not 0.
  friend Rational operator/(const Rational& a, const Rational& b);
  friend bool operator==(const Rational& a, const Rational& b) = default;

 private:
  Rational(detail::BigInt num, detail::BigInt den);  // reduces; pre: den != 0
  detail::BigInt num_;
  detail::BigInt den_{1};
};

// The magnitude of the term c·x^power as a pupil writes it: "3x^2", "x", "(1/3)x", "7"
// (the coefficient 1 left out, a fraction in brackets).
std::string rational_term(const Rational& c, int power, std::string_view x = "x");
// A polynomial, entry k the coefficient of x^k, highest power first, the zero terms left
// out: "x^2 - 4x + 8"; "0" when all are 0.
std::string rational_polynomial(const std::vector<Rational>& c, std::string_view x = "x");

}  // namespace mat1
