#pragma once
// Whole numbers of any length for the exact matrix routines of mat1 and its exact
// fractions (mat1/rational.hpp). Sign and magnitude; the magnitude in 32-bit limbs,
// least significant first, without leading zero limbs, so zero has no limbs and is never
// negative.
//
// What fraction-free elimination and exact fractions need: sums, products, quotients with
// remainder, and the quotient of two whole numbers rounded once to a double.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace mat1::detail {

class BigInt {
 public:
  BigInt() = default;
  BigInt(std::int64_t v);  // NOLINT(google-explicit-constructor): a whole number is one
  // The decimal digits (no sign, at least one, all '0'..'9') followed by `zeros` zeros.
  static BigInt from_digits(std::string_view digits, int zeros);

  int sign() const { return mag_.empty() ? 0 : (neg_ ? -1 : 1); }
  bool is_zero() const { return mag_.empty(); }
  // The number of bits of the magnitude (0 for zero).
  std::size_t bit_length() const;
  std::string to_string() const;  // decimal, "-" for a negative number

  BigInt operator-() const;
  friend BigInt operator+(const BigInt& a, const BigInt& b);
  friend BigInt operator-(const BigInt& a, const BigInt& b);
  friend BigInt operator*(const BigInt& a, const BigInt& b);
  friend bool operator==(const BigInt& a, const BigInt& b) = default;

  // a / b where b divides a. Pre: b != 0 (the remainder is dropped otherwise).
  friend BigInt exact_quotient(const BigInt& a, const BigInt& b);
  // The quotient truncated towards 0 and the remainder, which has the sign of a (or is
  // 0): a = q * b + r. Pre: b != 0.
  friend void divmod(const BigInt& a, const BigInt& b, BigInt& q, BigInt& r);
  // a / b rounded to the nearest double, ties to even, subnormals included: the quotient
  // is rounded once. Beyond the largest double it is an infinity of its sign; a quotient
  // that rounds to 0 keeps the sign of the exact one. Pre: b != 0.
  friend double to_double(const BigInt& a, const BigInt& b);

 private:
  using Limbs = std::vector<std::uint32_t>;
  bool neg_ = false;
  Limbs mag_;

  static void trim(Limbs& m);
  static int compare(const Limbs& a, const Limbs& b);
  static Limbs add(const Limbs& a, const Limbs& b);
  static Limbs subtract(const Limbs& a, const Limbs& b);  // pre: a >= b
  static Limbs multiply(const Limbs& a, const Limbs& b);
  static Limbs shifted(const Limbs& a, std::size_t bits);
  static void divide(const Limbs& a, const Limbs& b, Limbs& q, Limbs& r);  // pre: b != 0
  static void multiply_add_small(Limbs& a, std::uint32_t factor, std::uint32_t addend);
  static BigInt signed_sum(bool neg_a, const Limbs& a, bool neg_b, const Limbs& b);
};

// Declared here too, so that they can be named (detail::to_double) where ordinary lookup
// would not find the friends.
BigInt exact_quotient(const BigInt& a, const BigInt& b);
void divmod(const BigInt& a, const BigInt& b, BigInt& q, BigInt& r);
double to_double(const BigInt& a, const BigInt& b);

}  // namespace mat1::detail
