// The angle between two vectors, also for parallel and anti-parallel ones whose cosine
// rounding pushes beyond 1.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>

#include "mat1/mat1.hpp"
#include "runtime/error.hpp"
#include "support/error_of.hpp"

namespace {

using testing_support::error_of;
using Vec = std::array<double, 3>;

constexpr double kUlp = std::numeric_limits<double>::epsilon();

TEST(VectorAngle, CosinesJustBeyondOneCountAsOneAndFarBeyondRaise) {
  // clang-format off
  struct Case {
    double cosine;
    double angle;  // -1: raises 3005
  } cases[] = {
      {1, 0},             {-1, 180},      {1 + kUlp, 0}, {-1 - 2 * kUlp, 180}, {1 + 8 * kUlp, 0},
      {1 + 64 * kUlp, -1}, {-1 - 1e-9, -1}, {1.5, -1},     {0, 90},             {0.5, 60},
  };
  // clang-format on
  for (const Case& c : cases) {
    if (c.angle < 0) {
      EXPECT_EQ(error_of([&] { mat1::arccos_of_cosine(c.cosine); }), runtime::kSqrOfNegative)
          << c.cosine;
    } else {
      EXPECT_NEAR(mat1::arccos_of_cosine(c.cosine), c.angle, 1e-9) << c.cosine;
    }
  }
}

TEST(VectorAngle, ParallelTypedVectorsWhoseDoubleCosineExceedsOne) {
  // The second of each pair is the first times a factor, as typed: the cosine worked out
  // in doubles comes to 1.0000000000000002 or -1.0000000000000002.
  struct Case {
    Vec u, v;
    double angle;
  } cases[] = {
      {{0.1, 0.1, 0.3}, {0.2, 0.2, 0.6}, 0},
      {{0.1, 0.1, 0.3}, {-0.2, -0.2, -0.6}, 180},
      {{0.1, 0.1, 3}, {0.7, 0.7, 21}, 0},
      {{0.1, 0.1, 0.2}, {-0.07, -0.07, -0.14}, 180},
  };
  for (const Case& c : cases) {
    double uv = 0, uu = 0, vv = 0;
    for (int i = 0; i < 3; ++i) uv += c.u[i] * c.v[i], uu += c.u[i] * c.u[i], vv += c.v[i] * c.v[i];
    EXPECT_GT(std::fabs(uv / (std::sqrt(uu) * std::sqrt(vv))), 1);  // the plain way fails
    EXPECT_NEAR(mat1::winkel(c.u, c.v), c.angle, 1e-6);
  }
}

TEST(VectorAngleDifferential, RandomVectorsAgainstLongDoubleAcos) {
  std::mt19937_64 rng(1818);
  std::uniform_int_distribution<int> d(-999, 999);
  for (int trial = 0; trial < 3000; ++trial) {
    Vec u{}, v{};
    for (int i = 0; i < 3; ++i) u[i] = d(rng) / 100.0, v[i] = d(rng) / 100.0;
    if (u == Vec{0, 0, 0} || v == Vec{0, 0, 0}) continue;
    long double uv = 0, uu = 0, vv = 0;
    for (int i = 0; i < 3; ++i) {
      uv += static_cast<long double>(u[i]) * v[i];
      uu += static_cast<long double>(u[i]) * u[i];
      vv += static_cast<long double>(v[i]) * v[i];
    }
    const long double cosine = uv / std::sqrt(uu * vv);
    if (std::fabs(cosine) > 0.9999L) continue;  // ill-conditioned near 0 and 180 degrees
    const long double degrees = std::acos(cosine) * 180 / 3.14159265358979323846L;
    ASSERT_NEAR(mat1::winkel(u, v), static_cast<double>(degrees), 1e-9) << trial;
  }
}

}  // namespace
