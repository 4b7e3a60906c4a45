// Code page 437: the glyph of every byte, checked against the C library's own table of
// the code page, and the way back from Unicode.

#include "platform/cp437.hpp"

#include <gtest/gtest.h>
#include <iconv.h>

#include <cstdint>
#include <string>

namespace {

using platform::cp437::from_unicode;
using platform::cp437::from_utf8;
using platform::cp437::to_unicode;
using platform::cp437::to_utf8;

// The code point the C library gives for one byte of code page 437, 0 if it gives none.
char32_t system_glyph(iconv_t cd, std::uint8_t byte) {
  char in[1] = {static_cast<char>(byte)};
  unsigned char out[4] = {};
  char* in_p = in;
  char* out_p = reinterpret_cast<char*>(out);
  std::size_t in_left = 1, out_left = 4;
  if (iconv(cd, &in_p, &in_left, &out_p, &out_left) == static_cast<std::size_t>(-1)) return 0;
  return static_cast<char32_t>(out[0] | out[1] << 8 | out[2] << 16 | out[3] << 24);
}

TEST(Cp437, PrintableBytesAreTheStandardCodePage) {
  const iconv_t cd = iconv_open("UTF-32LE", "IBM437");
  ASSERT_NE(cd, reinterpret_cast<iconv_t>(-1)) << "the C library lacks code page 437";
  // Below 20h and at 7Fh the standard has control characters where the PC shows glyphs.
  for (int b = 0x20; b <= 0xFF; ++b) {
    if (b == 0x7F) continue;
    EXPECT_EQ(to_unicode(static_cast<std::uint8_t>(b)),
              system_glyph(cd, static_cast<std::uint8_t>(b)))
        << "byte " << b;
  }
  iconv_close(cd);
}

TEST(Cp437, GlyphsOfTheControlBytesAndSomeOthers) {
  const struct {
    std::uint8_t byte;
    char32_t glyph;
  } cases[] = {
      {0x00, U' '}, {0x01, U'☺'}, {0x07, U'•'}, {0x0D, U'♪'},      {0x10, U'►'},
      {0x14, U'¶'}, {0x15, U'§'}, {0x18, U'↑'}, {0x1F, U'▼'},      {0x20, U' '},
      {0x7F, U'⌂'}, {0x84, U'ä'}, {0xE1, U'ß'}, {0xFF, U'\u00A0'},
  };
  for (const auto& c : cases) EXPECT_EQ(to_unicode(c.byte), c.glyph) << int(c.byte);
}

TEST(Cp437, EveryByteComesBackFromItsGlyph) {
  std::string all;
  for (int b = 1; b <= 0xFF; ++b) {
    const auto byte = static_cast<std::uint8_t>(b);
    EXPECT_EQ(from_unicode(to_unicode(byte)), byte) << "byte " << b;
    all.push_back(static_cast<char>(byte));
  }
  EXPECT_EQ(from_utf8(to_utf8(all)), all);
  // 0 shares the blank's glyph, which gives 20h back.
  EXPECT_EQ(from_unicode(to_unicode(0)), 0x20);
}

}  // namespace
