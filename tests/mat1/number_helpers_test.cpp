// The prime table, teiler, ggt, number bases and fraction arithmetic.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "iolib/number_format.hpp"
#include "mat1/mat1.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"

namespace {

class NumberHelpers : public ::testing::Test {
 protected:
  // Each test starts on a reset machine with the start-up run anew, so a key left waiting or text
  // on the screen does not reach the next test.
  void SetUp() override {
    platform::reset_pc(platform::Adapter::ega);
    mat1::initialize();
  }
  static std::string row(int r) {
    std::string s;
    for (int c = 1; c <= 80; ++c) s += static_cast<char>(platform::pc().video.text().at(r, c).ch);
    // On a blank row the search gives npos, and npos + 1 wraps to 0, so the result is an empty
    // string.
    return s.substr(0, s.find_last_not_of(' ') + 1);
  }
};

TEST_F(NumberHelpers, StartUpWritesItsProgressAndBuildsThePrimesBelow10000) {
  EXPECT_EQ(row(1), "RECHNIKA ...");
  EXPECT_EQ(platform::pc().video.cursor_row(), 2);
  EXPECT_EQ(platform::pc().video.cursor_col(), 1);

  std::vector<bool> composite(10000, false);
  std::vector<double> expected;
  for (int n = 2; n < 10000; ++n) {
    if (composite[static_cast<std::size_t>(n)]) continue;
    expected.push_back(n);
    // Crossing out starts at n·n, since a smaller multiple has a smaller prime factor and is
    // already marked. n stays below 10000, so n·n fits an int.
    for (int k = n * n; k < 10000; k += n) composite[static_cast<std::size_t>(k)] = true;
  }
  const runtime::NumArray& t = mat1::prime_table();
  EXPECT_EQ(t.rows(), (runtime::Bounds{1, 1229}));
  EXPECT_EQ(t.elements(), expected);
  EXPECT_EQ(t(1229), 9973);
}

// teiler gives the smallest divisor above 1, or 1 where it finds none: 91 gives 7, 97 gives 1. The
// prime 2 still gives itself, as even numbers are answered with 2, also 0 and -4. The odd -9 and
// the broken 7.5 give 1.
TEST_F(NumberHelpers, TeilerGivesWhatTrialDivisionFinds) {
  struct Case {
    double n, divisor;
  };
  const Case cases[] = {
      {91, 7},
      {97, 1},
      {2, 2},
      {9973.0 * 9973.0, 9973},     // the last table prime
      {10007.0 * 10007.0, 10007},  // the first prime beyond the table
      {9973.0 * 10007.0, 9973},
      {0, 2},
      {1, 1},
      {3, 1},
      {4, 2},
      {9, 3},
      {25, 5},
      {9973, 1},
      {10007, 1},
      {100000000000031, 1},
      {999999999999989, 1},
      {999999999999999, 3},
      {8999999999999999, 757},
      {31622743.0 * 31622777.0, 31622743},  // two primes near 10^7.5
      {94906247.0 * 94906249.0, 94906247},  // the largest such pair below 2^53
      {9007199254740881, 1},                // a prime just below 2^53
      {1000000000000037, 1},
      {1000000000000037.0 * 3, 3},
      {0x1p53, 2},  // every double from 2^53 on is even
      {1e300, 2},
      {-4, 2},
      {-9, 1},
      {7.5, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(mat1::teiler(c.n), c.divisor) << std::fixed << c.n;
}

TEST_F(NumberHelpers, TeilerReadsAWaitingKeyOnItsLongWay) {
  // The product of two neighbouring primes has no divisor until close to its root, about 9.5·10^7,
  // which makes the search long enough to look at the keyboard.
  const double hard = 94906247.0 * 94906249.0;
  platform::pc().keyboard.push('x');  // consumed; the work goes on
  EXPECT_EQ(mat1::teiler(hard), 94906247);
  EXPECT_FALSE(platform::pc().keyboard.waiting());
  platform::pc().keyboard.push(platform::key::esc);
  try {
    mat1::teiler(hard);
    ADD_FAILURE() << "ESC did not stop teiler";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), runtime::kEsc);
  }
}

// The result is positive whatever the signs, a single zero yields the other number, and two zeros
// yield 1.
TEST_F(NumberHelpers, Ggt) {
  struct Case {
    double a, b, g;
  };
  const Case cases[] = {
      {12, 18, 6}, {0, 5, 5},   {5, 0, 5},  {0, 0, 1},
      {-4, 6, 2},  {-4, -6, 2}, {17, 5, 1}, {999999999999990, 999999999999985, 5}};
  for (const Case& c : cases) EXPECT_EQ(mat1::ggt(c.a, c.b), c.g) << c.a << ", " << c.b;
}

// "FF" is 15·16 + 15 = 255, and "1f" is 1·16 - 1 = 15.
TEST_F(NumberHelpers, NumberBases) {
  EXPECT_EQ(mat1::dezimal("FF", 16), 255);
  EXPECT_EQ(mat1::dezimal("Z", 36), 35);
  EXPECT_EQ(mat1::dezimal("", 10), 0);
  EXPECT_EQ(mat1::dezimal("1f", 16), 15);  // a lower-case letter counts as -1
  EXPECT_EQ(mat1::p_adisch_s(255, 2), "11111111");
  EXPECT_EQ(mat1::p_adisch_s(0, 7), "0");
  EXPECT_EQ(mat1::p_adisch_s(35, 36), "Z");
  EXPECT_EQ(mat1::p_adisch_s(999999999999999, 16), "38D7EA4C67FFF");
  EXPECT_EQ(mat1::p_adisch_s(5, 1), "");
  // 35, 36 and 1295 sit at the edges of base 36, where they are written Z, 10 and ZZ.
  // 999999999999999 is below 2^53 and so exact in a double.
  for (double base = 2; base <= 36; ++base)
    for (double n : {1.0, 35.0, 36.0, 1295.0, 123456789.0, 999999999999999.0})
      EXPECT_EQ(mat1::dezimal(mat1::p_adisch_s(n, base), base), n) << n << " in base " << base;
}

TEST_F(NumberHelpers, FractionArithmetic) {
  const std::string image = ">############### / <###############";
  // Expected fractions pass through the same image as the results, so the comparison is one of
  // texts and also catches a result that is not reduced: 1/6 + 1/3 has to match the text of 1/2.
  auto f = [&](double p, double q) { return iolib::bruch_s(image, p, q); };
  struct Case {
    double p1, q1, p2, q2;
    int op;
    double p, q;
  };
  // clang-format off
  const Case cases[] = {
      {1, 2, 1, 3, '+', 5, 6},  {1, 2, 1, 3, '-', 1, 6},   {2, 3, 3, 4, '*', 1, 2},
      {2, 3, 4, 9, '/', 3, 2},  {1, 6, 1, 3, '+', 1, 2},
      {2, 3, 3, 2, '^', 2, 3},  // exponent not whole
      {2, 3, -2, 1, '^', 9, 4}, {2, 3, 3, 1, '^', 8, 27}, {5, 7, 0, 1, '^', 1, 1},
      {1, 2, 1, 3, '%', 0, 0},  // an unknown operator
      // The sign stands on the numerator after a division by a negative fraction.
      {1, 2, -1, 3, '/', -3, 2}, {-1, 2, -1, 3, '/', 3, 2}, {-2, 3, -1, 1, '^', -3, 2},
  };
  // clang-format on
  for (const Case& c : cases)
    EXPECT_EQ(mat1::bruchari_s(image, f(c.p1, c.q1), f(c.p2, c.q2), c.op), f(c.p, c.q))
        << c.p1 << "/" << c.q1 << " " << static_cast<char>(c.op) << " " << c.p2 << "/" << c.q2;

  // The product is near 10^30, far beyond the 15 places of the image.
  try {
    mat1::bruchari_s(image, f(999999999999999, 1), f(999999999999999, 1), '*');
    ADD_FAILURE() << "no overflow";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), runtime::kOverflow);
    EXPECT_EQ(e.text(), "");
  }
}

}  // namespace
