// The error box of the main loop's guard.

#include <gtest/gtest.h>

#include <string>

#include "iolib/iolib.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "support/headless_run.hpp"
#include "support/screen_snapshots.hpp"

namespace {

using testing_support::differences;
using testing_support::snapshot;
using testing_support::Snapshot;

// Shows errors through iolib::fehleranzeige and checks the box while it stands and the screen
// after it closes. The box is gone when the call returns, so its look is taken from the snapshot
// at the key wait, and the restored screen is compared with a snapshot made before the call. An
// ESC error takes the other path, without box or key, which is checked both directly and through
// the whole program.
const std::string kRule = [] {
  std::string r;
  // The character takes several bytes in UTF-8, so the fill constructor of std::string cannot
  // repeat it.
  for (int i = 0; i < 40; ++i) r += "═";
  return r;
}();

class ErrorBox : public testing_support::FreshMachine {
 protected:
  // The box while it stands, for an error shown over a text page.
  Snapshot standing(const runtime::Error& e) {
    // The single key closes the box; the wait for it is the one moment at which the box can be
    // seen.
    start(platform::Adapter::ega, "x");
    iolib::text("Titel", 0);
    iolib::fehleranzeige(e);
    EXPECT_EQ(driver().waits.size(), 1u);
    return driver().waits.at(0);
  }
};

// An odd blank goes to the left: 25 characters get 8 blanks before and 7 after, while 26 get 7 on
// both sides. A text of 49 characters keeps its first 40.
TEST_F(ErrorBox, CentresTheMessageInFortyPositionsAndCutsItThere) {
  struct Case {
    std::string message;
    std::string line;
  };
  const std::string a26 = "Das ist eine Fehlermeldung";  // 26 characters
  const Case cases[] = {
      {"No canvas window yet.xxxx",
       std::string(8, ' ') + "No canvas window yet.xxxx" + std::string(7, ' ')},
      {a26, std::string(7, ' ') + a26 + std::string(7, ' ')},
      {"Division by zero.", std::string(12, ' ') + "Division by zero." + std::string(11, ' ')},
      {std::string(39, 'a'), " " + std::string(39, 'a')},
      {std::string(40, 'b'), std::string(40, 'b')},
      {std::string(45, 'c') + "dddd", std::string(40, 'c')},
      {"", std::string(40, ' ')},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    const Snapshot s = standing(runtime::Error(1000, c.message));
    // The frame takes rows 12 to 14 and columns 20 to 61: 40 positions for the text and one on
    // each side for the border.
    EXPECT_EQ(s.text(12, 20, 42), "╔" + kRule + "╗");
    EXPECT_EQ(s.text(13, 20, 42), "║" + c.line + "║");
    EXPECT_EQ(s.text(14, 20, 42), "╚" + kRule + "╝");
    EXPECT_EQ(s.at(13, 30).attr, iolib::attribute("n"));  // printed with the text cursor
    // The row above and the column to the right stay blank, so the box does not spill over its
    // frame.
    EXPECT_EQ(s.text(11, 20, 42), std::string(42, ' '));
    EXPECT_EQ(s.text(13, 62, 1), " ");
  }
}

TEST_F(ErrorBox, AKeyReadDirectlyClosesItAndPutsTheScreenBack) {
  for (const char* key : {"x", "<Esc>", "<F1>", "<F5>"}) {
    for (bool graphics : {false, true}) {
      SCOPED_TRACE(std::string(key) + (graphics ? " graphics" : " text"));
      start(platform::Adapter::ega, key);
      if (graphics) {
        iolib::graphik("Fehler");
        // Puts drawn points on the page, so that the comparison covers a drawing too.
        video().line(0, 0, 1, 1);
      } else {
        iolib::text("Fehler", 0);
      }
      const Snapshot before = snapshot(video());
      EXPECT_NO_THROW(iolib::fehleranzeige(runtime::Error(3004, "LOG of number <= 0.")));
      EXPECT_TRUE(driver().used_up());
      EXPECT_EQ(driver().waits.size(), 1u);  // no help, no editor behind the key
      // Without this check a call that showed nothing would also pass the comparison that follows.
      EXPECT_NE(driver().waits.at(0), before);
      EXPECT_EQ(differences(snapshot(video()), before), "");
      EXPECT_EQ(iolib::askscr(), 1);
    }
  }
}

// ESC travels as an error with the number kEsc, but it is a way out and not a failure to report.
// The script is empty, so the call must return without reading a key.
TEST_F(ErrorBox, EscShowsNothingAndWaitsForNoKey) {
  start(platform::Adapter::ega, "");
  iolib::text("Titel", 0);
  const Snapshot before = snapshot(video());
  iolib::fehleranzeige(runtime::Error(runtime::kEsc, "ESC pressed"));
  EXPECT_TRUE(driver().waits.empty());
  EXPECT_EQ(differences(snapshot(video()), before), "");
  EXPECT_EQ(iolib::askscr(), 1);
}

// Comparing the attributes as well as the characters also shows that the menu's highlighted entry
// is the same after ESC.
TEST(ErrorBoxInTheProgram, EscBackToTheMenuBringsNoBox) {
  const testing_support::Screen menu = testing_support::run_program("<Right><Down>");
  const testing_support::Screen s = testing_support::run_program("<Right><Down><Esc>");
  EXPECT_EQ(s.rows, menu.rows);
  EXPECT_EQ(s.attrs, menu.attrs);
}

}  // namespace
