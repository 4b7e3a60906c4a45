// Interrupts through the register block.

#include <gtest/gtest.h>

#include "iolib/iolib.hpp"
#include "platform/machine.hpp"

namespace {

std::string registers(std::uint16_t ax, std::uint16_t bx = 0, std::uint16_t cx = 0,
                      std::uint16_t dx = 0) {
  std::string block(18, '\0');
  const std::uint16_t v[] = {ax, bx, cx, dx};
  for (std::size_t i = 0; i < 4; ++i) {
    block[i * 2] = static_cast<char>(v[i] >> 8);
    block[i * 2 + 1] = static_cast<char>(v[i] & 0xFF);
  }
  return block;
}

std::uint16_t reg(const std::string& block, int i) {
  return static_cast<std::uint16_t>(
      (static_cast<std::uint8_t>(block[static_cast<std::size_t>(i * 2)]) << 8) |
      static_cast<std::uint8_t>(block[static_cast<std::size_t>(i * 2 + 1)]));
}

class Intcall : public ::testing::Test {
 protected:
  void SetUp() override { platform::reset_pc(platform::Adapter::ega); }
};

// Whatever happens to vector 0x24 during the call must be undone on the error return too.
TEST_F(Intcall, DriveNotReadyGivesMinusThreeAndKeepsTheCriticalErrorVector) {
  const std::uint32_t before = platform::pc().vectors.get(0x24);
  std::string regs = registers(0x3600, 0, 0, 0x0001);  // free space of drive A:
  EXPECT_EQ(iolib::intcall(0x21, regs), -3);
  EXPECT_EQ(platform::pc().vectors.get(0x24), before);
}

TEST_F(Intcall, ResultsOfTheEmulatedServices) {
  struct Case {
    int number;
    std::uint16_t ax, dx;
    int result;
    std::uint16_t ax_after;
  };
  // clang-format off
  const Case cases[] = {
      {0x21, 0x3000, 0, 0, 0x1E03},       // DOS version 3.30, carry clear
      {0x21, 0x7F00, 0, 1, 0x0001},       // an unknown DOS function sets the carry
      {0x21, 0x3600, 0x0002, -3, 0x0053},  // drive B: is not ready either
      {0x10, 0x0F00, 0, 0, 0x5003},       // 80 columns, colour text mode
      {0x17, 0x0200, 0, 0, 0x0800},       // no printer attached: not ready
      {0x17, 0x0200, 1, 0, 0x0800},       // there is no second port
      {0x33, 0x1234, 0, 1, 0x1234},       // not emulated: the block stays as it was
  };
  // clang-format on
  for (const Case& c : cases) {
    std::string regs = registers(c.ax, 0, 0, c.dx);
    EXPECT_EQ(iolib::intcall(c.number, regs), c.result) << std::hex << c.number << " " << c.ax;
    EXPECT_EQ(reg(regs, 0), c.ax_after) << std::hex << c.number << " " << c.ax;
  }
}

TEST_F(Intcall, PrinterStatusAndBytesThroughTheFirstPort) {
  const std::string path = ::testing::TempDir() + "intcall_printer.prn";
  std::remove(path.c_str());
  platform::pc().printer.attach(path);
  std::string regs = registers(0x0200);
  EXPECT_EQ(iolib::intcall(0x17, regs), 0);
  EXPECT_EQ(reg(regs, 0) >> 8, 0x90);  // not busy, no acknowledge
  for (std::uint8_t b :
       {std::uint8_t{0x1B}, std::uint8_t{'2'}, std::uint8_t{0}, std::uint8_t{0xFF}}) {
    regs = registers(static_cast<std::uint16_t>(b));
    EXPECT_EQ(iolib::intcall(0x17, regs), 0);
  }
  platform::pc().printer.attach("");  // closes the file
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  char buf[8];
  EXPECT_EQ(std::fread(buf, 1, sizeof buf, f), 4u);
  std::fclose(f);
  // clang-format off
  EXPECT_EQ(std::string(buf, 4), std::string("\x1B" "2\0\xFF", 4));
  // clang-format on
}

TEST_F(Intcall, PrintScreenSendsEveryRowWithLineEnds) {
  const std::string path = ::testing::TempDir() + "intcall_screen.prn";
  std::remove(path.c_str());
  platform::pc().printer.attach(path);
  platform::pc().video.text().put(1, 1, {'R', 7});
  platform::pc().video.text().put(25, 80, {0, 7});
  std::string regs = registers(0);
  iolib::intcall(0x05, regs);
  platform::pc().printer.attach("");
  std::FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::string bytes(4000, '\0');
  bytes.resize(std::fread(bytes.data(), 1, bytes.size(), f));
  std::fclose(f);
  // One leading line end, then 25 rows of 80 characters and a line end: 2 + 25 * 82 = 2052.
  ASSERT_EQ(bytes.size(), 2u + 25u * 82u);
  EXPECT_EQ(bytes.substr(0, 3), "\r\nR");
  EXPECT_EQ(bytes.substr(2 + 80, 2), "\r\n");
  EXPECT_EQ(bytes[bytes.size() - 3], ' ');  // a 0 byte is sent as a blank
}

TEST_F(Intcall, VideoServicesPlaceAndWriteCharacters) {
  std::string regs = registers(0x0200, 0, 0, 0x0409);  // cursor to row 5, column 10
  EXPECT_EQ(iolib::intcall(0x10, regs), 0);
  regs = registers(0x0941, 0x001F, 3);  // 'A' in white on blue, three times
  EXPECT_EQ(iolib::intcall(0x10, regs), 0);
  for (int c = 10; c <= 12; ++c)
    EXPECT_EQ(platform::pc().video.text().at(5, c), (platform::Cell{'A', 0x1F}));
  EXPECT_NE(platform::pc().video.text().at(5, 13).ch, 'A');
}

}  // namespace
