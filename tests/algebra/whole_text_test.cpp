// The digits of printed whole numbers against iolib::xstr_s, which formats them through
// its picture.

#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "algebra/printing.hpp"
#include "iolib/number_format.hpp"
#include "platform/machine.hpp"

namespace {

TEST(WholeText, TheDigitsOfXstrAtEveryMagnitude) {
  platform::reset_pc(platform::Adapter::ega);
  std::mt19937_64 random(4711);
  for (int digits = 1; digits <= 17; ++digits)
    for (int i = 0; i < 200; ++i) {
      // A uniform draw below 10^digits mostly has the full number of digits, so each pass of the
      // outer loop tests one magnitude.
      const double n =
          std::floor(std::uniform_real_distribution<double>(0, std::pow(10.0, digits))(random));
      EXPECT_EQ(algebra::detail::whole_text(n), iolib::xstr_s(n)) << n;
    }
  // Adds what the draws miss: both zeros, negative and fractional values, and 1e300, far beyond 17
  // digits.
  for (const double n : {0.0, -0.0, 1.0, 999999999999999.0, 1e15, 0x1p53, -7.0, 2.5, 1e300})
    EXPECT_EQ(algebra::detail::whole_text(n), iolib::xstr_s(n)) << n;
}

}  // namespace
