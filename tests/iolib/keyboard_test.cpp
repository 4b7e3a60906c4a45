// The key reader, character choice and paging.

#include <gtest/gtest.h>

#include "frontend/headless/headless_driver.hpp"
#include "iolib/iolib.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"

namespace {

namespace key = platform::key;

// Feeds scripted keystrokes to the key reader and checks which keys it returns, which it serves
// itself and which end in an exception. run parses the script, builds a headless driver and hands
// its raw pointer to a freshly reset machine. The fixture owns that driver, so TearDown clears the
// pointer before the driver is destroyed. The paging and first-use tests at the end need no keys
// and do without the fixture.
class Keys : public ::testing::Test {
 protected:
  void run(std::string_view script) {
    auto parsed = frontend::headless::parse_key_script(script);
    ASSERT_EQ(parsed.error, "");
    driver_ = std::make_unique<frontend::headless::HeadlessDriver>(std::move(parsed.groups));
    platform::reset_pc(platform::Adapter::ega).driver = driver_.get();
  }
  void TearDown() override { platform::pc().driver = nullptr; }
  std::unique_ptr<frontend::headless::HeadlessDriver> driver_;
};

TEST_F(Keys, GetkeyServesGlobalKeysAndReturnsTheRest) {
  run("<F1><F5><F8><F9><F10>a<F2><F3><F4><Up><C-X>");
  // The hardcopy keys F9 and F10 are in the script, so the printer is attached to a temporary
  // file.
  platform::pc().printer.attach(::testing::TempDir() + "getkey_global_keys.prn");
  // The first call consumes all five function keys before 'a' and returns only the letter.
  for (int expect : {int{'a'}, key::f2, key::f3, key::f4, key::up, key::ctrl_x})
    EXPECT_EQ(iolib::getkey(), expect);
  EXPECT_THROW(iolib::getkey(), platform::InputEnded);
}

TEST_F(Keys, EscDiscardsTheKeysTypedAheadAndRaises666) {
  run("<Esc><Ahead>a<Ahead>b<Ahead>c");  // a, b and c are typed before ESC is read
  try {
    iolib::getkey();
    FAIL() << "no ESC";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), 666);
    EXPECT_EQ(e.text(), "ESC pressed");
  }
  EXPECT_FALSE(platform::pc().keyboard.waiting());
}

TEST_F(Keys, CtrlCIsEscToGetkeyAndAKeyToTheMenusReader) {
  // The second Ctrl-C is not typed ahead, so it survives the discard and is left for the other
  // reader.
  run("<C-C><Ahead>a<C-C>");
  try {
    iolib::getkey();
    FAIL() << "Ctrl-C did not unwind";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), runtime::kEsc);
  }
  EXPECT_FALSE(platform::pc().keyboard.waiting()) << "the type-ahead is lost as with ESC";
  EXPECT_EQ(iolib::getkey_or_ctrl_c(), key::ctrl('C'));
}

TEST_F(Keys, GetchrReadsUpperCaseWhileCapsLockIsOn) {
  run("xjn");
  // 'x' is not in the accepted set and is skipped; 'j' then arrives as 'J'.
  EXPECT_EQ(iolib::getchr("JN"), 'J');
  EXPECT_FALSE(platform::pc().keyboard.caps_lock());
  EXPECT_EQ(iolib::getchr("*"), 'N');
}

TEST_F(Keys, GetchrSwitchesCapsLockOffWhenEscLeavesIt) {
  run("<Esc>");
  EXPECT_THROW(iolib::getchr("JN"), runtime::Error);
  EXPECT_FALSE(platform::pc().keyboard.caps_lock());
}

TEST_F(Keys, LockSwitchesChangeOnlyTheirBit) {
  run("");
  platform::Keyboard& kb = platform::pc().keyboard;
  // 0x83 has neither the 32 nor the 64 bit set, so each switch must add its own bit and later
  // remove just that one.
  kb.set_flags(0x83);
  iolib::num_lock(1);
  EXPECT_EQ(kb.flags(), 0x83 | 32);
  // Any nonzero argument means on, not just 1.
  iolib::caps_lock(5);
  EXPECT_EQ(kb.flags(), 0x83 | 32 | 64);
  iolib::num_lock(0);
  iolib::caps_lock(0);
  EXPECT_EQ(kb.flags(), 0x83);
}

// The cases share one full-screen flag, so their order matters: F3 on page 3 of 3 sets it and the
// F4 case after it must clear it.
TEST(Weiter, PagesWrapAndF3F4SetTheFullScreenFlag) {
  platform::reset_pc(platform::Adapter::ega);
  iolib::initialize();
  struct Case {
    int page, k, count, page_after, full_after;
  };
  // clang-format off
  const Case cases[] = {
      {1, key::pgup, 3, 3, 0}, {3, key::pgdn, 3, 1, 0}, {3, 'x', 3, 1, 0}, {2, key::pgdn, 3, 3, 0},
      {2, key::f3, 3, 2, 0},   // F3 on a mask page changes nothing
      {3, key::f3, 3, 3, 1},   // on the last page it asks for the full screen
      {3, key::f4, 3, 3, 0},   {1, key::pgup, 1, 1, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    int page = c.page;
    iolib::weiter(page, c.k, c.count);
    EXPECT_EQ(page, c.page_after) << c.page << " " << c.k;
    EXPECT_EQ(iolib::askvoll(), c.full_after) << c.page << " " << c.k;
  }
}

TEST(Testflag, EmptiesTheTextsOnlyTheFirstTime) {
  int flag = 0;
  std::string a = "x", b = "y";
  iolib::testflag(flag, a, b);
  EXPECT_EQ(flag, 1);
  EXPECT_EQ(a + b, "");
  a = "x";
  // The flag is now 1, so this call must leave the new text alone.
  iolib::testflag(flag, a, b);
  EXPECT_EQ(a, "x");
}

}  // namespace
