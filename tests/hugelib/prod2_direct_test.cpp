// prod2$ by a small whole number in one pass from string to string against the general
// path through the unpacked number: the same bytes, including the forms the check
// refuses or lets through only unchecked.

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "hugelib/hugelib.hpp"
#include "hugelib/number.hpp"

namespace {

using namespace hugelib;

// A string form of `count` limbs below `limit` with f fractional ones and the sign byte.
std::string form(std::mt19937_64& rng, std::size_t count, int f, unsigned sign, unsigned limit) {
  std::string s;
  s.push_back(static_cast<char>(sign));
  s.push_back(static_cast<char>(f >> 8));
  s.push_back(static_cast<char>(f & 0xFF));
  for (std::size_t i = 0; i < count; ++i) {
    // Zero limbs often, so that fractional zeros at the bottom and zeros on top occur.
    const unsigned v = rng() % 4 == 0 ? 0 : static_cast<unsigned>(rng() % limit);
    s.push_back(static_cast<char>(v >> 16));
    s.push_back(static_cast<char>(v >> 8 & 0xFF));
    s.push_back(static_cast<char>(v & 0xFF));
  }
  return s;
}

TEST(Prod2Direct, TheBytesOfTheGeneralPath) {
  initialize();
  std::mt19937_64 rng(909);
  int direct = 0;
  for (int i = 0; i < 3000; ++i) {
    const std::size_t count = 1 + rng() % 12;
    const int f = static_cast<int>(rng() % (count + 1));
    const unsigned sign = rng() % 10 == 0 ? 2 : static_cast<unsigned>(rng() % 2);
    const unsigned limit = rng() % 8 == 0 ? 1u << 24 : 1000000;
    std::string s = form(rng, count, f, sign, limit);
    if (rng() % 10 == 0) s.push_back('\x07');  // a limb cut short
    const double n = rng() % 10 == 0 ? 1000000 : static_cast<double>(1 + rng() % 999999);
    std::string fast;
    if (!detail::prod2_direct(s, n, fast)) continue;
    ++direct;
    EXPECT_EQ(fast, detail::code_str(detail::prod2(detail::arg(s), n))) << i;
  }
  EXPECT_GT(direct, 1000);  // most forms go the direct way
}

// Longer forms through the pass of four limbs at a time: the portable and the vector pass
// give the same bytes as the general path. Limbs of 999999 times 999999 sum to 999999 in
// every column, so a carry made below runs through all of them.
TEST(Prod2Direct, LongFormsAndCarryChains) {
  initialize();
  std::mt19937_64 rng(4711);
  int direct = 0;
  for (int i = 0; i < 1500; ++i) {
    const std::size_t count = 1 + rng() % 70;
    const int f = static_cast<int>(rng() % (count + 1));
    std::string s =
        form(rng, count, f, static_cast<unsigned>(rng() % 2), rng() % 16 == 0 ? 1u << 24 : 1000000);
    const bool chains = i % 2 == 0;
    if (chains)
      for (std::size_t at = 3; at < s.size(); at += 3)
        if (rng() % 8 != 0) s.replace(at, 3, "\x0F\x42\x3F");  // 999999
    const double n = chains ? 999999 : static_cast<double>(1 + rng() % 999999);
    std::string portable, vector;
    const bool ok = detail::prod2_direct(s, n, portable, detail::Kernel::portable);
    EXPECT_EQ(detail::prod2_direct(s, n, vector, detail::Kernel::vector), ok) << i;
    if (!ok) continue;
    ++direct;
    EXPECT_EQ(vector, portable) << i;
    EXPECT_EQ(vector, detail::code_str(detail::prod2(detail::arg(s), n))) << i;
  }
  EXPECT_GT(direct, 1000);
}

}  // namespace
