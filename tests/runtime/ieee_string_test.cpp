// IEEE number strings: 8 bytes, big-endian, and back.

#include "runtime/ieee_string.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "runtime/error.hpp"

namespace runtime {
namespace {

// The first byte holds the sign and the top exponent bits, so 1.0 starts with 3F F0 and -2.0 with
// C0 00.
TEST(IeeeString, BigEndianBytes) {
  const struct {
    double x;
    const char* bytes;
  } cases[] = {
      {1.0, "\x3F\xF0\x00\x00\x00\x00\x00\x00"},
      {-2.0, "\xC0\x00\x00\x00\x00\x00\x00\x00"},
      {0.0, "\x00\x00\x00\x00\x00\x00\x00\x00"},
      {0.1, "\x3F\xB9\x99\x99\x99\x99\x99\x9A"},
  };
  for (const auto& c : cases) {
    // Most of these strings hold zero bytes, so the length 8 must be given; without it 1.0 would
    // stop after two bytes.
    EXPECT_EQ(mkd_s(c.x), std::string(c.bytes, 8)) << c.x;
    EXPECT_EQ(cvd(std::string(c.bytes, 8)), c.x);
  }
}

TEST(IeeeString, RoundTripKeepsEveryBit) {
  const double values[] = {-0.0, 1e-310, std::numeric_limits<double>::max(), M_PI, -1.0 / 3};
  for (const double x : values) {
    const double back = cvd(mkd_s(x));
    // Checked apart from the value, because -0.0 and 0.0 compare equal.
    EXPECT_EQ(std::signbit(back), std::signbit(x));
    EXPECT_EQ(back, x);
  }
}

// The length must be exactly 8, so even two numbers' worth of bytes is refused. The last two
// strings have the right length but hold infinity and NaN: mkd_s writes them, while cvd rejects
// them with the same error.
TEST(IeeeString, ImproperStrings) {
  // clang-format off
  const std::string cases[] = {"", "1234567", "123456789", std::string(16, '\0'),
                               mkd_s(std::numeric_limits<double>::infinity()),
                               mkd_s(std::nan(""))};
  // clang-format on
  for (const auto& s : cases) {
    try {
      cvd(s);
      ADD_FAILURE() << "no error for " << s.size() << " bytes";
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), 4020);
      EXPECT_EQ(e.text(), "Improper NUM string.");
    }
  }
}

}  // namespace
}  // namespace runtime
