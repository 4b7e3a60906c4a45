// The computations of the space geometry paragraphs against exact fractions and long
// double, and their edge cases.

#include <gmpxx.h>
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numeric>
#include <random>

#include "geo2/space.hpp"
#include "runtime/array.hpp"
#include "runtime/error.hpp"
#include "support/error_of.hpp"

namespace {

using geo2::detail::LineCase;
using geo2::detail::Vec3;
using testing_support::error_of;
using Q3 = std::array<mpq_class, 3>;

// A decimal with two places, as typed: its double and its exact value.
struct Typed {
  double d;
  mpq_class q;
};
// The same count of hundredths feeds both members, so the double and the fraction stand for one
// decimal: typed(-250) gives -2.5 and -5/2.
Typed typed(int hundredths) {
  mpq_class q(hundredths, 100);
  // GMP expects fractions in lowest terms with a positive denominator, and the two-argument
  // constructor does not reduce; without this step comparisons such as 50/100 == 1/2 could fail.
  q.canonicalize();
  // Both operands are exact in double, so the quotient is rounded once and is the double nearest
  // to the decimal, the same one that reading its text gives.
  return {hundredths / 100.0, q};
}

// The declared return type makes GMP evaluate its lazy expression here, so callers get a finished
// value and no references to temporaries.
mpq_class dot(const Q3& a, const Q3& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; }
Q3 cross(const Q3& a, const Q3& b) {
  return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}
// Takes over the exact binary value of each double. For 0.1 that is not 1/10, so decimals that
// must be exact go through typed() instead.
Q3 q3(const Vec3& v) { return {mpq_class(v[0]), mpq_class(v[1]), mpq_class(v[2])}; }

// Builds the argument form of plane_through and sphere_through: one row per point, one column per
// coordinate, with both indices counted from 1.
runtime::NumArray points_array(const std::vector<Vec3>& p) {
  runtime::NumArray a({1, static_cast<int>(p.size())}, {1, 3});
  for (std::size_t i = 0; i < p.size(); ++i)
    for (int j = 0; j < 3; ++j) a(static_cast<int>(i) + 1, j + 1) = p[i][j];
  return a;
}

TEST(PlaneThroughPoints, ExamplesFromTheUnitPointsToAPlaneParallelToAnAxis) {
  // clang-format off
  struct Case {
    const char* what;
    std::vector<Vec3> points;
    Vec3 n;
    double d, distance;
  } cases[] = {
      {"unit points", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}, {1, 1, 1}, 1, 1 / std::sqrt(3.0)},
      {"half points", {{0.5, 0, 0}, {0, 0.5, 0}, {0, 0, 0.5}}, {1, 1, 1}, 0.5,
       0.5 / std::sqrt(3.0)},
      {"through the origin", {{0, 0, 0}, {1, 0, 0}, {0, 1, 1}}, {0, 1, -1}, 0, 0},
      {"z = 1", {{0, 0, 1}, {1, 0, 1}, {0, 1, 1}}, {0, 0, 1}, 1, 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    // In the third case the differences (1, 0, 0) and (0, 1, 1) have the cross product (0, -1, 1),
    // yet (0, 1, -1) is expected; in the second the raw product (0.25, 0.25, 0.25) must come out
    // as (1, 1, 1). Sign and scale are therefore part of the expected result.
    const geo2::detail::PlaneThroughPoints p = geo2::detail::plane_through(points_array(c.points));
    EXPECT_FALSE(p.collinear) << c.what;
    EXPECT_EQ(p.e.n, c.n) << c.what;
    EXPECT_EQ(p.e.d, c.d) << c.what;
    EXPECT_NEAR(p.distance, c.distance, 1e-15) << c.what;
  }
  // The differences from the first point are (1, 1, 1) and (-4, -4, -4); their cross product is
  // zero, so no plane is fixed.
  EXPECT_TRUE(
      geo2::detail::plane_through(points_array({{1, 1, 1}, {2, 2, 2}, {-3, -3, -3}})).collinear);
}

TEST(PlaneThroughPointsDifferential, WholeNormalAndDistanceAgainstFractions) {
  // The fixed seed repeats the same sequence on each run, so the trial number printed with a
  // failure is enough to find its input again.
  std::mt19937_64 rng(93);
  std::uniform_int_distribution<int> d(-20, 20);
  for (int trial = 0; trial < 1000; ++trial) {
    std::vector<Vec3> p(3);
    std::array<Q3, 3> q;
    // Whole numbers up to 20 are exact in double, so q holds precisely the points that
    // plane_through receives.
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) p[i][j] = d(rng), q[i][j] = p[i][j];
    const Q3 u{q[1][0] - q[0][0], q[1][1] - q[0][1], q[1][2] - q[0][2]};
    const Q3 v{q[2][0] - q[0][0], q[2][1] - q[0][1], q[2][2] - q[0][2]};
    const Q3 exact = cross(u, v);
    const geo2::detail::PlaneThroughPoints e = geo2::detail::plane_through(points_array(p));
    const bool collinear = exact[0] == 0 && exact[1] == 0 && exact[2] == 0;
    ASSERT_EQ(e.collinear, collinear) << trial;
    // Without a normal there is nothing to compare, and the distance below would divide by zero.
    if (collinear) continue;
    // The whole normal is parallel to the exact one, and all three points lie on the plane.
    const Q3 n = q3(e.e.n);
    // A zero cross product accepts any scale and sign of n. It would accept n = 0 as well, but
    // then the checks below fail: either on the plane equation or on a distance of 0/0, which is
    // NaN and near nothing.
    const Q3 c = cross(n, exact);
    ASSERT_TRUE(c[0] == 0 && c[1] == 0 && c[2] == 0) << trial;
    // Compared as fractions without a tolerance, so a rounded normal or right-hand side would show
    // up here.
    for (int i = 0; i < 3; ++i) ASSERT_EQ(dot(n, q[i]), mpq_class(e.e.d)) << trial;
    const long double distance = std::fabs(static_cast<long double>(e.e.d)) /
                                 std::sqrt(static_cast<long double>(dot(n, n).get_d()));
    // The 1 in the tolerance keeps it useful for planes through or near the origin, while the
    // second term lets it grow with the distance.
    ASSERT_NEAR(e.distance, static_cast<double>(distance),
                1e-12 * (1 + static_cast<double>(distance)))
        << trial;
  }
}

TEST(SphereThroughPoints, UnitSphereAndPointsInOnePlane) {
  const auto s =
      geo2::detail::sphere_through(points_array({{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, 0, 1}}));
  ASSERT_FALSE(s.coplanar);
  // Doubles compare -0.0 equal to 0.0, so the sign of a zero coordinate does not matter here.
  EXPECT_EQ(s.m, (Vec3{0, 0, 0}));
  EXPECT_EQ(s.r2, 1);
  struct Case {
    const char* what;
    std::vector<Vec3> points;
  } refused[] = {
      {"three collinear", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {5, -1, 3}}},
      {"four in a plane", {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, -1}}},
      // Decimals whose differences are not the typed decimals in doubles.
      {"four in a plane, decimals",
       {{0.1, 0.2, 0.3}, {0.4, 0.5, 0.6}, {0.7, 0.8, 0.9}, {0.1, 0.3, 0.7}}},
  };
  // The second set lies in x + y + z = 1. In the last, the first three points advance by (0.3,
  // 0.3, 0.3), so they are collinear and the fourth point cannot leave their plane.
  for (const Case& c : refused)
    EXPECT_TRUE(geo2::detail::sphere_through(points_array(c.points)).coplanar) << c.what;
}

TEST(SphereThroughPointsDifferential, CentreAndRadiusAgainstFractions) {
  std::mt19937_64 rng(4);
  std::uniform_int_distribution<int> d(-999, 999);
  for (int trial = 0; trial < 500; ++trial) {
    std::vector<Vec3> p(4);
    std::array<Q3, 4> q;
    for (int i = 0; i < 4; ++i)
      for (int j = 0; j < 3; ++j) {
        // One draw supplies both forms; a second call of d(rng) would give the double and the
        // fraction different decimals.
        const Typed t = typed(d(rng));
        p[i][j] = t.d, q[i][j] = t.q;
      }
    // The exact centre by Cramer's rule on 2 (P1 - Pi) · m = |P1|^2 - |Pi|^2.
    std::array<Q3, 3> a;
    // Equating |P1 - m|^2 with |Pi - m|^2 cancels |m|^2, which leaves one linear equation for each
    // of the other three points.
    Q3 b;
    for (int i = 0; i < 3; ++i) {
      for (int j = 0; j < 3; ++j) a[i][j] = 2 * (q[0][j] - q[i + 1][j]);
      b[i] = dot(q[0], q[0]) - dot(q[i + 1], q[i + 1]);
    }
    // The determinant as a triple product of the rows. The rows are doubled differences from P1,
    // so it is zero exactly when the four points lie in one plane, coinciding points included.
    auto det = [](const std::array<Q3, 3>& m) { return dot(m[0], cross(m[1], m[2])); };
    const mpq_class D = det(a);
    const auto s = geo2::detail::sphere_through(points_array(p));
    // The verdict must match the typed decimals, not their doubles, so this has no tolerance.
    ASSERT_EQ(s.coplanar, D == 0) << trial;
    if (D == 0) continue;
    Q3 m;
    for (int k = 0; k < 3; ++k) {
      // A fresh copy for each k, because Cramer's rule replaces one column by b and needs the
      // other two unchanged.
      std::array<Q3, 3> ak = a;
      for (int i = 0; i < 3; ++i) ak[i][k] = b[i];
      m[k] = det(ak) / D;
      // The system's coefficients are differences of typed decimals in doubles, so the
      // centre is near the exact one, not the exact one rounded.
      ASSERT_NEAR(s.m[k], m[k].get_d(), 1e-12 * (1 + std::fabs(m[k].get_d()))) << trial;
    }
    // m is exact and equally far from all four points, so measuring from the first is enough.
    const Q3 r{m[0] - q[0][0], m[1] - q[0][1], m[2] - q[0][2]};
    const double r2 = dot(r, r).get_d();
    // A purely relative tolerance is possible because r2 is positive: with D not zero the four
    // points differ, so the centre cannot coincide with P1.
    ASSERT_NEAR(s.r2, r2, 1e-12 * r2) << trial;
  }
}

TEST(MeetLines, EveryCaseOfTwoLines) {
  // clang-format off
  struct Case {
    const char* what;
    // Line g is p + r u and line h is q + s v. A zero u or v leaves that line undefined, and
    // identical lines are expected to count as parallel.
    Vec3 p, u, q, v;
    LineCase kind;
  } cases[] = {
      {"g without direction", {0, 0, 0}, {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, LineCase::g_undefined},
      {"h without direction", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}, {0, 0, 0}, LineCase::h_undefined},
      {"parallel", {0, 0, 0}, {1, 1, 1}, {0, 1, 0}, {2, 2, 2}, LineCase::parallel},
      {"anti-parallel", {0, 0, 0}, {1, 1, 1}, {0, 1, 0}, {-2, -2, -2}, LineCase::parallel},
      {"identical", {0, 0, 0}, {1, 1, 1}, {1, 1, 1}, {3, 3, 3}, LineCase::parallel},
      {"parallel decimals", {0, 0, 0}, {0.1, 0.1, 0.3}, {0, 1, 0}, {0.2, 0.2, 0.6},
       LineCase::parallel},
      {"skew", {0, 0, 0}, {1, 0, 0}, {0, 0, 1}, {0, 1, 0}, LineCase::skew},
      {"meeting in the origin", {0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0}, LineCase::meet},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(geo2::detail::meet_lines(c.p, c.u, c.q, c.v).kind, c.kind) << c.what;

  const auto m = geo2::detail::meet_lines({0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {0, 1, 0});
  EXPECT_EQ(m.point, (Vec3{0, 0, 0}));
  EXPECT_EQ(m.r, 0);
  // h starts at (0, 1, 0) with direction (0, 1, 0), so it reaches the origin one step backwards.
  EXPECT_EQ(m.s, -1);
  EXPECT_EQ(m.angle, 90);
  // Both lines pass through the origin, so both distances are exactly zero.
  EXPECT_EQ(m.distance_g, 0);
  EXPECT_EQ(m.distance_h, 0);
  // Obtuse angles stay obtuse.
  EXPECT_NEAR(geo2::detail::meet_lines({0, 0, 0}, {1, 0, 0}, {0, 0, 0}, {-1, 1, 0}).angle, 135,
              1e-12);
}

TEST(MeetLines, TheCoordinatePairFollowsTheZeroComponentsAndAZeroDeterminantRaises) {
  // Both directions without x: y and z decide; without y: x and z.
  const auto yz = geo2::detail::meet_lines({5, 0, 0}, {0, 1, 0}, {5, 1, 1}, {0, 0, 1});
  EXPECT_EQ(yz.point, (Vec3{5, 1, 0}));
  // The lines are (r, 3, r) and (2, 3, s), so r = 2 and s = 2.
  const auto xz = geo2::detail::meet_lines({0, 3, 0}, {1, 0, 1}, {2, 3, 0}, {0, 0, 1});
  EXPECT_EQ(xz.point, (Vec3{2, 3, 2}));
  // They meet in the origin, but x and y show both directions as (1, 1).
  EXPECT_EQ(error_of([] {
              // No component is zero in both directions, so x and y are used and their determinant
              // is 1 * 1 - 1 * 1 = 0, although the directions are not parallel.
              geo2::detail::meet_lines({0, 0, 0}, {1, 1, 0}, {0, 0, 0}, {1, 1, 1});
            }),
            runtime::kDivisionByZero);
}

TEST(MeetLinesDifferential, RandomMeetingLinesAgainstFractions) {
  std::mt19937_64 rng(77);
  std::uniform_int_distribution<int> d(-9, 9);
  int met = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    Vec3 s, u, v;
    for (int j = 0; j < 3; ++j) s[j] = d(rng), u[j] = d(rng), v[j] = d(rng);
    const double r = d(rng), t = d(rng);
    Vec3 p, q;
    // Works backwards from the chosen meeting point s: g reaches it at parameter r and h at
    // parameter t. All values are small whole numbers, so p and q are exact.
    for (int j = 0; j < 3; ++j) p[j] = s[j] - r * u[j], q[j] = s[j] - t * v[j];
    const Q3 c = cross(q3(u), q3(v));
    const bool parallel = c[0] == 0 && c[1] == 0 && c[2] == 0;
    geo2::detail::LineMeeting m;
    const int error = error_of([&] { m = geo2::detail::meet_lines(p, u, q, v); });
    if (u == Vec3{0, 0, 0} || v == Vec3{0, 0, 0} || parallel) {
      ASSERT_NE(m.kind, LineCase::meet) << trial;
      continue;
    }
    // Directions that are not parallel can still look parallel in the two coordinates used. That
    // error is the one accepted, and such trials do not count as met.
    if (error != 0) {
      ASSERT_EQ(error, runtime::kDivisionByZero) << trial;
      continue;
    }
    ASSERT_EQ(m.kind, LineCase::meet) << trial;
    ++met;
    // For lines that are not parallel the point and both parameters are unique. They are whole
    // numbers here, so equality is required without a tolerance.
    ASSERT_EQ(m.point, s) << trial;
    ASSERT_EQ(m.r, r) << trial;
    ASSERT_EQ(m.s, t) << trial;
    // The distance of g from the origin: |P x u| / |u| in long double.
    const Q3 pu = cross(q3(p), q3(u));
    const long double dg =
        std::sqrt(static_cast<long double>(dot(pu, pu).get_d()) / dot(q3(u), q3(u)).get_d());
    ASSERT_NEAR(m.distance_g, static_cast<double>(dg), 1e-9 * (1 + static_cast<double>(dg)))
        << trial;
  }
  // Guards against a loop that passes because nearly all its trials were skipped.
  EXPECT_GT(met, 1000);
  // Skew lines from random whole numbers: exactly when the triple product is not 0.
  for (int trial = 0; trial < 1000; ++trial) {
    Vec3 p, u, q, v;
    for (int j = 0; j < 3; ++j) p[j] = d(rng), u[j] = d(rng), q[j] = d(rng), v[j] = d(rng);
    const Q3 c = cross(q3(u), q3(v));
    // Parallel lines in different places also miss each other but have a kind of their own, so
    // they are left out of the skew test.
    if (u == Vec3{0, 0, 0} || v == Vec3{0, 0, 0} || (c[0] == 0 && c[1] == 0 && c[2] == 0)) continue;
    // With u x v not zero, the lines share a plane, and therefore a point, exactly when this
    // product is zero.
    const mpq_class triple = dot(c, Q3{p[0] - q[0], p[1] - q[1], p[2] - q[2]});
    // If meet_lines raises, the assignment does not happen and kind stays meet. An error thus
    // counts as "not skew" and is accepted just where the triple product is zero.
    LineCase kind = LineCase::meet;
    error_of([&] { kind = geo2::detail::meet_lines(p, u, q, v).kind; });
    ASSERT_EQ(kind == LineCase::skew, triple != 0) << trial;
  }
}

TEST(MeetPlanes, AxisPlanesFractionsAndParallelPlanes) {
  // Each plane is given as {a, b, c, d} for ax + by + cz = d, here x = 1 and y = 2, which leaves z
  // free.
  const auto m = geo2::detail::meet_planes({1, 0, 0, 1}, {0, 1, 0, 2});
  ASSERT_FALSE(m.parallel);
  EXPECT_EQ(m.direction, (Vec3{0, 0, 1}));
  EXPECT_EQ(m.point, (Vec3{1, 2, 0}));
  EXPECT_EQ(m.angle, 90);
  const auto f = geo2::detail::meet_planes({2, 0, 0, 1}, {0, 3, 0, 1});
  EXPECT_EQ(geo2::detail::fraction_text(f.support[0]), "1/2");
  EXPECT_EQ(geo2::detail::fraction_text(f.support[1]), "1/3");
  EXPECT_EQ(geo2::detail::fraction_text(f.support[2]), "0");
  // A negative denominator turns the signs; the fraction is reduced.
  const auto g = geo2::detail::meet_planes({0, 4, 0, 2}, {-6, 0, 0, 4});
  // -6x = 4 gives 4/-6, expected as -2/3 with the sign on the numerator; 4y = 2 gives 1/2.
  EXPECT_EQ(geo2::detail::fraction_text(g.support[0]), "-2/3");
  EXPECT_EQ(geo2::detail::fraction_text(g.support[1]), "1/2");
  // In turn: two separate parallel planes, the same plane written twice, and a first plane whose
  // normal is zero.
  for (const auto& pair : {std::array<std::array<double, 4>, 2>{{{1, 1, 1, 1}, {2, 2, 2, 5}}},
                           std::array<std::array<double, 4>, 2>{{{1, 1, 1, 1}, {-3, -3, -3, -3}}},
                           std::array<std::array<double, 4>, 2>{{{0, 0, 0, 1}, {1, 0, 0, 0}}}})
    EXPECT_TRUE(geo2::detail::meet_planes(pair[0], pair[1]).parallel);
  // A coefficient of 1e10 is refused with an error, while the test below runs with nine-digit
  // coefficients.
  EXPECT_EQ(error_of([] {
              geo2::detail::meet_planes({1e10, 0, 0, 1}, {0, 1, 0, 0});
            }),
            runtime::kOverflow);
}

TEST(MeetPlanesDifferential, SupportPointOnBothPlanesExactly) {
  std::mt19937_64 rng(10);
  std::uniform_int_distribution<int> small(-9, 9);
  // With coefficients below 10^9, a component of the cross product is a difference of two products
  // and stays below 2 * 10^18, inside the signed 64-bit range of about 9.2 * 10^18.
  std::uniform_int_distribution<int> large(-999999999, 999999999);
  for (int trial = 0; trial < 2000; ++trial) {
    std::array<double, 4> e1, e2;
    for (int j = 0; j < 4; ++j) {
      e1[j] = trial % 4 == 0 ? large(rng) : small(rng);
      e2[j] = trial % 4 == 0 ? large(rng) : small(rng);
    }
    const Q3 n1 = q3({e1[0], e1[1], e1[2]}), n2 = q3({e2[0], e2[1], e2[2]});
    const Q3 n = cross(n1, n2);
    const auto m = geo2::detail::meet_planes(e1, e2);
    ASSERT_EQ(m.parallel, n[0] == 0 && n[1] == 0 && n[2] == 0) << trial;
    if (m.parallel) continue;
    Q3 s;
    int pivot = -1;
    for (int k = 0; k < 3; ++k) {
      const auto& f = m.support[k];
      ASSERT_GT(f.den, 0) << trial;
      // gcd(0, den) is den, so a zero coordinate must be stored as 0/1 to pass.
      ASSERT_EQ(std::gcd(f.num, f.den), 1) << trial;
      // Built through text because mpz_class has no constructor for long long. The fraction is not
      // reduced here; the two checks above already make sure that it is in lowest terms with a
      // positive denominator.
      s[k] = mpq_class(mpz_class(std::to_string(f.num)), mpz_class(std::to_string(f.den)));
      // The first axis along which the line advances. The planes are not parallel, so one of the
      // three components is not zero and pivot is a valid index after the loop.
      if (pivot < 0 && n[k] != 0) pivot = k;
    }
    // The support point is where the line crosses zero on that axis: for x = 1 and y = 2 the pivot
    // is z and the point is (1, 2, 0).
    EXPECT_EQ(s[pivot], 0) << trial;
    ASSERT_EQ(dot(n1, s), mpq_class(e1[3])) << trial;
    ASSERT_EQ(dot(n2, s), mpq_class(e2[3])) << trial;
    // The direction: parallel to n1 x n2, without a common factor, first non-zero positive.
    // (Beyond 2^53 the components are the exact ones rounded once.)
    mpz_class g = 0;
    // The coefficients are whole, so the numerators are the complete components. Starting from 0
    // works because gcd(0, x) is |x|.
    for (int k = 0; k < 3; ++k) g = gcd(g, mpz_class(n[k].get_num()));
    const int sign = n[pivot] > 0 ? 1 : -1;
    for (int k = 0; k < 3; ++k) {
      const double exact = mpq_class(sign * n[k] / g).get_d();  // truncated by GMP
      // Truncating and rounding can differ by one unit in the last place, at most about 2.2e-16
      // relative, which the tolerance covers. For a zero component it is 0 and demands an exact
      // zero.
      ASSERT_NEAR(m.direction[k], exact, 1e-15 * std::fabs(exact)) << trial;
    }
    // The distance of the line from the origin, |S x n| / |n|.
    const Q3 sn = cross(s, n);
    const long double dist =
        std::sqrt(static_cast<long double>(mpq_class(dot(sn, sn) / dot(n, n)).get_d()));
    ASSERT_NEAR(m.distance, static_cast<double>(dist), 1e-9 * (1 + static_cast<double>(dist)))
        << trial;
  }
}

TEST(MeetSpheres, EqualSpheresTouchingAndApart) {
  // Two spheres of radius 2 with centres 2 apart meet halfway, in the plane x = 1, and the circle
  // has radius sqrt(4 - 1).
  const auto m = geo2::detail::meet_spheres({0, 0, 0, 2}, {2, 0, 0, 2});
  ASSERT_TRUE(m.meet);
  EXPECT_EQ(m.centre, (Vec3{1, 0, 0}));
  EXPECT_NEAR(m.radius, std::sqrt(3.0), 1e-15);
  EXPECT_EQ(m.normal, (Vec3{1, 0, 0}));
  EXPECT_EQ(m.level, 1);
  EXPECT_EQ(m.range, 5);
  // The larger sphere comes first.
  const auto big = geo2::detail::meet_spheres({5, 0, 0, 1}, {0, 0, 0, 5});
  EXPECT_EQ(big.first[3], 5);
  struct Case {
    const char* what;
    std::array<double, 4> k1, k2;
    bool meet;
    // Compared only where meet is true; in the other rows the 0 has no meaning.
    double radius;
  } cases[] = {
      {"touching from outside", {0, 0, 0, 1}, {3, 0, 0, 2}, true, 0},
      {"touching from inside", {0, 0, 0, 3}, {1, 0, 0, 2}, true, 0},
      {"touching, decimals", {0, 0, 0, 0.3}, {0.7, 0, 0, 0.4}, true, 0},
      {"apart", {0, 0, 0, 1}, {3, 0, 0, 1.5}, false, 0},
      {"one inside the other", {0, 0, 0, 5}, {1, 0, 0, 1}, false, 0},
      {"concentric", {1, 1, 1, 2}, {1, 1, 1, 2}, false, 0},
  };
  for (const Case& c : cases) {
    const auto r = geo2::detail::meet_spheres(c.k1, c.k2);
    EXPECT_EQ(r.meet, c.meet) << c.what;
    if (c.meet) {
      // The tolerance is wide because a square root magnifies errors near zero: an error of 1e-16
      // in the squared radius becomes 1e-8 in the radius.
      EXPECT_NEAR(r.radius, c.radius, 1e-6) << c.what;
    }
  }
}

TEST(MeetSpheresDifferential, TheCircleLiesOnBothSpheres) {
  std::mt19937_64 rng(5);
  std::uniform_int_distribution<int> d(-500, 500);
  std::uniform_int_distribution<int> r(1, 600);
  int met = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    std::array<double, 4> k1, k2;
    for (int j = 0; j < 3; ++j) k1[j] = d(rng) / 100.0, k2[j] = d(rng) / 100.0;
    k1[3] = r(rng) / 100.0, k2[3] = r(rng) / 100.0;
    const auto m = geo2::detail::meet_spheres(k1, k2);
    const long double dist = std::sqrt(std::pow(static_cast<long double>(k1[0]) - k2[0], 2) +
                                       std::pow(static_cast<long double>(k1[1]) - k2[1], 2) +
                                       std::pow(static_cast<long double>(k1[2]) - k2[2], 2));
    // Two spheres share points when the distance of their centres lies between the difference and
    // the sum of the radii: for radii 3 and 2, from 1 to 5.
    const long double lo = std::fabs(static_cast<long double>(k1[3]) - k2[3]),
                      hi = static_cast<long double>(k1[3]) + k2[3];
    if (std::fabs(dist - lo) < 1e-9 || std::fabs(dist - hi) < 1e-9)
      continue;  // touching: rounding decides
    ASSERT_EQ(m.meet, dist > 0 && lo <= dist && dist <= hi) << trial;
    if (!m.meet) continue;
    ++met;
    // A point of the circle: the centre plus the radius along a direction perpendicular
    // to the line of centres; it lies on both spheres.
    const long double a[3] = {static_cast<long double>(k2[0]) - k1[0],
                              static_cast<long double>(k2[1]) - k1[1],
                              static_cast<long double>(k2[2]) - k1[2]};
    // Its product with a is a[1] * a[0] - a[0] * a[1] = 0. It vanishes when the centres differ in
    // z alone, and then the x axis is perpendicular.
    long double perp[3] = {a[1], -a[0], 0};
    if (perp[0] == 0 && perp[1] == 0) perp[0] = 1, perp[1] = 0, perp[2] = 0;
    const long double pl = std::sqrt(perp[0] * perp[0] + perp[1] * perp[1] + perp[2] * perp[2]);
    long double on1 = 0, on2 = 0;
    for (int j = 0; j < 3; ++j) {
      const long double x = m.centre[j] + m.radius * perp[j] / pl;
      on1 += (x - k1[j]) * (x - k1[j]);
      on2 += (x - k2[j]) * (x - k2[j]);
    }
    ASSERT_NEAR(static_cast<double>(std::sqrt(on1)), k1[3], 1e-9) << trial;
    ASSERT_NEAR(static_cast<double>(std::sqrt(on2)), k2[3], 1e-9) << trial;
    // The plane holds the centre.
    ASSERT_NEAR(m.level,
                m.normal[0] * m.centre[0] + m.normal[1] * m.centre[1] + m.normal[2] * m.centre[2],
                1e-9);
  }
  EXPECT_GT(met, 200);
}

TEST(MeetPlaneSphere, TouchingCuttingMissingAndWithoutNormal) {
  // The plane z = 0 touches the unit sphere around (0, 0, 1) at the origin, so the circle shrinks
  // to a point.
  const auto touch = geo2::detail::meet_plane_sphere({0, 0, 1, 0}, {0, 0, 1, 1});
  ASSERT_TRUE(touch.meet);
  EXPECT_EQ(touch.centre, (Vec3{0, 0, 0}));
  EXPECT_EQ(touch.radius, 0);
  // The centre is 3 from the plane and the radius is 5, so the circle has radius sqrt(25 - 9) = 4.
  const auto cut = geo2::detail::meet_plane_sphere({0, 0, 1, 0}, {0, 0, 3, 5});
  EXPECT_EQ(cut.radius, 4);
  // The plane is 10 / sqrt(3), about 5.8, from the centre of a sphere of radius 1.
  EXPECT_FALSE(geo2::detail::meet_plane_sphere({1, 1, 1, 10}, {0, 0, 0, 1}).meet);
  EXPECT_TRUE(geo2::detail::meet_plane_sphere({0, 0, 0, 1}, {0, 0, 0, 1}).no_normal);
}

TEST(MeetPlaneSphereDifferential, TheCircleLiesInThePlaneAndOnTheSphere) {
  std::mt19937_64 rng(6);
  std::uniform_int_distribution<int> d(-500, 500);
  int met = 0;
  for (int trial = 0; trial < 2000; ++trial) {
    std::array<double, 4> e, k;
    // k[3] comes from the same range and can be zero or negative; the checks below use its square.
    for (int j = 0; j < 4; ++j) e[j] = d(rng) / 100.0, k[j] = d(rng) / 100.0;
    const auto m = geo2::detail::meet_plane_sphere(e, k);
    const Q3 n = q3({e[0], e[1], e[2]});
    const mpq_class nn = dot(n, n);
    ASSERT_EQ(m.no_normal, nn == 0);
    if (nn == 0) continue;
    // The right-hand side left over at the centre M. The distance from M to the plane is |t| /
    // sqrt(nn), and the foot of the perpendicular is M + (t / nn) n.
    const mpq_class t = mpq_class(e[3]) - dot(n, q3({k[0], k[1], k[2]}));
    const mpq_class r = mpq_class(k[3]);
    // Decided on the exact values of the doubles passed in, without a root, so nearly touching
    // cases are not skipped as they are for two spheres.
    ASSERT_EQ(m.meet, t * t / nn <= r * r) << trial;
    if (!m.meet) continue;
    ++met;
    // The centre: M + (t / nn) n exactly, rounded; radius^2 + distance^2 = r^2.
    for (int j = 0; j < 3; ++j) {
      const mpq_class c = mpq_class(k[j]) + t / nn * n[j];
      ASSERT_NEAR(m.centre[j], c.get_d(), 1e-12 * (1 + std::fabs(c.get_d()))) << trial;
    }
    const double rho2 = mpq_class(r * r - t * t / nn).get_d();
    // Compares squares, because the radius itself is sensitive to rounding near zero. The
    // tolerance follows r^2, since a small result may be the difference of two large squares.
    ASSERT_NEAR(m.radius * m.radius, rho2, 1e-9 * (1 + mpq_class(r * r).get_d())) << trial;
  }
  EXPECT_GT(met, 100);
}

}  // namespace
