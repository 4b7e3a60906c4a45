// Whole numbers of any length: schoolbook products and long division on 32-bit limbs.

#include "mat1/big_integer.hpp"

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>

namespace mat1::detail {
namespace {

using Limb = std::uint32_t;
using Wide = std::uint64_t;
// A Wide has twice the bits of a Limb, so one limb product plus two more limbs still fits: (2^32 -
// 1)^2 + 2 * (2^32 - 1) = 2^64 - 1. The carry loops below rely on this bound.
constexpr int kLimbBits = 32;

}  // namespace

BigInt::BigInt(std::int64_t v) {
  neg_ = v < 0;
  // The magnitude of the smallest int64 does not fit an int64; computed unsigned.
  Wide m = neg_ ? Wide{0} - static_cast<Wide>(v) : static_cast<Wide>(v);
  // Low limb first: 2^32 gives the limbs {0, 1}. For 0 the loop does not run, which leaves the
  // empty magnitude that stands for zero.
  while (m != 0) {
    mag_.push_back(static_cast<Limb>(m));
    m >>= kLimbBits;
  }
}

// Works as Horner's rule in base 10^9: each chunk multiplies what is there by 10^(digits in the
// chunk) and adds the chunk. Nine is the most digits whose scale, 10^9, still fits a limb. The
// zeros are appended the same way, so "12" with 10 zeros is multiplied by 10^9 and then by 10.
BigInt BigInt::from_digits(std::string_view digits, int zeros) {
  BigInt r;
  // Nine digits at a time.
  for (std::size_t i = 0; i < digits.size();) {
    Limb chunk = 0, scale = 1;
    for (int k = 0; k < 9 && i < digits.size(); ++k, ++i) {
      chunk = chunk * 10 + static_cast<Limb>(digits[i] - '0');
      scale *= 10;
    }
    multiply_add_small(r.mag_, scale, chunk);
  }
  for (; zeros >= 9; zeros -= 9) multiply_add_small(r.mag_, 1000000000, 0);
  Limb scale = 1;
  for (; zeros > 0; --zeros) scale *= 10;
  multiply_add_small(r.mag_, scale, 0);
  trim(r.mag_);
  return r;
}

std::size_t BigInt::bit_length() const {
  if (mag_.empty()) return 0;
  // Relies on the top limb being non-zero: the limbs {0, 1}, which are 2^32, give 32 * 1 + 1 = 33.
  return kLimbBits * (mag_.size() - 1) + static_cast<std::size_t>(std::bit_width(mag_.back()));
}

std::string BigInt::to_string() const {
  if (mag_.empty()) return "0";
  std::string out;
  Limbs m = mag_, q, r;
  const Limbs billion{1000000000};
  while (!m.empty()) {
    divide(m, billion, q, r);
    Limb chunk = r.empty() ? 0 : r[0];
    // While higher digits remain (q is not empty), a chunk is padded to nine digits; the leading
    // chunk stops at its last non-zero digit. 1000000005 yields the chunks 5 and 1, written
    // backwards as "500000000" and "1" and reversed at the end.
    for (int k = 0; k < 9 && (chunk != 0 || !q.empty()); ++k) {
      out.push_back(static_cast<char>('0' + chunk % 10));
      chunk /= 10;
    }
    m = q;
  }
  if (neg_) out.push_back('-');
  std::reverse(out.begin(), out.end());
  return out;
}

BigInt BigInt::operator-() const {
  BigInt r = *this;
  // Zero must stay non-negative, because the defaulted == compares neg_ as well as the limbs.
  r.neg_ = !r.mag_.empty() && !neg_;
  return r;
}

BigInt operator+(const BigInt& a, const BigInt& b) {
  return BigInt::signed_sum(a.neg_, a.mag_, b.neg_, b.mag_);
}

BigInt operator-(const BigInt& a, const BigInt& b) {
  return BigInt::signed_sum(a.neg_, a.mag_, !b.neg_, b.mag_);
}

BigInt operator*(const BigInt& a, const BigInt& b) {
  BigInt r;
  // Without this return, 0 times a negative number would get neg_ set on an empty magnitude.
  if (a.mag_.empty() || b.mag_.empty()) return r;
  r.mag_ = BigInt::multiply(a.mag_, b.mag_);
  r.neg_ = a.neg_ != b.neg_;
  return r;
}

BigInt exact_quotient(const BigInt& a, const BigInt& b) {
  BigInt q;
  BigInt::Limbs r;
  BigInt::divide(a.mag_, b.mag_, q.mag_, r);
  q.neg_ = !q.mag_.empty() && a.neg_ != b.neg_;
  return q;
}

// -7 by 2 gives q = -3 and r = -1. q and r must be distinct from each other and from a and b,
// since divide clears them before it reads its operands.
void divmod(const BigInt& a, const BigInt& b, BigInt& q, BigInt& r) {
  BigInt::divide(a.mag_, b.mag_, q.mag_, r.mag_);
  q.neg_ = !q.mag_.empty() && a.neg_ != b.neg_;
  r.neg_ = !r.mag_.empty() && a.neg_;
}

double to_double(const BigInt& a, const BigInt& b) {
  if (a.mag_.empty()) return 0;
  const bool negative = a.neg_ != b.neg_;
  const double sign = negative ? -1.0 : 1.0;
  // The binary exponent e of the quotient: 2^e <= |a| / |b| < 2^(e + 1).
  const auto la = static_cast<long>(a.bit_length()), lb = static_cast<long>(b.bit_length());
  // The bit lengths fix the exponent to within one: it is la - lb or one less. Shifting the
  // shorter operand to equal length and comparing decides. For 1 / 3, e starts at 1 - 2 = -1; 2 <
  // 3 then lowers it to -2.
  long e = la - lb;
  {
    const BigInt::Limbs& an =
        e < 0 ? BigInt::shifted(a.mag_, static_cast<std::size_t>(-e)) : a.mag_;
    const BigInt::Limbs& bn = e > 0 ? BigInt::shifted(b.mag_, static_cast<std::size_t>(e)) : b.mag_;
    if (BigInt::compare(an, bn) < 0) --e;
  }
  constexpr long kMaxExponent = std::numeric_limits<double>::max_exponent - 1;  // 1023
  constexpr long kMinExponent = std::numeric_limits<double>::min_exponent - 1;  // -1022
  constexpr long kDigits = std::numeric_limits<double>::digits;                 // 53
  if (e > kMaxExponent) return sign * std::numeric_limits<double>::infinity();
  // The bits the result can hold: fewer below the normal range.
  const long bits = e >= kMinExponent ? kDigits : kDigits - (kMinExponent - e);
  // At e = -1075, bits is 0 and the quotient may still round up to the smallest subnormal, so only
  // smaller exponents leave here.
  if (bits < 0) return sign * 0.0;  // below half the smallest subnormal
  // q = floor(|a| / |b| * 2^t) has bits + 2 bits: the result's bits, a half bit and one
  // more; the remainder tells whether anything lies below.
  const long t = bits + 1 - e;
  const BigInt::Limbs an = t > 0 ? BigInt::shifted(a.mag_, static_cast<std::size_t>(t)) : a.mag_;
  const BigInt::Limbs bn = t < 0 ? BigInt::shifted(b.mag_, static_cast<std::size_t>(-t)) : b.mag_;
  BigInt::Limbs q, r;
  BigInt::divide(an, bn, q, r);
  Wide qv = 0;
  for (std::size_t i = q.size(); i-- > 0;) qv = (qv << kLimbBits) | q[i];
  Wide m = qv >> 2;
  const bool half = (qv & 2) != 0, below = (qv & 1) != 0 || !r.empty();
  // Ties go to even: an exact half rounds up only when m is odd. m may reach 2^53, which a double
  // still holds exactly, and ldexp turns a result past the largest double into infinity.
  if (half && (below || (m & 1) != 0)) ++m;
  return sign * std::ldexp(static_cast<double>(m), static_cast<int>(2 - t));
}

void BigInt::trim(Limbs& m) {
  while (!m.empty() && m.back() == 0) m.pop_back();
}

// Comparing sizes first is valid only for trimmed magnitudes; a leading zero limb would make a
// smaller number look larger.
int BigInt::compare(const Limbs& a, const Limbs& b) {
  if (a.size() != b.size()) return a.size() < b.size() ? -1 : 1;
  for (std::size_t i = a.size(); i-- > 0;)
    if (a[i] != b[i]) return a[i] < b[i] ? -1 : 1;
  return 0;
}

BigInt::Limbs BigInt::add(const Limbs& a, const Limbs& b) {
  const Limbs& longer = a.size() >= b.size() ? a : b;
  const Limbs& shorter = a.size() >= b.size() ? b : a;
  Limbs r(longer.size() + 1);
  Wide carry = 0;
  for (std::size_t i = 0; i < longer.size(); ++i) {
    carry += Wide{longer[i]} + (i < shorter.size() ? shorter[i] : 0);
    r[i] = static_cast<Limb>(carry);
    carry >>= kLimbBits;
  }
  r.back() = static_cast<Limb>(carry);
  trim(r);
  return r;
}

BigInt::Limbs BigInt::subtract(const Limbs& a, const Limbs& b) {
  Limbs r(a.size());
  Wide borrow = 0;
  for (std::size_t i = 0; i < a.size(); ++i) {
    // The sum can reach 2^32, so it is kept in a Wide; as a Limb it would wrap to 0 and lose the
    // borrow.
    const Wide sub = (i < b.size() ? b[i] : 0) + borrow;
    r[i] = static_cast<Limb>(Wide{a[i]} - sub);
    borrow = Wide{a[i]} < sub ? 1 : 0;
  }
  trim(r);
  return r;
}

BigInt::Limbs BigInt::multiply(const Limbs& a, const Limbs& b) {
  Limbs r(a.size() + b.size(), 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    Wide carry = 0;
    for (std::size_t j = 0; j < b.size(); ++j) {
      carry += Wide{a[i]} * b[j] + r[i + j];
      r[i + j] = static_cast<Limb>(carry);
      carry >>= kLimbBits;
    }
    // Assigned, not added: earlier rows reach only up to index i + b.size() - 1, so this limb is
    // still 0.
    r[i + b.size()] = static_cast<Limb>(carry);
  }
  trim(r);
  return r;
}

BigInt::Limbs BigInt::shifted(const Limbs& a, std::size_t bits) {
  if (a.empty()) return a;
  const std::size_t limbs = bits / kLimbBits;
  const auto rest = static_cast<int>(bits % kLimbBits);
  Limbs r(a.size() + limbs + 1, 0);
  for (std::size_t i = 0; i < a.size(); ++i) {
    const Wide v = Wide{a[i]} << rest;
    r[i + limbs] |= static_cast<Limb>(v);
    // The high part starts the next limb, and the next pass ORs its low part in. The extra limb in
    // r takes the last high part, and trim drops it when it is 0.
    r[i + limbs + 1] = static_cast<Limb>(v >> kLimbBits);
  }
  trim(r);
  return r;
}

// Works in place. An empty a takes a non-zero addend as its first limb, and stays empty for 0. A
// factor of 0 would leave zero limbs, as nothing is trimmed here.
void BigInt::multiply_add_small(Limbs& a, Limb factor, Limb addend) {
  Wide carry = addend;
  for (Limb& limb : a) {
    carry += Wide{limb} * factor;
    limb = static_cast<Limb>(carry);
    carry >>= kLimbBits;
  }
  if (carry != 0) a.push_back(static_cast<Limb>(carry));
}

// Long division of magnitudes, one quotient limb per step, each estimated from the leading
// limbs of the normalised divisor and corrected at most twice.
void BigInt::divide(const Limbs& a, const Limbs& b, Limbs& q, Limbs& r) {
  q.clear();
  r.clear();
  if (compare(a, b) < 0) {
    r = a;
    return;
  }
  const std::size_t n = b.size(), m = a.size() - n;
  if (n == 1) {
    q.assign(a.size(), 0);
    Wide rest = 0;
    for (std::size_t i = a.size(); i-- > 0;) {
      const Wide cur = (rest << kLimbBits) | a[i];
      q[i] = static_cast<Limb>(cur / b[0]);
      rest = cur % b[0];
    }
    trim(q);
    if (rest != 0) r.push_back(static_cast<Limb>(rest));
    return;
  }
  // Shifting both operands by s sets the top bit of the divisor, which keeps the estimates close,
  // and leaves the quotient unchanged. Only the remainder has to be shifted back.
  const auto s = static_cast<std::size_t>(std::countl_zero(b.back()));
  Limbs v = shifted(b, s), u = shifted(a, s);
  // shifted trims its result, but the first step reads u[m + n], so the top limb must exist even
  // when it is 0.
  u.resize(a.size() + 1, 0);
  v.resize(n, 0);
  q.assign(m + 1, 0);
  constexpr Wide kBase = Wide{1} << kLimbBits;
  for (std::size_t j = m + 1; j-- > 0;) {
    const Wide top = (Wide{u[j + n]} << kLimbBits) | u[j + n - 1];
    Wide qhat = top / v[n - 1], rhat = top % v[n - 1];
    // The second divisor limb refines the estimate. Once rhat reaches kBase the test can no longer
    // succeed, and rhat << kLimbBits would overflow, hence the break.
    while (qhat >= kBase || qhat * v[n - 2] > ((rhat << kLimbBits) | u[j + n - 2])) {
      --qhat;
      rhat += v[n - 1];
      if (rhat >= kBase) break;
    }
    // u[j .. j + n] -= qhat * v, and back by one v when that went below zero.
    std::int64_t borrow = 0;
    Wide carry = 0;
    for (std::size_t i = 0; i < n; ++i) {
      const Wide p = qhat * v[i] + carry;
      carry = p >> kLimbBits;
      const std::int64_t t =
          static_cast<std::int64_t>(u[i + j]) - static_cast<std::int64_t>(p & 0xFFFFFFFFu) + borrow;
      u[i + j] = static_cast<Limb>(t);
      borrow = t >> kLimbBits;
    }
    const std::int64_t t =
        static_cast<std::int64_t>(u[j + n]) - static_cast<std::int64_t>(carry) + borrow;
    u[j + n] = static_cast<Limb>(t);
    // The estimate was still one too large. Adding v back carries out of the top limb, and that
    // carry cancels the wrap left by the negative t.
    if (t < 0) {
      --qhat;
      Wide c = 0;
      for (std::size_t i = 0; i < n; ++i) {
        c += Wide{u[i + j]} + v[i];
        u[i + j] = static_cast<Limb>(c);
        c >>= kLimbBits;
      }
      u[j + n] = static_cast<Limb>(Wide{u[j + n]} + c);
    }
    q[j] = static_cast<Limb>(qhat);
  }
  trim(q);
  // The remainder, normalised back.
  u.resize(n);
  r.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i) {
    // Each limb takes its upper bits from the low bits of the next one. The limbs of u above n are
    // 0 by now, as the remainder is smaller than v.
    const Wide hi = i + 1 < n ? Wide{u[i + 1]} : 0;
    r[i] = s == 0 ? u[i] : static_cast<Limb>((Wide{u[i]} >> s) | (hi << (kLimbBits - s)));
  }
  trim(r);
}

// Equal signs add the magnitudes; otherwise the smaller is taken from the larger, as subtract
// requires, and the larger gives the sign. 3 + (-5) becomes -(5 - 3).
BigInt BigInt::signed_sum(bool neg_a, const Limbs& a, bool neg_b, const Limbs& b) {
  BigInt r;
  if (neg_a == neg_b) {
    r.mag_ = add(a, b);
    r.neg_ = neg_a;
  } else if (compare(a, b) >= 0) {
    r.mag_ = subtract(a, b);
    r.neg_ = neg_a;
  } else {
    r.mag_ = subtract(b, a);
    r.neg_ = neg_b;
  }
  // Covers 5 + (-5), and also 0 - 0, where operator- passes the second zero as negative.
  if (r.mag_.empty()) r.neg_ = false;
  return r;
}

}  // namespace mat1::detail
