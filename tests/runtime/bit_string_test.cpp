// Bit-field strings: bit 1 is the top bit of the first byte, fields most significant bit
// first, writes past the end extend the string, reads past the end give zeros.

#include "runtime/bit_string.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>

#include "runtime/error.hpp"

namespace runtime {
namespace {

// Results are right-aligned. Bits 6 to 11 take 101 from the first byte and 000 from the second,
// giving 101000. A field that runs off the end is filled on the right: bits 20 to 27 are five ones
// and three missing bits, so 0xF8.
TEST(BitString, ReadFields) {
  const std::string s("\xA5\x0F\xFF", 3);  // 10100101 00001111 11111111
  // clang-format off
  const struct {
    std::size_t first;
    int count;
    std::uint64_t value;
  } cases[] = {
      {1, 1, 1},       {2, 1, 0},         {1, 8, 0xA5},     {1, 3, 0b101},
      {6, 6, 0b101000}, {5, 8, 0x50},     {9, 16, 0x0FFF},  {1, 24, 0xA50FFF},
      {20, 8, 0xF8},   {25, 8, 0},        {100, 64, 0},     {1, 0, 0},
      {1, 64, 0xA50FFF0000000000ull},
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(read_bits(s, c.first, c.count), c.value) << c.first << "," << c.count;
  }
}

TEST(BitString, WriteFieldsLikeTheNodeStore) {
  // A node of 40 bits: code (8), left (16), right (16).
  std::string nodes(10, ' ');
  // Nodes count from 0 but bits from 1, so node 1 starts at bit 41, the first bit of byte 6.
  const std::size_t node = 1;
  write_bits(nodes, 40 * node + 1, 8, 20);
  write_bits(nodes, 40 * node + 9, 16, 0x1234);
  // The bytes hold blanks, 0x20, so writing 0 must clear bits and not just set them.
  write_bits(nodes, 40 * node + 25, 16, 0);
  // The explicit length keeps the two zero bytes, which would otherwise end the literal.
  EXPECT_EQ(nodes, std::string("     \x14\x12\x34\x00\x00", 10));
  EXPECT_EQ(read_bits(nodes, 40 * node + 9, 16), 0x1234u);
  EXPECT_EQ(read_bits(nodes, 1, 40), 0x2020202020u) << "node 0 untouched";
}

TEST(BitString, WritesPastTheEndExtendWithZeros) {
  std::string s;
  // Byte 2 holds bits 9 to 16, so bits 13 to 15 weigh 8, 4 and 2, which makes 0x0E.
  write_bits(s, 13, 3, 0b111);  // bits 13..15 of byte 2
  EXPECT_EQ(s, std::string("\x00\x0E", 2));
  write_bits(s, 1, 0, 1);
  EXPECT_EQ(s.size(), 2u) << "an empty field extends nothing";
  // The field ends at bit 64, so the string grows from 2 to 8 bytes in one step.
  write_bits(s, 41, 24, 0xABCDEF);
  EXPECT_EQ(s.size(), 8u);
  EXPECT_EQ(read_bits(s, 41, 24), 0xABCDEFu);
}

TEST(BitString, HigherBitsOfTheValueAreIgnored) {
  std::string s("\xFF\xFF", 2);
  // The low four bits of 0xF0 are 0, so bits 5 to 8 are cleared, and the set bits above them must
  // not spill into bits 1 to 4.
  write_bits(s, 5, 4, 0xF0);
  EXPECT_EQ(s, std::string("\xF0\xFF", 2));
}

// Against a bit-by-bit model, so fields at every offset and length are covered.
TEST(BitString, AgreesWithABitByBitModel) {
  // The fixed seed repeats the same fields on every run, so a failure can be reproduced.
  std::mt19937_64 random(7);
  std::string s;
  std::vector<bool> model;
  for (int round = 0; round < 2000; ++round) {
    const std::size_t first = 1 + random() % 200;
    const int count = static_cast<int>(random() % 65);
    const std::uint64_t value = random();
    write_bits(s, first, count, value);
    // A count of 0 skips the loop, which keeps the shift count below between 0 and 63.
    for (int k = 0; k < count; ++k) {
      const std::size_t bit = first - 1 + static_cast<std::size_t>(k);
      // The string grows by whole bytes, so the model does too: index 12 asks for (12 / 8 + 1) * 8
      // = 16 bits.
      if (model.size() <= bit) model.resize((bit / 8 + 1) * 8, false);
      model[bit] = ((value >> (count - 1 - k)) & 1u) != 0;
    }
    // Stops at the first difference, since string and model carry over from round to round and
    // later failures would only repeat it.
    ASSERT_EQ(s.size() * 8, model.size());
    // Reads start as far as bit 220, beyond the last start of a write, so reads past the end are
    // covered as well.
    const std::size_t rfirst = 1 + random() % 220;
    const int rcount = static_cast<int>(random() % 65);
    std::uint64_t expected = 0;
    for (int k = 0; k < rcount; ++k) {
      const std::size_t bit = rfirst - 1 + static_cast<std::size_t>(k);
      expected = (expected << 1) | (bit < model.size() && model[bit] ? 1u : 0u);
    }
    ASSERT_EQ(read_bits(s, rfirst, rcount), expected) << rfirst << "," << rcount;
  }
}

TEST(BitString, BadFieldsRaise) {
  std::string s;
  EXPECT_THROW(read_bits(s, 0, 1), Error);
  EXPECT_THROW(read_bits(s, 1, 65), Error);
  EXPECT_THROW(write_bits(s, 1, -1, 0), Error);
  // A refused write must not have extended the string.
  EXPECT_TRUE(s.empty());
}

}  // namespace
}  // namespace runtime
