// Exact fractions on mat1's whole numbers.

#include "mat1/rational.hpp"

#include <utility>

#include "runtime/number_text.hpp"

namespace mat1 {
namespace {

using detail::BigInt;

// Euclid's algorithm on the magnitudes, so the result is never negative: 12 and -18 become 12 and
// 18, then the pairs (18, 12), (12, 6), (6, 0) give 6. If one argument is 0, the result is the
// magnitude of the other.
BigInt gcd(BigInt a, BigInt b) {
  if (a.sign() < 0) a = -a;
  if (b.sign() < 0) b = -b;
  while (!b.is_zero()) {
    BigInt q, r;
    divmod(a, b, q, r);
    a = std::move(b);
    b = std::move(r);
  }
  return a;
}

}  // namespace

Rational::Rational(std::int64_t v) : num_(v) {}

// The sign moves to the numerator first, because sign() looks at the numerator alone and the
// member-wise == needs one form per value: 6/-8 becomes -6/8, the gcd is 2, and -3/4 is stored.
Rational::Rational(BigInt num, BigInt den) {
  if (den.sign() < 0) {
    num = -num;
    den = -den;
  }
  const BigInt g = gcd(num, den);
  if (num.is_zero()) {
    num_ = BigInt();
    den_ = BigInt(1);
    return;
  }
  num_ = exact_quotient(num, g);
  den_ = exact_quotient(den, g);
}

Rational Rational::of_double(double x) {
  const runtime::Decimal d = runtime::to_decimal(x);
  if (d.digits.empty()) return Rational();
  // 0.d1 d2 ... dL * 10^e = D * 10^(e - L).
  const int shift = d.exponent - static_cast<int>(d.digits.size());
  // Only one of the two scalings is ever non-trivial. 0.25 has digits 25 and exponent 0, so shift
  // is -2 and 25/100 reduces to 1/4; 1500 has digits 15 and exponent 4, so shift is 2 and the
  // result is 1500/1.
  BigInt whole = BigInt::from_digits(d.digits, shift > 0 ? shift : 0);
  if (d.negative) whole = -whole;
  return Rational(whole, BigInt::from_digits("1", shift < 0 ? -shift : 0));
}

std::string Rational::text() const {
  if (is_whole()) return num_.to_string();
  // A denominator of 2s and 5s only divides 10^k: the fraction is a decimal of k places.
  for (int k = 1; k <= 6; ++k) {
    const BigInt ten_k = BigInt::from_digits("1", k);
    BigInt q, r;
    // The first k whose power of ten the denominator divides gives the shortest decimal. For 1/4,
    // 10 leaves a remainder but 100 gives q = 25; 1/128 would need seven places and so is written
    // as a fraction.
    divmod(ten_k, den_, q, r);
    if (!r.is_zero()) continue;
    const BigInt scaled = num_ * q;
    std::string digits = (scaled.sign() < 0 ? -scaled : scaled).to_string();
    // Pads with zeros until one digit stands before the point: 25 with k = 2 becomes 025, then
    // 0.25.
    if (digits.size() <= static_cast<std::size_t>(k))
      digits.insert(0, static_cast<std::size_t>(k) + 1 - digits.size(), '0');
    digits.insert(digits.size() - static_cast<std::size_t>(k), ".");
    return (scaled.sign() < 0 ? "-" : "") + digits;
  }
  return num_.to_string() + "/" + den_.to_string();
}

Rational Rational::operator-() const {
  Rational r = *this;
  r.num_ = -r.num_;
  return r;
}

Rational operator+(const Rational& a, const Rational& b) {
  return Rational(a.num_ * b.den_ + b.num_ * a.den_, a.den_ * b.den_);
}
Rational operator-(const Rational& a, const Rational& b) { return a + (-b); }
Rational operator*(const Rational& a, const Rational& b) {
  return Rational(a.num_ * b.num_, a.den_ * b.den_);
}
Rational operator/(const Rational& a, const Rational& b) {
  return Rational(a.num_ * b.den_, a.den_ * b.num_);
}

std::string rational_term(const Rational& c, int power, std::string_view x) {
  const Rational m = c.sign() < 0 ? -c : c;
  std::string t = m.text();
  // Returns before the coefficient 1 is dropped, so a constant term of 1 still prints.
  if (power == 0) return t;
  if (m == Rational(1))
    t.clear();
  else if (t.find('/') != std::string::npos)
    t = "(" + t + ")";
  return t + std::string(x) + (power > 1 ? "^" + std::to_string(power) : "");
}

std::string rational_polynomial(const std::vector<Rational>& c, std::string_view x) {
  std::string t;
  for (int k = static_cast<int>(c.size()) - 1; k >= 0; --k) {
    const Rational& a = c[static_cast<std::size_t>(k)];
    if (a.is_zero()) continue;
    // An empty t marks the first term written, whatever its power, so skipped leading zeros leave
    // no stray sign: entries -1, 0, -2 give "-2x^2 - 1". rational_term drops the sign, which is
    // why it is written here.
    t += t.empty() ? (a.sign() < 0 ? "-" : "") : (a.sign() < 0 ? " - " : " + ");
    t += rational_term(a, k, x);
  }
  return t.empty() ? "0" : t;
}

}  // namespace mat1
