// The computations of stochastik: table cases, and differential tests against exact
// big integers and fractions (GMP) and an independent least-squares fit in long double.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "runtime/error.hpp"
#include "stochastik/computations.hpp"
#include "support/error_of.hpp"

namespace {

namespace d = stochastik::detail;

// The variance divides by n, not n - 1: for 1, 2, 3, 4 the squared deviations from 2.5 add up to
// 5, and 5 / 4 = 1.25. The rows are not all sorted, so the median depends on ordering: 4, -1, 2,
// 9, 2 has the middle value 2 only once it is sorted.
TEST(Measures, CountExtremesMeanMedianVariance) {
  struct Case {
    std::vector<double> values;
    double maximum, minimum, mean, median, variance;
  };
  const Case cases[] = {
      {{1, 2, 3, 4}, 4, 1, 2.5, 2.5, 1.25},
      {{5, 0, 7}, 7, 0, 4, 5, 26.0 / 3},
      {{5, 7}, 7, 5, 6, 6, 1},
      {{3}, 3, 3, 3, 3, 0},
      {{4, -1, 2, 9, 2}, 9, -1, 3.2, 2, 10.96},
  };
  for (const Case& c : cases) {
    const d::Measures m = d::measures(c.values);
    EXPECT_EQ(m.n, static_cast<int>(c.values.size()));
    EXPECT_EQ(m.maximum, c.maximum);
    EXPECT_EQ(m.minimum, c.minimum);
    EXPECT_DOUBLE_EQ(m.mean, c.mean);
    EXPECT_DOUBLE_EQ(m.median, c.median);
    EXPECT_NEAR(m.variance, c.variance, 1e-12);
    EXPECT_NEAR(m.deviation, std::sqrt(c.variance), 1e-12);
  }
}

TEST(Measures, EqualValuesHaveNoSpreadWhateverTheRounding) {
  // With the sum of squares less the square of the sum, 0.1 three times gave -1.2e-18.
  for (double x : {0.1, 0.7, 1e-5, 123.456, 1e8 + 0.1}) {
    const d::Measures m = d::measures({x, x, x, x, x, x, x});
    // The deviation is the square root of this value, so a remainder just below 0 would turn it
    // into NaN.
    EXPECT_GE(m.variance, 0) << x;
    EXPECT_NEAR(m.deviation, 0, 1e-9 * x) << x;
  }
}

TEST(MeasuresDifferential, AgainstExactFractions) {
  std::mt19937 rng(70);
  for (int trial = 0; trial < 500; ++trial) {
    // Up to 70 values with up to three decimals, as typed; some far from 0, so that the
    // sum of squares and the square of the sum would cancel.
    const int n = 1 + static_cast<int>(rng() % 70);
    // Counted in thousandths: 10^11 / 1000 = 10^8. Every third trial is shifted this way; the
    // others stay between -1000 and 1000.
    const long offset = trial % 3 == 0 ? 100000000000 : 0;  // values near 10^8
    std::vector<double> values;
    std::vector<mpq_class> exact;
    for (int i = 0; i < n; ++i) {
      const long thousandths = offset + static_cast<long>(rng() % 2000001) - 1000000;
      values.push_back(static_cast<double>(thousandths) / 1000);
      // The fraction is the decimal number itself, while the double beside it is only the nearest
      // binary value. GMP expects fractions in lowest terms for arithmetic and comparison, hence
      // canonicalize() before any use.
      exact.emplace_back(thousandths, 1000);
      exact.back().canonicalize();
    }
    const d::Measures m = d::measures(values);
    mpq_class sum = 0;
    for (const mpq_class& x : exact) sum += x;
    const mpq_class mean = sum / n;
    mpq_class squares = 0;
    // Squaring the deviations from the exact mean is harmless here, as fractions do not round;
    // only the finished variance is turned into a double.
    for (const mpq_class& x : exact) squares += (x - mean) * (x - mean);
    const double variance = mpq_class(squares / n).get_d();
    // From here on exact no longer matches values index by index; its two ends also serve as the
    // expected minimum and maximum.
    std::sort(exact.begin(), exact.end());
    // Both indices meet in the middle for odd n and straddle it for even n: n = 5 gives 2 and 2, n
    // = 4 gives 1 and 2.
    const mpq_class median = (exact[static_cast<std::size_t>((n + 1) / 2 - 1)] +
                              exact[static_cast<std::size_t>(n / 2)]) /
                             2;
    // The + 1 keeps an absolute tolerance for means near 0, where a purely relative one would
    // shrink to nothing. The median has no such floor: if it is exactly 0, the result must be 0
    // too.
    EXPECT_NEAR(m.mean, mean.get_d(), 1e-14 * (std::fabs(mean.get_d()) + 1)) << trial;
    EXPECT_NEAR(m.median, median.get_d(), 1e-15 * std::fabs(median.get_d())) << trial;
    EXPECT_NEAR(m.variance, variance, 1e-9 * variance + 1e-12) << trial;
    EXPECT_DOUBLE_EQ(m.minimum, exact.front().get_d()) << trial;
    EXPECT_DOUBLE_EQ(m.maximum, exact.back().get_d()) << trial;
  }
}

TEST(ClassCount, AValueOnABorderBelongsToTheClassThatBeginsThere) {
  // The arguments after the values are the start of the first class, the class width and the class
  // index from 0. The 5 therefore counts for k = 4, not for k = 3, although it is the upper border
  // of that class.
  const std::vector<double> values{1, 2, 2.5, 3, 4.999, 5};
  const int expected[] = {1, 2, 1, 1, 1, 0};  // [1,2) [2,3) [3,4) [4,5) [5,6) [6,7)
  for (int k = 0; k < 6; ++k) EXPECT_EQ(d::class_count(values, 1, 1, k), expected[k]) << k;
  // Borders that are not exact binary fractions: classes of 0.1 from 0.
  const std::vector<double> tenths{0.1, 0.2, 0.3};
  int total = 0;
  // In doubles 3 * 0.1 is slightly more than 0.3, so the class of 0.3 depends on how the border is
  // computed. The test leaves that open and checks the total, which changes if a value falls
  // between two classes or is counted in both.
  for (int k = 0; k < 5; ++k) total += d::class_count(tenths, 0, 0.1, k);
  EXPECT_EQ(total, 3);
}

// With n = 5 and k = 3 the counts are 5·4·3 = 60, 5^3 = 125, C(5, 3) = 10 and C(7, 3) = 35. The
// calls with 3 and 5 show that k may exceed n where repetition is allowed.
TEST(Combinatorics, TheFiveCounts) {
  EXPECT_EQ(d::ordered_without_repetition(5, 3), 60);
  EXPECT_EQ(d::ordered_with_repetition(5, 3), 125);
  EXPECT_EQ(d::binomial_coefficient(5, 3), 10);
  EXPECT_EQ(d::unordered_with_repetition(5, 3), 35);
  EXPECT_EQ(d::permutations(3), 6);
  EXPECT_EQ(d::ordered_with_repetition(3, 5), 243);
  EXPECT_EQ(d::unordered_with_repetition(3, 5), 21);
  EXPECT_EQ(d::permutations(5), 120);
  // 170! is about 7.26e306, the last factorial a double can hold; 171! has to raise the overflow
  // error instead of returning infinity.
  EXPECT_EQ(d::permutations(170) > 7e306, true);
  EXPECT_EQ(testing_support::error_of([] { d::permutations(171); }), runtime::kOverflow);
  EXPECT_EQ(testing_support::error_of([] { d::ordered_with_repetition(200, 200); }),
            runtime::kOverflow);
  EXPECT_EQ(testing_support::error_of([] { d::ordered_without_repetition(200, 200); }),
            runtime::kOverflow);
  // The result is small although 200! itself overflows, so dividing complete factorials would not
  // do.
  EXPECT_EQ(d::binomial_coefficient(200, 200), 1);
  EXPECT_EQ(d::binomial_coefficient(60, 30), 118264581564861424.0);  // beyond 2^53, still near
  // Choosing k of n with repetition is C(n + k - 1, k), here 200 + 200 - 1 = 399.
  EXPECT_EQ(d::unordered_with_repetition(200, 200), d::binomial_coefficient(399, 200));
}

TEST(CombinatoricsDifferential, AgainstBigIntegers) {
  std::mt19937 rng(12);
  std::uniform_int_distribution<int> pick(1, 120);
  for (int trial = 0; trial < 400; ++trial) {
    // The remainder plus 1 keeps k within 1 to n, so no count without repetition is 0 and the
    // ratios below have a nonzero divisor.
    const int n = pick(rng), k = 1 + pick(rng) % n;
    mpz_class exact;
    mpz_bin_uiui(exact.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
    // Comparing the ratio with 1 makes the tolerance relative, whatever the size of the counts.
    EXPECT_NEAR(d::binomial_coefficient(n, k) / exact.get_d(), 1, 1e-13) << n << " " << k;
    mpz_bin_uiui(exact.get_mpz_t(), static_cast<unsigned long>(n + k - 1),
                 static_cast<unsigned long>(k));
    EXPECT_NEAR(d::unordered_with_repetition(n, k) / exact.get_d(), 1, 1e-13) << n << " " << k;
    mpz_class falling = 1;
    // The product of the k largest factors, for n = 5 and k = 3 it is 3·4·5 = 60.
    for (int i = n - k + 1; i <= n; ++i) falling *= i;
    EXPECT_NEAR(d::ordered_without_repetition(n, k) / falling.get_d(), 1, 1e-13) << n << " " << k;
    // Below 2^53 the counts are exact.
    if (exact < mpz_class(1) << 53) {
      // Up to here exact held C(n + k - 1, k), which is at least C(n, k). The condition on it
      // therefore guarantees that the value computed now is below 2^53 as well.
      mpz_bin_uiui(exact.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
      EXPECT_EQ(d::binomial_coefficient(n, k), exact.get_d()) << n << " " << k;
    }
  }
}

TEST(Binomial, TenFair) {
  const d::Distribution b = d::binomial(10, 0.5);
  EXPECT_EQ(b.mode, 5);
  const double expected[] = {1, 10, 45, 120, 210, 252, 210, 120, 45, 10, 1};
  for (int k = 0; k <= 10; ++k) EXPECT_NEAR(b.p(k), expected[k] / 1024, 1e-15) << k;
}

TEST(BinomialDifferential, AgainstExactFractions) {
  std::mt19937 rng(7);
  for (int trial = 0; trial < 80; ++trial) {
    // Most with the running product, some large enough that it would leave the doubles.
    const int n = 1 + static_cast<int>(rng() % (trial % 8 == 0 ? 3000 : 300));
    // From 1 to 999, so p is never 0 or 1 and both colours can be drawn.
    const int thousandths = 1 + static_cast<int>(rng() % 999);
    const double p = thousandths / 1000.0;
    const d::Distribution b = d::binomial(n, p);
    // P(k) = C(n, k)·t^k·(1000 - t)^(n - k) / 1000^n.
    mpz_class scale;
    mpz_ui_pow_ui(scale.get_mpz_t(), 1000, static_cast<unsigned long>(n));
    double largest = 0;
    for (int k = 0; k <= n; ++k) {
      mpz_class c, red, white;
      mpz_bin_uiui(c.get_mpz_t(), static_cast<unsigned long>(n), static_cast<unsigned long>(k));
      mpz_ui_pow_ui(red.get_mpz_t(), static_cast<unsigned long>(thousandths),
                    static_cast<unsigned long>(k));
      mpz_ui_pow_ui(white.get_mpz_t(), static_cast<unsigned long>(1000 - thousandths),
                    static_cast<unsigned long>(n - k));
      // Only the quotient becomes a double. The scale alone, up to 1000^3000 = 10^9000, would be
      // far out of range.
      const double e = mpq_class(c * red * white, scale).get_d();
      largest = std::max(largest, e);
      // Relative accuracy where a probability can be shown; far in the tails only small.
      ASSERT_NEAR(b.p(k), e, 1e-9 * e + 1e-200) << "n " << n << " p " << p << " k " << k;
    }
    // The mode is checked by its probability, not its index, because two neighbours can share the
    // maximum: for n = 1 and p = 0.5 both 0 and 1 have 0.5.
    EXPECT_NEAR(b.p(b.mode), largest, 1e-9 * largest) << n << " " << p;
  }
}

TEST(Hypergeometric, SmallUrns) {
  // Two balls drawn from four, two of them red: of the C(4, 2) = 6 draws, 1 has no red ball, 2·2 =
  // 4 have one and 1 has two.
  const d::Distribution h = d::hypergeometric(2, 4, 2);
  EXPECT_NEAR(h.p(0), 1.0 / 6, 1e-15);
  EXPECT_NEAR(h.p(1), 4.0 / 6, 1e-15);
  EXPECT_NEAR(h.p(2), 1.0 / 6, 1e-15);
  EXPECT_EQ(h.mode, 1);
  // Every ball drawn but one: the support is two values.
  const d::Distribution all = d::hypergeometric(9, 10, 1);
  EXPECT_NEAR(all.p(0), 0.1, 1e-15);
  EXPECT_NEAR(all.p(1), 0.9, 1e-15);
}

TEST(HypergeometricDifferential, AgainstBigIntegers) {
  std::mt19937 rng(31);
  for (int trial = 0; trial < 300; ++trial) {
    const int m = 2 + static_cast<int>(rng() % 2000);
    // Both n and r lie between 1 and m - 1; m is at least 2, so the modulus is never 0.
    const int n = 1 + static_cast<int>(rng() % static_cast<unsigned>(m - 1));
    const int r = 1 + static_cast<int>(rng() % static_cast<unsigned>(m - 1));
    const d::Distribution h = d::hypergeometric(n, m, r);
    mpz_class all;
    mpz_bin_uiui(all.get_mpz_t(), static_cast<unsigned long>(m), static_cast<unsigned long>(n));
    // The loop skips zero probabilities, so a distribution that is 0 everywhere would pass it
    // unnoticed; this line catches that.
    ASSERT_GT(h.p(h.mode), 0) << n << " " << m << " " << r;
    for (int k = 0; k <= n; ++k) {
      if (h.p(k) == 0) continue;  // outside the three-sigma range
      mpz_class red, white;
      mpz_bin_uiui(red.get_mpz_t(), static_cast<unsigned long>(r), static_cast<unsigned long>(k));
      mpz_bin_uiui(white.get_mpz_t(), static_cast<unsigned long>(m - r),
                   static_cast<unsigned long>(n - k));
      const double exact = mpq_class(red * white, all).get_d();
      // Where k > r or n - k > m - r, one coefficient is 0, and with it both exact and the
      // tolerance. A nonzero probability for an impossible k thus fails.
      EXPECT_NEAR(h.p(k), exact, 1e-10 * exact)
          << "n " << n << " m " << m << " r " << r << " k " << k;
    }
  }
}

// --- regression ------------------------------------------------------------------------

runtime::NumArray pairs_of(const std::vector<std::pair<double, double>>& xy) {
  // One row for each pair, indexed from 1, with x in column 1 and y in column 2.
  runtime::NumArray a({1, static_cast<int>(xy.size())}, {1, 2});
  for (std::size_t i = 0; i < xy.size(); ++i) {
    a(static_cast<int>(i) + 1, 1) = xy[i].first;
    a(static_cast<int>(i) + 1, 2) = xy[i].second;
  }
  return a;
}

TEST(Fit, TheCasesOfEachType) {
  struct Case {
    int type;
    std::vector<std::pair<double, double>> xy;
    double dx, dy;
    std::vector<double> c;
    double r2, spread;
  };
  // Types 10 and 11 return the logarithms of their factors: 3·x^2 gives ln 3 and 2, 2·3^x gives ln
  // 2 and ln 3. In the shifted case dx = 1 turns x = 0, 1, 3 into 1, 2, 4, so the coefficients
  // equal those of the row before.
  const Case cases[] = {
      {1, {{1, 2}, {2, 4}, {3, 6}}, 0, 0, {0, 2}, 1, 0},
      {1, {{1, 2}, {2, 1}}, 0, 0, {3, -1}, 1, 0},  // two pairs: no measures computed
      {1, {{0, 1}, {1, 3}, {2, 2}, {3, 5}}, 0, 0, {1.1, 1.1}, 6.05 / 8.75, 1.1618950038622251},
      {5, {{1, 1}, {2, 3}, {3, 2}}, 0, 0, {-4, 6.5, -1.5}, 1, 0},  // degree 2 only
      {2, {{-1, 1}, {0, 0}, {1, 1}, {2, 4}}, 0, 0, {0, 0, 1}, 1, 0},
      {10, {{1, 3}, {2, 12}, {4, 48}}, 0, 0, {std::log(3.0), 2}, 1, 0},
      {10, {{0, 3}, {1, 12}, {3, 48}}, 1, 0, {std::log(3.0), 2}, 1, 0},  // shifted into range
      {11, {{0, 2}, {1, 6}, {2, 18}}, 0, 0, {std::log(2.0), std::log(3.0)}, 1, 0},
      {12, {{1, 1}, {std::exp(1.0), 3}, {std::exp(2.0), 5}}, 0, 0, {1, 2}, 1, 0},
  };
  for (const Case& c : cases) {
    const d::Fit f = d::fit(c.type, pairs_of(c.xy), c.dx, c.dy);
    // The number of coefficients also shows the degree used: type 5 with three pairs must come
    // back with three, not six. The loop below relies on equal sizes.
    ASSERT_EQ(f.c.size(), c.c.size()) << c.type;
    for (std::size_t k = 0; k < c.c.size(); ++k)
      EXPECT_NEAR(f.c[k], c.c[k], 1e-9) << c.type << " c" << k;
    EXPECT_NEAR(f.r2, c.r2, 1e-9) << c.type;
    EXPECT_NEAR(f.spread, c.spread, 1e-7) << c.type;
  }
}

TEST(Fit, FailuresRaise) {
  using testing_support::error_of;
  // A logarithm of x <= 0, all x equal (a zero denominator), all y equal (no spread to
  // explain), and normal equations without a unique solution.
  EXPECT_EQ(error_of([] {
              d::fit(10, pairs_of({{0, 1}, {1, 2}, {2, 3}}), 0, 0);
            }),
            runtime::kLogOfNonPositive);
  EXPECT_EQ(error_of([] {
              // Type 11 takes the logarithm of y, so here the -2 is at fault, not x = 0.
              d::fit(11, pairs_of({{0, 1}, {1, -2}}), 0, 0);
            }),
            runtime::kLogOfNonPositive);
  EXPECT_EQ(error_of([] {
              d::fit(1, pairs_of({{1, 1}, {1, 2}, {1, 3}}), 0, 0);
            }),
            runtime::kDivisionByZero);
  EXPECT_EQ(error_of([] {
              d::fit(1, pairs_of({{1, 2}, {2, 2}, {3, 2}}), 0, 0);
            }),
            runtime::kDivisionByZero);
  // Four pairs would suffice for degree 3, but all have x = 1, so the powers of x cannot be told
  // apart. The straight line reports such data as a division by zero, the higher degree with an
  // error number of its own.
  EXPECT_EQ(error_of([] { d::fit(3, pairs_of({{1, 1}, {1, 2}, {1, 3}, {1, 5}}), 0, 0); }), 777);
}

TEST(Fit, ANearlyPerfectFitHasNoImaginarySpread) {
  // SST - SSR cancels to a rounding remainder that may be negative.
  std::vector<std::pair<double, double>> xy;
  for (int i = 1; i <= 45; ++i) xy.push_back({i * 0.1, 0.3 + 0.7 * i * 0.1});
  for (int type : {1, 2, 3, 4}) {
    const d::Fit f = d::fit(type, pairs_of(xy), 0, 0);
    // NaN fails this comparison too, so a root of a negative remainder cannot slip through.
    EXPECT_GE(f.spread, 0) << type;
    EXPECT_NEAR(f.spread, 0, 1e-6) << type;
  }
}

TEST(Fit, CurveValuesSkipWhatCannotBeComputed) {
  // The pairs lie on y = 1 + log2(x), hence the value 2 at x = 2. Points outside the domain are
  // reported by a false result, not by a raised error.
  const d::Fit lg = d::fit(12, pairs_of({{1, 1}, {2, 2}, {4, 3}}), 0, 0);
  double y = 0;
  EXPECT_FALSE(d::curve_value(lg, 0, y));
  EXPECT_FALSE(d::curve_value(lg, -1, y));
  EXPECT_TRUE(d::curve_value(lg, 2, y));
  EXPECT_NEAR(y, 2, 1e-12);
  const d::Fit geo = d::fit(10, pairs_of({{1, 1}, {4, 2}, {9, 3}}), 0, 0);  // y = x^0.5
  EXPECT_FALSE(d::curve_value(geo, -2, y));
  EXPECT_TRUE(d::curve_value(geo, 16, y));
  EXPECT_NEAR(y, 4, 1e-9);
  const d::Fit ex = d::fit(11, pairs_of({{0, 1}, {1, 10}, {2, 100}}), 0, 0);
  EXPECT_FALSE(d::curve_value(ex, 400, y));  // 10^400
}

// Least squares by Householder QR of the design matrix in long double: an independent
// way to the polynomial's coefficients.
std::vector<long double> least_squares(const std::vector<std::pair<double, double>>& xy,
                                       int degree) {
  const std::size_t n = xy.size(), m = static_cast<std::size_t>(degree) + 1;
  std::vector<std::vector<long double>> a(n, std::vector<long double>(m));
  std::vector<long double> b(n);
  for (std::size_t i = 0; i < n; ++i) {
    long double p = 1;
    // Row i becomes 1, x, x^2 and so on up to the degree, each power made from the one before.
    for (std::size_t j = 0; j < m; ++j, p *= xy[i].first) a[i][j] = p;
    b[i] = xy[i].second;
  }
  for (std::size_t k = 0; k < m; ++k) {
    long double norm = 0;
    for (std::size_t i = k; i < n; ++i) norm += a[i][k] * a[i][k];
    norm = std::sqrt(norm);
    // The sign is opposite to the diagonal element's, so the subtraction in v[k] adds magnitudes
    // and loses no digits: with a[k][k] = 3 and norm 5, alpha is -5 and v[k] is 8.
    const long double alpha = a[k][k] > 0 ? -norm : norm;
    std::vector<long double> v(n, 0);
    for (std::size_t i = k; i < n; ++i) v[i] = a[i][k];
    v[k] -= alpha;
    long double vv = 0;
    for (std::size_t i = k; i < n; ++i) vv += v[i] * v[i];
    // This happens only if the column is already 0 from row k down; there is nothing to reflect,
    // and vv is a divisor below.
    if (vv == 0) continue;
    for (std::size_t j = k; j < m; ++j) {
      long double s = 0;
      // The sum must be complete before the column changes. v is a copy, because for j = k the
      // column it was taken from is overwritten.
      for (std::size_t i = k; i < n; ++i) s += v[i] * a[i][j];
      for (std::size_t i = k; i < n; ++i) a[i][j] -= 2 * s / vv * v[i];
    }
    // The right-hand side gets the same reflection, which leaves the least-squares solution
    // unchanged.
    long double s = 0;
    for (std::size_t i = k; i < n; ++i) s += v[i] * b[i];
    for (std::size_t i = k; i < n; ++i) b[i] -= 2 * s / vv * v[i];
  }
  std::vector<long double> c(m);
  // Back substitution from the last coefficient, as each row needs those after it. The decrement
  // inside the condition lets the unsigned index reach 0 without wrapping. The diagonal must be
  // nonzero, which takes at least m different x.
  for (std::size_t k = m; k-- > 0;) {
    long double s = b[k];
    for (std::size_t j = k + 1; j < m; ++j) s -= a[k][j] * c[j];
    c[k] = s / a[k][k];
  }
  return c;
}

TEST(FitDifferential, PolynomialsAgainstLeastSquaresInLongDouble) {
  std::mt19937 rng(45);
  std::uniform_real_distribution<double> coordinate(-5, 5), noise(-0.5, 0.5);
  for (int trial = 0; trial < 200; ++trial) {
    const int degree = 1 + trial % 4;
    // At least degree + 2 pairs leave n - degree - 1 >= 1 as the divisor of the spread.
    const int n = degree + 2 + static_cast<int>(rng() % 20);
    std::vector<std::pair<double, double>> xy;
    for (int i = 0; i < n; ++i) {
      const double x = coordinate(rng);
      // The underlying curve is a parabola with noise, so degree 1 fits it poorly and degrees 3
      // and 4 have more terms than it needs.
      xy.push_back({x, 1 - 2 * x + 0.5 * x * x + noise(rng)});
    }
    const std::vector<long double> ref = least_squares(xy, degree);
    const d::Fit f = d::fit(degree == 1 ? 1 : degree, pairs_of(xy), 0, 0);
    ASSERT_EQ(f.c.size(), ref.size());
    for (std::size_t k = 0; k < ref.size(); ++k)
      EXPECT_NEAR(f.c[k], static_cast<double>(ref[k]),
                  1e-7 * (1 + std::fabs(static_cast<double>(ref[k]))))
          << "trial " << trial << " c" << k;
    // R^2 and the spread from the residuals of the reference fit.
    long double mean = 0, sst = 0, sse = 0;
    for (const auto& [x, y] : xy) mean += y;
    mean /= n;
    for (const auto& [x, y] : xy) {
      long double v = 0;
      // Horner's scheme from the highest coefficient down.
      for (std::size_t k = ref.size(); k-- > 0;) v = v * x + ref[k];
      sst += (y - mean) * (y - mean);
      sse += (y - v) * (y - v);
    }
    // For a least-squares fit with a constant term, 1 - SSE / SST equals SSR / SST, so this
    // reaches R^2 by another route.
    EXPECT_NEAR(f.r2, static_cast<double>(1 - sse / sst), 1e-8) << "trial " << trial;
    EXPECT_NEAR(f.spread, static_cast<double>(std::sqrt(sse / (n - degree - 1))), 1e-7)
        << "trial " << trial;
  }
}

}  // namespace
