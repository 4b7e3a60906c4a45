// Huge numbers against GMP and MPFR on random operands of 1 to 2000 digits, with and
// without fractions, at 30 and 60 places.
//
// The arithmetic must give exactly what its rounding rules give; the expected value is
// computed here with GMP integers, the number n * 10^(-6 f) held as (n, f). The elementary
// functions must lie within one unit of the last place of MPFR's correctly rounded value.

#include <gmpxx.h>
#include <gtest/gtest.h>
#include <mpfr.h>

#include <cmath>
#include <functional>
#include <random>
#include <string>

#include "hugelib/hugelib.hpp"

namespace hugelib {
namespace {

// Random decimal texts take two routes: in_s turns them into the library's numbers, and from_text
// into GMP integers with a count of six-digit limbs. The ref_ functions repeat each operation on
// the second form, building on cut and tailzero, and text prints the outcome for comparison with
// out_s. That comparison also checks how many fractional limbs a result keeps. The places argument
// of these helpers counts limbs, not decimal digits, and the fixtures call initialize before any
// number is made.
mpz_class power_of_ten(long k) {
  mpz_class r;
  mpz_ui_pow_ui(r.get_mpz_t(), 10, static_cast<unsigned long>(k));
  return r;
}
// Raising f by the same k leaves the value unchanged, which is how operands are aligned. k must
// not be negative, because power_of_ten converts its exponent to unsigned.
mpz_class limbs_up(const mpz_class& n, long k) { return n * power_of_ten(6 * k); }

// The sign lives in n. One value has several forms: 1.5 is (1500000, 1) or (1500000000000, 2), and
// text prints them differently, so each operation has to settle on the right f.
struct Dec {
  mpz_class n;  // value n * 10^(-6 f)
  long f = 0;
};

Dec from_text(const std::string& t) {
  Dec d;
  std::string s = t;
  const bool negative = !s.empty() && s[0] == '-';
  if (negative) s.erase(0, 1);
  std::string whole = s, fraction;
  if (const auto p = s.find('.'); p != std::string::npos) {
    whole = s.substr(0, p);
    fraction = s.substr(p + 1);
  }
  // The fraction is padded to whole limbs: "-1.5" gives f = 1, fraction "500000" and n = -1500000.
  d.f = static_cast<long>((fraction.size() + 5) / 6);
  fraction.resize(static_cast<std::size_t>(6 * d.f), '0');
  // The explicit base 10 matters: operands may begin with 0, which GMP's default base would read
  // as an octal prefix.
  d.n = mpz_class((whole.empty() ? "0" : whole) + fraction, 10);
  if (negative) d.n = -d.n;
  return d;
}

// The text out$ gives for the value with exactly f fractional limbs.
std::string text(const Dec& d) {
  std::string s = mpz_class(abs(d.n)).get_str();
  const auto frac = static_cast<std::size_t>(6 * d.f);
  // Padding leaves at least one digit before the point: n = 5 with f = 1 becomes "0000005" and
  // prints as 0.000005.
  if (s.size() < frac + 1) s.insert(0, frac + 1 - s.size(), '0');
  std::string r = d.n < 0 ? "-" : "";
  r += s.substr(0, s.size() - frac);
  if (frac > 0) r += "." + s.substr(s.size() - frac);
  return r;
}

// The rounding rules: cut to F limbs, half up on the magnitude by the first cut limb.
Dec cut(Dec d, long places) {
  if (d.f <= places) return d;
  const mpz_class a = abs(d.n);
  // One limb beyond the kept places survives here and decides alone. A cut limb of 499999 rounds
  // down whatever follows it.
  const mpz_class kept = a / power_of_ten(6 * (d.f - places - 1));
  mpz_class q = kept / 1000000;
  if (kept % 1000000 >= 500000) q += 1;
  return Dec{d.n < 0 ? mpz_class(-q) : q, places};
}

// Only whole zero limbs go: 1.500000000000 becomes 1.500000, not 1.5. Zero ends with f = 0.
Dec tailzero(Dec d) {
  while (d.f > 0 && d.n % 1000000 == 0) {
    d.n /= 1000000;
    --d.f;
  }
  return d;
}

Dec ref_sum(const Dec& a, const Dec& b, long places) {
  // The sum keeps the longer fraction and is not stripped, so 0.5 + 0.5 is expected as 1.000000,
  // whereas ref_prod gives 1 for 0.5 * 2.
  const long f = std::max(a.f, b.f);
  return cut(Dec{limbs_up(a.n, f - a.f) + limbs_up(b.n, f - b.f), f}, places);
}
Dec ref_neg(Dec a) {
  a.n = -a.n;
  return a;
}
Dec ref_prod(const Dec& a, const Dec& b, long places) {
  // Stripping comes after the cut because rounding can itself produce zero limbs at the end.
  return tailzero(cut(Dec{a.n * b.n, a.f + b.f}, places));
}

// 2 R >= B on the leading twelve digits of both (R, B whole, B > 0).
bool half_or_more(const mpz_class& r, const mpz_class& b) {
  auto approx = [](const mpz_class& x, mpz_class& m, long& e) {
    const long limbs = x == 0 ? 0 : static_cast<long>((x.get_str().size() + 5) / 6);
    if (limbs <= 1) {
      m = x;
      e = 0;
    } else {
      // Keeps the top two limbs, 7 to 12 digits since the first may be partly filled, and counts
      // the dropped limbs in e.
      m = x / power_of_ten(6 * (limbs - 2));
      e = limbs - 2;
    }
  };
  mpz_class mr, mb;
  long er = 0, eb = 0;
  approx(r, mr, er);
  approx(b, mb, eb);
  if (mr == 0) return false;
  // The side with fewer dropped limbs is shifted up by the difference, so both compare at one
  // scale. As both were truncated, a remainder very near half can be judged differently than by an
  // exact test; replacing this with one would change expected digits.
  return limbs_up(2 * mr, std::max(0L, er - eb)) >= limbs_up(mb, std::max(0L, eb - er));
}

Dec ref_quot(const Dec& a, const Dec& b, long places) {
  // Scaling both sides makes the whole quotient count units of the last place. With one limb, 1 /
  // 3 becomes 1000000 / 3 = 333333, printed as 0.333333. The result has exactly that many limbs,
  // so 6 / 3 gives 2.000000.
  const mpz_class num = limbs_up(abs(a.n), places + b.f), den = limbs_up(abs(b.n), a.f);
  mpz_class q = num / den;
  if (half_or_more(num % den, den)) q += 1;
  return Dec{(a.n < 0) != (b.n < 0) ? mpz_class(-q) : q, places};
}

Dec ref_quot2(const Dec& a, const mpz_class& n, long places) {
  // The dividend is brought to the working limbs before dividing, so a longer fraction is rounded
  // twice. Unlike ref_quot, the half test below is exact.
  const Dec x = a.f < places ? Dec{limbs_up(a.n, places - a.f), places} : cut(a, places);
  const mpz_class m = abs(x.n);
  mpz_class q = m / n;
  if (2 * (m % n) >= n) q += 1;
  return Dec{a.n < 0 ? mpz_class(-q) : q, places};
}

Dec ref_mod(const Dec& a, const Dec& b, long places) {
  const long f = std::max(a.f, b.f);
  const Dec r = cut(Dec{limbs_up(abs(a.n), f - a.f) % limbs_up(abs(b.n), f - b.f), f}, places);
  // Without this exit, 6 mod -3 would reach the last line and give -3 instead of 0.
  if (r.n == 0) return Dec{};
  if (a.n >= 0 && b.n > 0) return r;
  if (a.n < 0 && b.n < 0) return ref_neg(r);
  // With unlike signs the divisor is added so that the result takes its sign: 7 mod -3 is -3 + 1 =
  // -2, and -7 mod 3 is 3 - 1 = 2.
  return ref_sum(b, a.n < 0 ? ref_neg(r) : r, places);
}

Dec ref_int(const Dec& a) {
  mpz_class q;
  // Floor division rounds towards minus infinity, so -1.5 gives -2; the / operator of mpz_class
  // would truncate to -1.
  mpz_fdiv_q(q.get_mpz_t(), a.n.get_mpz_t(), power_of_ten(6 * a.f).get_mpz_t());
  return Dec{q, 0};
}

Dec ref_pwr2(Dec x, unsigned n, long places) {
  Dec r{1, 0};
  // Every product is rounded, so the order of multiplications affects the last digits. For n = 5
  // the result takes x, then x is squared twice, then the result takes x^4. Even n = 1 passes
  // through ref_prod and is cut.
  for (; n != 0; n >>= 1) {
    if (n & 1) r = ref_prod(x, r, places);
    if (n > 1) x = ref_prod(x, x, places);
  }
  return r;
}

// Newton's rounded step from above the root until it repeats.
Dec ref_sqr(const Dec& a, long places) {
  // Zero needs its own exit: the iteration below would stop at one unit of the last place, because
  // half a unit rounds up to a whole one.
  if (a.n == 0) return Dec{};
  // The root in units of the last place is the square root of a.n moved by this many limbs. The
  // shift turns negative when a has more than twice the working limbs.
  const long shift = 2 * places - a.f;
  mpz_class g = shift >= 0 ? limbs_up(a.n, shift) : mpz_class(a.n / power_of_ten(-6 * shift));
  g = sqrt(g) + 2;
  Dec x{g, places};
  for (;;) {
    // Each step averages a / x and x with the rounded reference operations, so the point where it
    // settles includes their rounding and need not equal GMP's integer root.
    const Dec next = ref_quot2(ref_sum(ref_quot(a, x, places), x, places), 2, places);
    if (next.n == x.n && next.f == x.f) return x;
    x = next;
  }
}

// All draws come from one seeded engine, so adding or removing a draw changes every operand after
// it.
class Operands {
 public:
  explicit Operands(std::uint64_t seed) : rng_(seed) {}

  // Digit counts spread evenly over their logarithm, so that short and long operands
  // both come often; some operands are made of 0 and 9 only (carries, borrows, the
  // corrections of the quotient estimate).
  std::string text(int max_digits, bool fractions, bool sign = true) {
    // One operand in eight uses only 0 and 9, and one in eight of the rest only 0 and 1. Leading
    // zeros and zero itself can occur, so callers must guard divisors and logarithms.
    const std::string alphabet = pick(8) == 0 ? "09" : pick(8) == 0 ? "01" : "0123456789";
    std::string s = sign && pick(2) == 0 ? "-" : "";
    s += digits(log_count(max_digits), alphabet);
    if (fractions && pick(2) == 0) s += "." + digits(log_count(80), alphabet);
    return s;
  }
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  std::mt19937_64& rng() { return rng_; }

 private:
  int log_count(int max) {
    // With max = 2000, about half the counts are 44 or less. The clamp below keeps rounding in exp
    // from leaving 1 .. max.
    const double x = std::uniform_real_distribution<double>(0, std::log(max + 1.0))(rng_);
    return std::max(1, std::min(max, static_cast<int>(std::exp(x))));
  }
  std::string digits(int count, const std::string& alphabet) {
    std::string s;
    for (int i = 0; i < count; ++i)
      s += alphabet[static_cast<std::size_t>(pick(static_cast<int>(alphabet.size())))];
    return s;
  }
  std::mt19937_64 rng_;
};

struct Precision {
  int places;
  int cases;
  friend void PrintTo(const Precision& p, std::ostream* os) { *os << p.places << " places"; }
};

class HugeReference : public ::testing::TestWithParam<Precision> {
 protected:
  void SetUp() override {
    initialize();
    decimals(GetParam().places);
  }
  // Decimal places round up to whole limbs: 30 gives 5 and 60 gives 10.
  long limbs() const { return (GetParam().places + 5) / 6; }
};

TEST_P(HugeReference, ArithmeticAgreesDigitForDigit) {
  const long F = limbs();
  Operands gen(static_cast<std::uint64_t>(GetParam().places));
  for (int i = 0; i < GetParam().cases; ++i) {
    // Even rounds use whole numbers only; in odd rounds each operand has an even chance of a
    // fraction. Every third round keeps b to 30 integer digits, for operands of very unequal
    // length.
    const bool fractions = i % 2 == 1;
    const std::string ta = gen.text(2000, fractions),
                      tb = gen.text(i % 3 == 0 ? 30 : 2000, fractions);
    const std::string a = in_s(ta), b = in_s(tb);
    const Dec da = from_text(ta), db = from_text(tb);
    SCOPED_TRACE("a = " + ta + "\nb = " + tb);
    EXPECT_EQ(out_s(sum_s(a, b)), text(ref_sum(da, db, F)));
    EXPECT_EQ(out_s(dif_s(a, b)), text(ref_sum(da, ref_neg(db), F)));
    EXPECT_EQ(out_s(prod_s(a, b)), text(ref_prod(da, db, F)));
    EXPECT_EQ(out_s(int_s(a)), text(ref_int(da)));
    // Most multipliers fit in one limb; every fourth round allows up to 2^50, which a double still
    // holds exactly.
    const auto n = static_cast<unsigned long>(std::uniform_int_distribution<std::uint64_t>(
        1, i % 4 == 0 ? 1ULL << 50 : 999999)(gen.rng()));
    // No cut here: the product with a whole number keeps all of a's fractional limbs except
    // trailing zero ones, even beyond the working places.
    EXPECT_EQ(out_s(prod2_s(a, static_cast<double>(n))), text(tailzero(Dec{da.n * n, da.f})));
    EXPECT_EQ(out_s(quot2_s(a, static_cast<double>(n))), text(ref_quot2(da, n, F)));
    if (db.n != 0) {
      EXPECT_EQ(out_s(quot_s(a, b)), text(ref_quot(da, db, F)));
      EXPECT_EQ(out_s(mod_s(a, b)), text(ref_mod(da, db, F)));
    }
    // Small exponents for long operands bound the size: 2000 integer digits cubed already give
    // about 6000.
    const unsigned e = ta.size() > 200 ? 1 + static_cast<unsigned>(gen.pick(3))
                                       : 1 + static_cast<unsigned>(gen.pick(40));
    EXPECT_EQ(out_s(pwr2_s(a, e)), text(ref_pwr2(da, e, F)));
    const std::string root_text = ta[0] == '-' ? ta.substr(1) : ta;
    EXPECT_EQ(out_s(sqr_s(in_s(root_text))), text(ref_sqr(from_text(root_text), F)));
  }
}

// Long integers: Karatsuba on blocks, unequal lengths, the blocks beyond 8192 limbs.
TEST(HugeLongProducts, AgreeWithGmp) {
  initialize();
  Operands gen(7);
  auto digits = [&](std::size_t n) {
    // A nonzero first digit makes the operand exactly n digits long, so the sizes below are true
    // lengths. 50000 digits fill 8334 limbs.
    std::string s = std::to_string(1 + gen.pick(9));
    while (s.size() < n) s += static_cast<char>('0' + gen.pick(10));
    return s;
  };
  const std::pair<std::size_t, std::size_t> sizes[] = {{400, 400},    {3000, 30000}, {50000, 50001},
                                                       {12000, 9000}, {200, 20000},  {20000, 200},
                                                       {23, 777}};
  for (const auto& [na, nb] : sizes) {
    const std::string a = digits(na), b = digits(nb);
    const mpz_class expected = mpz_class(a, 10) * mpz_class(b, 10);
    EXPECT_EQ(out_s(prod_s(in_s(a), in_s(b))), expected.get_str()) << na << " x " << nb;
  }
  mpz_class p;
  // A power of two stays whole, so no rounding enters and all 30103 digits must match.
  mpz_ui_pow_ui(p.get_mpz_t(), 2, 100000);
  EXPECT_EQ(out_s(pwr2_s(two_s(), 100000)), p.get_str());
}

// Within one unit of the last place of the correctly rounded value.
using MpfrFunction = int (*)(mpfr_ptr, mpfr_srcptr, mpfr_rnd_t);

void expect_close(const std::string& result, const std::string& argument, MpfrFunction fn,
                  long places) {
  const Dec x = from_text(argument), y = from_text(out_s(result));
  mpfr_t v, scale;
  // Four bits cover a decimal digit, which needs about 3.32. Places 5 and the argument "0.5" give
  // 4 * (30 + 24 + 200) = 1016 bits.
  const mpfr_prec_t bits = 4 * (6 * places + 8 * static_cast<long>(argument.size()) + 200);
  // The list of variables is variadic and ends at a null pointer, which needs the cast to have the
  // pointer type MPFR reads.
  mpfr_inits2(bits, v, scale, static_cast<mpfr_ptr>(nullptr));
  mpfr_set_z(v, x.n.get_mpz_t(), MPFR_RNDN);
  mpfr_set_z(scale, power_of_ten(6 * x.f).get_mpz_t(), MPFR_RNDN);
  mpfr_div(v, v, scale, MPFR_RNDN);
  fn(v, v, MPFR_RNDN);
  // Multiplying by 10^(6 places) makes one unit of the last place equal to 1, so the tolerance
  // below is an integer difference.
  mpfr_set_z(scale, power_of_ten(6 * places).get_mpz_t(), MPFR_RNDN);
  mpfr_mul(v, v, scale, MPFR_RNDN);
  mpz_class expected;
  mpfr_get_z(expected.get_mpz_t(), v, MPFR_RNDN);
  // Freed before the assertion, which returns from this function when it fails.
  mpfr_clears(v, scale, static_cast<mpfr_ptr>(nullptr));
  // Must precede limbs_up, whose shift would otherwise be negative. A failure leaves only this
  // helper; the calling test goes on.
  ASSERT_LE(y.f, places) << argument;
  const mpz_class ours = limbs_up(y.n, places - y.f);
  EXPECT_LE(abs(ours - expected), 1)
      << "argument " << argument << "\nours     " << text(Dec{ours, places}) << "\nexpected "
      << text(Dec{expected, places});
}

TEST_P(HugeReference, FunctionsWithinAUnitOfTheLastPlace) {
  const long F = limbs();
  Operands gen(1000 + static_cast<std::uint64_t>(GetParam().places));
  const int cases = GetParam().cases / 4;
  for (int i = 0; i < cases; ++i) {
    // Moderate arguments: the 126-place constants bound what the reductions can do.
    const std::string angle = gen.text(3, true);
    expect_close(sin_s(in_s(angle)), angle, mpfr_sin, F);
    expect_close(cos_s(in_s(angle)), angle, mpfr_cos, F);
    const std::string any = gen.text(6, true);
    expect_close(atn_s(in_s(any)), any, mpfr_atan, F);
    const std::string power = gen.text(1, true);
    expect_close(exp_s(in_s(power)), power, mpfr_exp, F);
    // The final 1 keeps the number above zero even if all random digits are 0, so it is a valid
    // argument for log_s as well.
    const std::string small = "0." + std::string(static_cast<std::size_t>(gen.pick(20)), '0') +
                              gen.text(30, false, false) + "1";
    expect_close(exp_s(in_s(small)), small, mpfr_exp, F);
    const std::string positive = gen.text(40, true, false);
    // An unsigned operand may still be zero, for which log_s raises an error.
    if (iszero(in_s(positive)) == 0) expect_close(log_s(in_s(positive)), positive, mpfr_log, F);
    expect_close(log_s(in_s(small)), small, mpfr_log, F);
  }
}

INSTANTIATE_TEST_SUITE_P(Places, HugeReference,
                         ::testing::Values(Precision{30, 1000}, Precision{60, 600}),
                         [](const auto& p) { return std::to_string(p.param.places); });

// Sets no precision after initialize; the checks here that name one use 5 limbs, that is 30
// places.
class HugeFunctions : public ::testing::Test {
 protected:
  void SetUp() override { initialize(); }
};

TEST_F(HugeFunctions, EdgeCases) {
  const std::string half = in_s("0.5");
  EXPECT_EQ(isequal(sin_s(quot2_s(pi_s(), 6)), half), 1);
  // The lambda ignores its argument and returns 0.5, the exact sine of pi / 6. The text "0.5"
  // serves only to size the precision and label a failure.
  expect_close(
      sin_s(quot2_s(pi_s(), 6)), "0.5",
      [](mpfr_ptr r, mpfr_srcptr, mpfr_rnd_t) { return mpfr_set_d(r, 0.5, MPFR_RNDN); }, 5);
  EXPECT_EQ(out_s(cos_s(zero_s())), "1");
  const std::string x = in_s("2.345");
  // Comparing the raw strings demands that sine be odd to the last limb, not merely close.
  EXPECT_EQ(sin_s(neg_s(x)), neg_s(sin_s(x)));
  EXPECT_EQ(iszero(cos_s(pi2_s())), 1);
  try {
    tan_s(pi2_s());
    ADD_FAILURE() << "tan of pi/2";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), 280);
    EXPECT_EQ(e.text(), "Bad value for tan$");
  }
  EXPECT_EQ(isequal(atn_s(one_s()), pi4_s()), 1);
  EXPECT_EQ(atn_s(neg_s(one_s())), neg_s(atn_s(one_s())));
  expect_close(atn_s(in_s("1000")), "1000", mpfr_atan, 5);
  EXPECT_EQ(isgreater(pi2_s(), atn_s(in_s("1000"))), 1);
  EXPECT_EQ(out_s(exp_s(zero_s())), "1");
  const std::string e = in_s(
      "2.718281828459045235360287471352662497757247093699959574966967627724076630353547594571"
      "382178525166427427466391932003059921817413");
  EXPECT_EQ(isequal(exp_s(one_s()), e), 1);
  EXPECT_EQ(isequal(exp_s(neg_s(one_s())), quot_s(one_s(), e)), 1);
  EXPECT_EQ(out_s(log_s(one_s())), "0");
  const std::string ln2 = in_s(
      ".6931471805599453094172321214581765680755001343602552541206800094933936219696947156058"
      "63326996418687542001481020570685733685520");
  EXPECT_EQ(isequal(log_s(two_s()), ln2), 1);
  EXPECT_EQ(isequal(log_s(half), neg_s(ln2)), 1);
  // Zero is tried with and without a fraction, and a missing error is recorded without stopping
  // the remaining values.
  for (const char* bad : {"0", "-1", "0.000"}) {
    try {
      log_s(in_s(bad));
      ADD_FAILURE() << bad;
    } catch (const runtime::Error& err) {
      EXPECT_EQ(err.number(), 240);
      EXPECT_EQ(err.text(), "Zero or negative argument for log$");
    }
  }
}

}  // namespace
}  // namespace hugelib
