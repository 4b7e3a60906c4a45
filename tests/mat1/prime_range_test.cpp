// The sieved prime listing against the listing by teiler, number by number.

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "mat1/mat1.hpp"
#include "mat1/prime_range.hpp"
#include "platform/machine.hpp"

namespace {

using u64 = std::uint64_t;

// What the paragraph listed before the sieve: 2, then the odd numbers from 3 on that
// teiler finds no divisor of.
std::vector<u64> by_teiler(u64 a, u64 b) {
  std::vector<u64> primes;
  for (u64 n = a; n <= b; ++n)
    if (n == 2 || (n >= 3 && n % 2 == 1 && mat1::teiler(static_cast<double>(n)) == 1))
      primes.push_back(n);
  return primes;
}

std::vector<u64> sieved(u64 a, u64 b) {
  std::vector<u64> primes;
  mat1::detail::sieve_primes(a, b, [&](u64 p) { primes.push_back(p); });
  return primes;
}

std::vector<u64> listed(u64 a, u64 b) {
  std::vector<u64> primes;
  mat1::primes_between(a, b, [&](u64 p) { primes.push_back(p); });
  return primes;
}

class PrimeRange : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::reset_pc(platform::Adapter::ega);
    mat1::initialize();
  }
};

TEST_F(PrimeRange, SmallIntervalsAndTheirEdges) {
  struct Case {
    u64 a, b;
  };
  const Case cases[] = {
      {0, 0},
      {0, 1},
      {1, 1},
      {0, 2},
      {2, 2},
      {2, 3},
      {3, 3},
      {4, 4},
      {9, 9},
      {30, 1},
      {1, 100},
      {13, 17},
      {14, 16},
      {15015, 15015},
      {0, 300000},
      {262139, 262147},
      {99460729, 99460729},
      {99460729, 99461729},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(sieved(c.a, c.b), by_teiler(c.a, c.b)) << c.a << " .. " << c.b;
    EXPECT_EQ(listed(c.a, c.b), by_teiler(c.a, c.b)) << c.a << " .. " << c.b;
  }
}

TEST_F(PrimeRange, RandomIntervalsAcross2To32AndNear10To15) {
  std::mt19937_64 random(7243);
  struct Region {
    u64 from, to;  // where the intervals start
    u64 length;    // their greatest length
    int count;
  };
  const Region regions[] = {
      {0, 1000000, 20000, 20},
      {(u64{1} << 32) - 30000, (u64{1} << 32) + 1000, 40000, 6},
      {1000000000000, 1000100000000, 20000, 2},
      {999999999000000, 999999999990000, 8000, 1},
  };
  for (const Region& r : regions)
    for (int i = 0; i < r.count; ++i) {
      const u64 a = std::uniform_int_distribution<u64>(r.from, r.to)(random);
      // Lengths 0 and 1 among them where there are three or more.
      const u64 b =
          a + (i == 1 || i == 2 ? static_cast<u64>(i - 1)
                                : std::uniform_int_distribution<u64>(0, r.length)(random));
      EXPECT_EQ(sieved(a, b), by_teiler(a, b)) << a << " .. " << b;
      EXPECT_EQ(listed(a, b), by_teiler(a, b)) << a << " .. " << b;
    }
}

TEST_F(PrimeRange, TheCountUpToTenMillion) {
  // pi(10^7) = 664579, and the interval sieve splits the range into many segments.
  u64 count = 0, last = 0;
  bool ascending = true;
  mat1::primes_between(0, 10000000, [&](u64 p) {
    ascending = ascending && p > last;
    last = p;
    ++count;
  });
  EXPECT_EQ(count, 664579U);
  EXPECT_EQ(last, 9999991U);
  EXPECT_TRUE(ascending);
}

// A poll that throws on its n-th call, as ESC does.
int polls_left = 0;
struct Escaped {};
void poll_until_escape() {
  if (--polls_left == 0) throw Escaped{};
}

TEST_F(PrimeRange, APollThatThrowsEndsTheListingAtOnce) {
  // Each sieve stage polls: finding the primes up to sqrt(b), placing them, each segment.
  for (int n : {1, 3, 40}) {
    polls_left = n;
    u64 found = 0;
    EXPECT_THROW(mat1::primes_between(
                     100000000000000, 999999999999999, [&](u64) { ++found; }, poll_until_escape),
                 Escaped)
        << n;
    EXPECT_LT(found, 200000U) << n;
  }
}

}  // namespace
