// teiler against plain trial division: every n below 10^6, and random n below 10^15.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>

#include "mat1/mat1.hpp"
#include "platform/machine.hpp"

namespace {

using u64 = std::uint64_t;

// The smallest prime factor of n >= 2 by trial division, on the wheel of 2, 3, 5.
u64 smallest_factor(u64 n) {
  for (u64 p : {2u, 3u, 5u})
    if (n % p == 0) return p;
  constexpr u64 kSteps[8] = {4, 2, 4, 2, 4, 6, 2, 6};  // 7, 11, 13, 17, 19, 23, 29, 31, 37, ...
  u64 q = 7;
  for (int i = 0; q * q <= n; q += kSteps[i], i = (i + 1) % 8)
    if (n % q == 0) return q;
  return n;
}

// teiler as trial division defines it.
double reference(u64 n) {
  if (n == 0) return 2;
  if (n == 1) return 1;
  const u64 p = smallest_factor(n);
  return p == n && n != 2 ? 1 : static_cast<double>(p);
}

class TeilerDifferential : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_pc(platform::Adapter::ega);
    mat1::initialize();
  }
};

TEST_F(TeilerDifferential, EveryNumberBelowAMillion) {
  for (u64 n = 0; n < 1000000; ++n) {
    const double got = mat1::teiler(static_cast<double>(n));
    if (got != reference(n)) {
      ADD_FAILURE() << "teiler(" << n << ") = " << got << ", trial division " << reference(n);
      return;
    }
  }
}

TEST_F(TeilerDifferential, RandomNumbersBelow10To15) {
  std::mt19937_64 random(20240611);
  std::uniform_int_distribution<u64> below(2, 999999999999999);
  for (int i = 0; i < 400; ++i) {
    const u64 n = below(random);
    EXPECT_EQ(mat1::teiler(static_cast<double>(n)), reference(n)) << n;
  }
  // Products of two random primes of about the same size, the hardest case for rho, and
  // squares of primes beyond the table.
  std::uniform_int_distribution<u64> factor(10000, 31622776);
  auto random_prime = [&] {
    for (;;)
      if (const u64 p = factor(random) | 1; smallest_factor(p) == p) return p;
  };
  for (int i = 0; i < 100; ++i) {
    const u64 p = random_prime(), q = random_prime();
    EXPECT_EQ(mat1::teiler(static_cast<double>(p * q)), static_cast<double>(std::min(p, q)))
        << p << " * " << q;
    EXPECT_EQ(mat1::teiler(static_cast<double>(p * p)), static_cast<double>(p)) << p << "^2";
  }
}

}  // namespace
