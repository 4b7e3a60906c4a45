// Polynomial product and division, the numerical derivatives, normiere, formatiere and
// bereich; product and division also against exact rational arithmetic.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "mat1/mat1.hpp"
#include "platform/cp437.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "support/error_of.hpp"
#include "trees/trees.hpp"

namespace {

using runtime::NumArray;
using testing_support::error_of;

NumArray poly(const std::vector<double>& c) {
  NumArray p({0, static_cast<int>(c.size()) - 1});
  for (std::size_t k = 0; k < c.size(); ++k) p(static_cast<int>(k)) = c[k];
  return p;
}
std::vector<double> coefficients(const NumArray& p) { return p.elements(); }

TEST(Polynomials, ProductAndDivisionOfSmallCases) {
  struct Case {
    std::vector<double> p, q, product, quotient, remainder;
  };
  const Case cases[] = {
      // (1 + x)(1 - x)
      {{1, 1}, {1, -1}, {1, 0, -1}, {-1, 0}, {2, 0}},
      // (x^2 - 1) / (x - 1) = x + 1, nothing left
      {{-1, 0, 1}, {-1, 1}, {1, -1, -1, 1}, {1, 1, 0}, {0, 0, 0}},
      // (x^2 + 1) / (x - 1) = x + 1, remainder 2
      {{1, 0, 1}, {-1, 1}, {-1, 1, -1, 1}, {1, 1, 0}, {2, 0, 0}},
      // a divisor of higher degree: quotient 0, remainder the dividend
      {{0, 1}, {0, 0, 1}, {0, 0, 0, 1}, {0, 0}, {0, 1}},
      // a constant divisor halves the dividend
      {{4, 0, 2}, {2}, {8, 0, 4}, {2, 0, 1}, {0, 0, 0}},
  };
  for (const Case& c : cases) {
    NumArray r, s, t;
    mat1::polynomprodukt(poly(c.p), poly(c.q), r);
    mat1::polynomdivision(poly(c.p), poly(c.q), s, t);
    EXPECT_EQ(r.rows(), (runtime::Bounds{0, static_cast<int>(c.product.size()) - 1}));
    EXPECT_EQ(coefficients(r), c.product);
    EXPECT_EQ(s.rows(), (runtime::Bounds{0, static_cast<int>(c.p.size()) - 1}));
    EXPECT_EQ(coefficients(s), c.quotient);
    EXPECT_EQ(coefficients(t), c.remainder);
  }
}

TEST(Polynomials, CancellationLeavesTrueZerosInTheRemainder) {
  // (x^2 - 0.01) / (x - 0.1) in doubles: 0.1 * 0.1 is not 0.01, but the remainder is 0.
  NumArray s, t;
  mat1::polynomdivision(poly({-0.01, 0, 1}), poly({-0.1, 1}), s, t);
  EXPECT_EQ(coefficients(t), (std::vector<double>{0, 0, 0}));
  EXPECT_DOUBLE_EQ(s(0), 0.1);
  EXPECT_EQ(s(1), 1);
}

// Exact long division over the rationals.
void exact_division(const std::vector<mpq_class>& p, const std::vector<mpq_class>& q,
                    std::vector<mpq_class>& s, std::vector<mpq_class>& t) {
  const std::size_t m = p.size() - 1, n = q.size() - 1;
  s.assign(m + 1, 0);
  t = p;
  for (std::size_t k = m + 1; k-- > n;) {
    s[k - n] = t[k] / q[n];
    for (std::size_t j = 0; j <= n; ++j) t[k - j] -= s[k - n] * q[n - j];
  }
}

TEST(PolynomialsDifferential, ProductAndDivisionAgreeWithExactRationals) {
  std::mt19937 rng(20261220);
  std::uniform_int_distribution<int> coefficient(-9, 9), degree(0, 9);
  for (int round = 0; round < 500; ++round) {
    std::vector<double> p(static_cast<std::size_t>(degree(rng)) + 1),
        q(static_cast<std::size_t>(degree(rng)) + 1);
    for (double& c : p) c = coefficient(rng);
    for (double& c : q) c = coefficient(rng);
    while (q.back() == 0) q.back() = coefficient(rng);
    std::vector<mpq_class> ep(p.begin(), p.end()), eq(q.begin(), q.end()), es, et;
    exact_division(ep, eq, es, et);

    NumArray r, s, t;
    mat1::polynomprodukt(poly(p), poly(q), r);
    for (std::size_t k = 0; k < p.size() + q.size() - 1; ++k) {
      mpq_class sum = 0;
      for (std::size_t i = 0; i < p.size(); ++i)
        if (k >= i && k - i < q.size()) sum += ep[i] * eq[k - i];
      ASSERT_EQ(r(static_cast<int>(k)), sum.get_d()) << round;
    }
    mat1::polynomdivision(poly(p), poly(q), s, t);
    // The cut-off may zero what is below 1e-7 of a subtracted term; the terms are bounded
    // by the largest quotient coefficient times the largest divisor coefficient.
    double biggest = 1;
    for (const mpq_class& c : es) biggest = std::max(biggest, std::fabs(c.get_d()));
    const double tolerance = 1e-6 * biggest * 9;
    for (std::size_t k = 0; k < p.size(); ++k) {
      ASSERT_NEAR(s(static_cast<int>(k)), es[k].get_d(), tolerance) << round << " quotient " << k;
      ASSERT_NEAR(t(static_cast<int>(k)), et[k].get_d(), tolerance) << round << " remainder " << k;
    }
    // Above the remainder's degree the entries are exactly 0.
    for (std::size_t k = q.size() - 1; k < p.size(); ++k)
      ASSERT_EQ(t(static_cast<int>(k)), 0) << round;
  }
}

class Derivatives : public ::testing::Test {
 protected:
  void SetUp() override { trees::initialize(); }
  static void compile(const std::string& term) {
    int nv = 0, ok = 0;
    trees::formula(term, nv, ok);
    ASSERT_EQ(ok, 1) << term;
  }
};

TEST_F(Derivatives, FirstDerivativeCases) {
  struct Case {
    const char* term;
    double x;
    double derivative;
  };
  // clang-format off
  const Case cases[] = {
      {"x^2", 3, 6},
      {"x^2", 0, 0},     // the one-sided slopes have opposite signs: exactly 0
      {"abs(x)", 0, 0},  // a corner, but no jump
      {"3", 5, 0},
      {"2*x+1", -4, 2},
  };
  // clang-format on
  for (const Case& c : cases) {
    compile(c.term);
    EXPECT_NEAR(mat1::abl1(c.x), c.derivative, 1e-6) << c.term << " at " << c.x;
  }
  compile("x^2");
  EXPECT_EQ(mat1::abl1(0), 0);
}

TEST_F(Derivatives, UndefinedPointsAndJumpsAreErrors) {
  compile("1/x");
  EXPECT_EQ(error_of([] { mat1::abl1(0); }), mat1::kDefLuecke);
  try {
    mat1::abl1(0);
  } catch (const runtime::Error& e) {
    EXPECT_EQ(platform::cp437::to_utf8(e.text()), "Def-Lücke");
  }
  compile("sqr(x)");
  EXPECT_EQ(error_of([] { mat1::abl1(0); }), mat1::kDefLuecke);  // undefined left of 0
  // A jump of more than 1e10 where the slope changes sign.
  compile("1000000*abs(x)");
  EXPECT_EQ(error_of([] { mat1::abl1(0); }), 0);  // steps of 1000: a corner
  compile("1/abs(x-0.0001)^3");
  EXPECT_EQ(error_of([] { mat1::abl1(0); }), mat1::kKnick);
  // Errors of the first derivative pass through the second.
  compile("1/x");
  EXPECT_EQ(error_of([] { mat1::abl2(0.001); }), mat1::kDefLuecke);
}

TEST_F(Derivatives, SecondDerivativeCases) {
  compile("x^3");
  EXPECT_NEAR(mat1::abl2(2), 12, 1e-3);
  compile("x^2");
  EXPECT_NEAR(mat1::abl2(1), 2, 1e-3);
  compile("sin(x)");
  EXPECT_NEAR(mat1::abl2(1), -std::sin(1.0), 1e-3);
}

TEST_F(Derivatives, CubicsAgreeWithTheirDerivativesAtRandomPoints) {
  std::mt19937 rng(7);
  std::uniform_int_distribution<int> coefficient(-5, 5);
  std::uniform_real_distribution<double> point(-3, 3);
  int checked = 0;
  for (int round = 0; round < 200; ++round) {
    const double a = coefficient(rng), b = coefficient(rng), c = coefficient(rng),
                 d = coefficient(rng);
    const double x = std::round(point(rng) * 1000) / 1000;
    auto term_of = [](double v) { return "(" + std::to_string(static_cast<int>(v)) + ")"; };
    compile(term_of(a) + "*x^3+" + term_of(b) + "*x^2+" + term_of(c) + "*x+" + term_of(d));
    const double d1 = 3 * a * x * x + 2 * b * x + c, d2 = 6 * a * x + 2 * b;
    // Away from extrema and inflections, where the routines answer 0 on purpose.
    if (std::fabs(d1) < 0.5 || std::fabs(d2) < 0.5) continue;
    ++checked;
    EXPECT_NEAR(mat1::abl1(x), d1, 1e-5 + 1e-6 * std::fabs(a)) << round;
    EXPECT_NEAR(mat1::abl2(x), d2, 1e-3) << round;
  }
  EXPECT_GT(checked, 100);
}

TEST(Normiere, SmallWholeTriples) {
  struct Case {
    double a, b, c, ra, rb, rc;
  };
  // clang-format off
  const Case cases[] = {
      {0.5, 1, 1.5, 1, 2, 3},
      {0, -2, 4, 0, 1, -2},
      {0, 0, -7, 0, 0, 1},
      {-3, 6, -9, 1, -2, 3},
      {0.0001, 0, 0, 0, 0, 0},  // rounds to the null vector, which stays
      {0, 0, 0, 0, 0, 0},
      {0.3333, 0.6667, 0, 333, 667, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    double a = c.a, b = c.b, cc = c.c;
    mat1::normiere(a, b, cc);
    EXPECT_EQ(a, c.ra) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(b, c.rb) << c.a << " " << c.b << " " << c.c;
    EXPECT_EQ(cc, c.rc) << c.a << " " << c.b << " " << c.c;
    for (double v : {a, b, cc}) EXPECT_FALSE(v == 0 && std::signbit(v)) << "a negative zero";
  }
}

TEST(Formatiere, RightAlignedToTheLongest) {
  const mat1::Formatted f = mat1::formatiere(1, -2.5, 10);
  EXPECT_EQ(f.blank, "    ");
  EXPECT_EQ(f.sa, "   1");
  EXPECT_EQ(f.sb, "-2.5");
  EXPECT_EQ(f.sc, "  10");
  const mat1::Formatted g = mat1::formatiere(7, 8, 9);
  EXPECT_EQ(g.blank, " ");
  EXPECT_EQ(g.sa + g.sb + g.sc, "789");
}

TEST(Bereich, FirstRoundSizeAbove) {
  const std::pair<double, double> cases[] = {{23, 50}, {1000, 1000}, {5000, 1000}, {0, 1},
                                             {1, 2},   {-4, 1},      {499.9, 500}};
  for (auto [w, expected] : cases) {
    double v = w;
    mat1::bereich(v);
    EXPECT_EQ(v, expected) << w;
  }
}

}  // namespace
