// The terminal's answers to the probe, and what they tell.

#include <gtest/gtest.h>

#include <string>

#include "frontend/terminal/probe.hpp"

namespace frontend::terminal {
namespace {

TEST(TerminalProbe, AnswersTell) {
  struct Case {
    std::string reply;
    bool sixel, kitty_graphics, kitty_keyboard, synchronized;
    int cell_w, cell_h;
  };
  // clang-format off
  const Case cases[] = {
      {"\x1B[?62;4;22c", true, false, false, false, 0, 0},   // VT340-like with sixel
      {"\x1B[?64;14;22c", false, false, false, false, 0, 0},  // 14 is not 4
      {"\x1B[?4c", true, false, false, false, 0, 0},
      {"\x1B[?1;2c", false, false, false, false, 0, 0},       // tmux, plain xterm
      {"\x1B[?2026;2$y", false, false, false, true, 0, 0},
      {"\x1B[?2026;1$y", false, false, false, true, 0, 0},
      {"\x1B[?2026;0$y", false, false, false, false, 0, 0},   // not recognised
      {"\x1B[?1004;2$y", false, false, false, false, 0, 0},   // another mode
      {"\x1B[?0u", false, false, true, false, 0, 0},
      {"\x1B_Gi=31;OK\x1B\\", false, true, false, false, 0, 0},
      {"\x1B_Gi=31;ENOTSUPPORTED:no\x1B\\", false, false, false, false, 0, 0},
      {"\x1B[6;20;10t", false, false, false, false, 10, 20},  // height first
      {"\x1B[6;0;0t", false, false, false, false, 0, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    // A new object for each reply: flags set by one row would otherwise still be set in the next.
    Capabilities caps;
    take_reply(c.reply, caps);
    SCOPED_TRACE(testing::PrintToString(c.reply));
    EXPECT_EQ(caps.sixel, c.sixel);
    EXPECT_EQ(caps.kitty_graphics, c.kitty_graphics);
    EXPECT_EQ(caps.kitty_keyboard, c.kitty_keyboard);
    EXPECT_EQ(caps.synchronized, c.synchronized);
    EXPECT_EQ(caps.cell_w, c.cell_w);
    EXPECT_EQ(caps.cell_h, c.cell_h);
    // Only the device attributes answer ends in c, so it alone may set answered; replies about
    // graphics, modes or sizes must leave it false.
    EXPECT_EQ(caps.answered, c.reply.ends_with("c"));
  }
  Capabilities caps;
  // The area has no columns in the table. As with the cell size, the height comes first: 4;500;800
  // is 800 wide and 500 high.
  take_reply("\x1B[4;500;800t", caps);
  EXPECT_EQ(caps.area_w, 800);
  EXPECT_EQ(caps.area_h, 500);
}

TEST(TerminalProbe, QueriesEndWithDeviceAttributes) {
  // Terminals answer queries in the order they arrive, so the reply to this last one, which sets
  // answered, shows that no earlier answer is still to come.
  EXPECT_TRUE(probe_queries(true).ends_with("\x1B[c"));
  EXPECT_NE(probe_queries(true).find("\x1B_G"), std::string::npos);
  EXPECT_EQ(probe_queries(false).find("\x1B_G"), std::string::npos);
}

}  // namespace
}  // namespace frontend::terminal
