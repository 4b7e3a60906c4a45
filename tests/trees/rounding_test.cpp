#include "trees/rounding.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <random>
#include <vector>

#include "runtime/number_text.hpp"

namespace trees_test {
namespace {

using trees::detail::round10;
using trees::detail::round10_exact;

// The program's general rounding, through decimal digit strings.
double general(double v) {
  return runtime::to_double(runtime::round_places(runtime::to_decimal(v), 10));
}

void expect_general(double v) {
  const double want = general(v);
  EXPECT_EQ(round10(v), want) << std::hexfloat << v;
  EXPECT_EQ(round10_exact(v), want) << std::hexfloat << v;
}

TEST(Round10, TableOfCases) {
  // clang-format off
  const struct {
    double v, r;
  } cases[] = {
      {1.0 / 3, 0.3333333333},  {2.0 / 3, 0.6666666667}, {-2.0 / 3, -0.6666666667},
      {0.00000000005, 1e-10},   {-0.00000000005, -1e-10}, {0.000000000049999, 0},
      {0.99999999995, 1},       {2.675, 2.675},           {1.00000000005, 1.0000000001},
      {123456.78901234567, 123456.7890123457},            {1e12, 1e12},
      {5e-324, 0},              {0, 0},                   {0x1p19 - 0x1p-34, 524287.9999999999},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(round10(c.v), c.r) << c.v;
    expect_general(c.v);
  }
  // EXPECT_EQ treats -0.0 and 0.0 as equal, so the sign needs its own check.
  EXPECT_FALSE(std::signbit(round10(-1e-12)));  // as the general rounding: plain zero
}

// Halves of the 10th place and their neighbours, where the shortest decimal decides.
TEST(Round10, HalvesAndTheirNeighbours) {
  std::mt19937_64 rng(7);
  for (int i = 0; i < 20000; ++i) {
    const int digits = static_cast<int>(rng() % 15) + 1;
    const auto k = static_cast<double>(rng() % static_cast<std::uint64_t>(std::pow(10.0, digits)));
    // k stays below 1e15, so adding 0.5 is exact; k = 3 gives 3.5e-10, a tie at the 10th place.
    double v = (k + 0.5) / 1e10;
    if (rng() % 2 != 0) v = -v;
    for (int step = 0; step < 3; ++step) {
      expect_general(v);
      expect_general(std::nextafter(v, 0.0));
      // Steps one double away from zero; v is never zero, so 2 * v always lies farther out.
      v = std::nextafter(v, 2 * v);
    }
  }
}

TEST(Round10, AgreesWithTheGeneralRoundingOverTheRange) {
  std::mt19937_64 rng(11);
  std::uniform_real_distribution<double> exponent(-14, 9);
  std::uniform_real_distribution<double> unit(1, 10);
  for (int i = 0; i < 200000; ++i) {
    // The floored exponent runs from -14 to 8, so magnitudes span about 1e-14 to 1e10.
    const double v = unit(rng) * std::pow(10.0, std::floor(exponent(rng))) * (rng() % 2 ? 1 : -1);
    expect_general(v);
  }
}

// The fast path against the digits on random doubles of every magnitude from 2^-36 to
// 2^21, as many below 2^19 as above (where the shortest decimal's eleventh place
// decides); it must decide nearly all of them itself. The count keeps the test within a
// few hundred milliseconds under the sanitizers.
TEST(Round10, TheFastPathEqualsTheDigitsAtEveryMagnitude) {
  constexpr int kCount = 1 << 18;
  std::mt19937_64 rng(20270102);
  std::uniform_int_distribution<int> exponent(-36, 20);
  int undecided = 0, mismatched = 0;
  for (int i = 0; i < kCount; ++i) {
    const std::uint64_t mantissa = rng() >> 12;
    const auto biased = static_cast<std::uint64_t>(exponent(rng) + 1023);
    std::uint64_t bits = biased << 52 | mantissa;
    if (i % 2 != 0) bits |= std::uint64_t{1} << 63;
    double v = 0;
    std::memcpy(&v, &bits, sizeof v);
    double fast = 0;
    if (!trees::detail::round10_fast(v, fast)) {
      ++undecided;
      continue;
    }
    if (fast != round10_exact(v) && ++mismatched <= 5)
      ADD_FAILURE() << std::hexfloat << v << ": fast " << fast << ", digits " << round10_exact(v);
  }
  EXPECT_EQ(mismatched, 0);
  EXPECT_LT(undecided, kCount / 1000);
}

}  // namespace
}  // namespace trees_test
