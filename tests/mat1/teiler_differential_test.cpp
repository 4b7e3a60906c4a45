// teiler against plain trial division: every n below 10^6, and random n below 10^15.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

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

// The factorisation loop of "Primfaktorzerlegung" (teiler, then division while it
// divides) against trial division, on the numbers hardest for it below 10^15: squares of
// primes beyond the table, two and three primes of similar size, and each number twice
// and after another's cofactor, as a loop meets them.
TEST_F(TeilerDifferential, TheFactorisationLoopOnHardNumbers) {
  auto by_trial_division = [](u64 n) {
    std::vector<u64> primes;
    while (n > 1) {
      const u64 p = smallest_factor(n);
      primes.push_back(p);
      n /= p;
    }
    return primes;
  };
  auto by_teiler = [](u64 n) {
    std::vector<u64> primes;
    double m = static_cast<double>(n), p = 1;
    do {
      p = mat1::teiler(m);
      if (p > 1)
        while (std::fmod(m, p) == 0) {
          primes.push_back(static_cast<u64>(p));
          m /= p;
        }
    } while (m != 1 && p != 1);
    if (m > 1) primes.push_back(static_cast<u64>(m));
    return primes;
  };
  struct Case {
    u64 n;
    std::vector<u64> primes;
  };
  std::vector<Case> cases;
  // The last a factor of the number before it, asked alone.
  for (const u64 n :
       {u64{999999999999989}, u64{999997874844049}, u64{999998950017311}, u64{999510067897129},
        u64{617673396283947}, u64{999999999999999}, u64{99999989} * 9999991, u64{99999989}})
    cases.push_back({n, by_trial_division(n)});
  std::mt19937_64 random(1502);
  auto random_prime = [&](u64 from, u64 to) {
    std::uniform_int_distribution<u64> in(from, to);
    for (;;)
      if (const u64 p = in(random) | 1; smallest_factor(p) == p) return p;
  };
  auto sorted = [](std::vector<u64> v) {
    std::sort(v.begin(), v.end());
    return v;
  };
  // Random products whose factors are known, in the order a loop may meet them.
  for (int i = 0; i < 40; ++i) {
    const u64 p = random_prime(10007, 31622776), q = random_prime(10007, 999999999999999 / p);
    cases.push_back({p * q, sorted({p, q})});
    cases.push_back({p * q, sorted({p, q})});
    cases.push_back({p * p, {p, p}});
    const u64 a = random_prime(10007, 99999), b = random_prime(10007, 99999),
              c = random_prime(10007, 99999);
    cases.push_back({a * b * c, sorted({a, b, c})});
  }
  for (const Case& c : cases) EXPECT_EQ(by_teiler(c.n), c.primes) << c.n;
}

}  // namespace
