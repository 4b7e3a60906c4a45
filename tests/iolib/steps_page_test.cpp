// The page of the worked steps: its rows, its paging keys, and the result page it returns
// to, as it was.

#include "iolib/steps_page.hpp"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "frontend/headless/key_script.hpp"
#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "support/fresh_machine.hpp"
#include "support/screen_snapshots.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::cells_text;
using testing_support::trimmed;

TEST(StepRows, LongLinesBreakBeforeTheLastBlankThatFitsAndGoOnIndented) {
  struct Case {
    std::string line;
    std::vector<std::string> rows;
  };
  const std::string seventy_three(73, 'x');
  const std::vector<Case> cases = {
      {"", {""}},
      {seventy_three, {seventy_three}},
      {std::string(70, 'a') + " bb cc", {std::string(70, 'a') + " bb", "    cc"}},
      // No blank to break at: the row is filled.
      {std::string(80, 'z'), {std::string(73, 'z'), "    zzzzzzz"}},
      {std::string(72, 'a') + "   " + std::string(140, 'b'),
       {std::string(72, 'a'), "    " + std::string(69, 'b'), "    " + std::string(69, 'b'),
        "    bb"}},
  };
  for (const Case& c : cases) EXPECT_EQ(iolib::step_rows({c.line}), c.rows) << c.line;
}

class StepsPage : public testing::Test {
 protected:
  void SetUp() override { testing_support::start_iolib(platform::Adapter::ega); }
  void TearDown() override { platform::pc().driver = nullptr; }

  // Runs the page on the lines with the keys; the snapshots of every wait for a key
  // (the last one still waiting when the keys are used up first).
  std::vector<testing_support::Snapshot> page(const iolib::StepLines& lines,
                                              std::string_view keys) {
    testing_support::SnapshotDriver driver(keys);
    platform::pc().driver = &driver;
    try {
      iolib::rechenweg(lines);
    } catch (const platform::InputEnded&) {
    }
    platform::pc().driver = nullptr;
    return driver.waits;
  }
};

iolib::StepLines numbered(int n) {
  iolib::StepLines lines;
  for (int i = 1; i <= n; ++i) lines.push_back("Zeile " + std::to_string(i));
  return lines;
}

TEST_F(StepsPage, PagingKeysMoveThroughLinesLongerThanTheWindow) {
  struct Case {
    const char* keys;
    int top;  // the line on row 4 after the keys
  };
  // 50 lines: the last page begins with line 32.
  // clang-format off
  const Case cases[] = {
      {"", 1},       {"<PgDn>", 20},      {"<PgDn><PgDn>", 32},  {"<PgDn><PgDn><PgDn>", 32},
      {"<End>", 32}, {"<End><PgUp>", 13}, {"<End><Home>", 1},    {"<Down>", 2},
      {"<Up>", 1},   {"<End><Down>", 32}, {"<End><Up><Up>", 30}, {"<PgDn><PgUp><PgUp>", 1},
  };
  // clang-format on
  for (const Case& c : cases) {
    const auto shots = page(numbered(50), std::string(c.keys) + "q");
    ASSERT_FALSE(shots.empty());
    const testing_support::Snapshot& s = shots.back();  // the wait that q ends
    EXPECT_EQ(trimmed(s.text(4, 6, 73)), "Zeile " + std::to_string(c.top)) << c.keys;
    EXPECT_EQ(trimmed(s.text(22, 6, 73)), "Zeile " + std::to_string(c.top + 18)) << c.keys;
    EXPECT_EQ(trimmed(s.text(24, 6, 56)), "Zeilen " + std::to_string(c.top) + " bis " +
                                              std::to_string(c.top + 18) +
                                              " von 50   PgDn PgUp ↑ ↓ Home End")
        << c.keys;
  }
}

TEST_F(StepsPage, TitleFrameAndShortLines) {
  const auto shots = page({"erste", "zweite"}, "q");
  ASSERT_EQ(shots.size(), 1u);
  const testing_support::Snapshot& s = shots[0];
  EXPECT_EQ(s.text(2, 1, 25), " ║   RECHNIKA : Rechenweg");
  EXPECT_EQ(s.text(4, 1, 12), " ║   erste  ");
  EXPECT_EQ(s.text(5, 6, 6), "zweite");
  EXPECT_EQ(s.text(23, 1, 3), " ╠═");
  EXPECT_EQ(trimmed(s.text(24, 6, 56)), "");  // nothing to page
  EXPECT_EQ(s.text(24, 66, 12), "ESC = zurück");
}

TEST_F(StepsPage, AnyOtherKeyAndEscEndThePage) {
  // The paging keys never end the page, also where the lines fit; any other key does.
  for (int lines : {5, 40}) {
    for (const char* key : {"<Enter>", "<Esc>", "<Left>", "<F7>", "x"})
      EXPECT_EQ(page(numbered(lines), std::string("<PgDn><End><Up>") + key).size(), 4u) << key;
    const auto shots = page(numbered(lines), "<PgDn><PgUp><Home><End><Up><Down>");
    EXPECT_EQ(shots.size(), 7u);  // still waiting after them all
  }
}

TEST_F(StepsPage, TheHardcopyKeysLeaveThePageAsItStands) {
  // F8, F9 and F10 act as everywhere and end nothing: the page stands as before them.
  platform::pc().printer.attach(::testing::TempDir() + "steps_page_keys.prn");
  const auto shots = page(numbered(40), "<PgDn><F8><F9><F10>q");
  ASSERT_EQ(shots.size(), 5u);
  for (std::size_t k = 2; k < shots.size(); ++k)
    EXPECT_EQ(testing_support::differences(shots[1], shots[k]), "") << k;
  EXPECT_EQ(trimmed(shots[4].text(4, 6, 73)), "Zeile 20");
}

class ResultPage : public StepsPage {
 protected:
  // getkey_with_steps on the page as it stands, with the keys; the key it returns.
  int result_key(std::string_view keys, std::vector<testing_support::Snapshot>& waits,
                 const std::function<void()>& redraw = {}) {
    testing_support::SnapshotDriver driver(keys);
    platform::pc().driver = &driver;
    const int k = iolib::getkey_with_steps(
        [] {
          return iolib::StepLines{"Schritt 1", "Ergebnis"};
        },
        redraw);
    platform::pc().driver = nullptr;
    waits = driver.waits;
    return k;
  }
};

TEST_F(ResultPage, F7ShowsTheStepsAndPutsTheTextPageBackAsItWas) {
  iolib::text("Probe", 1);
  platform::Video& v = platform::pc().video;
  v.set_cursor(3, 7);
  for (char c : std::string("x = 5")) v.put_char(static_cast<std::uint8_t>(c));
  const testing_support::Snapshot before = testing_support::snapshot(v);
  std::vector<testing_support::Snapshot> waits;
  EXPECT_EQ(result_key("<F7>q<F7><Esc><PgDn>", waits), platform::key::pgdn);
  ASSERT_EQ(waits.size(), 5u);
  EXPECT_EQ(waits[0].text(2, 51, 16), "F7 = Rechenweg  ");
  EXPECT_EQ(waits[1].text(2, 6, 20), "RECHNIKA : Rechenweg");
  EXPECT_EQ(waits[1].text(5, 6, 8), "Ergebnis");
  EXPECT_EQ(testing_support::differences(waits[0], waits[2]), "");
  EXPECT_EQ(waits[3].text(2, 6, 20), "RECHNIKA : Rechenweg");  // again, left with ESC
  EXPECT_EQ(testing_support::differences(waits[0], waits[4]), "");
  // Back on the page: the announcement gone, the cursor where it was, window 1 selected.
  EXPECT_EQ(testing_support::differences(testing_support::snapshot(v), before), "");
  EXPECT_EQ(iolib::askscr(), 1);
  EXPECT_EQ(v.cursor_row(), 3);
  EXPECT_EQ(v.cursor_col(), 12);
}

TEST_F(ResultPage, TheAnnouncementCoversNothing) {
  iolib::text("Ein Titel, der bis weit nach rechts in die Zeile reicht", 1);
  const std::string title = cells_text(2, 51, 14);
  std::vector<testing_support::Snapshot> waits;
  EXPECT_EQ(result_key("<F7>q<Enter>", waits), platform::key::enter);
  ASSERT_EQ(waits.size(), 3u);
  EXPECT_EQ(waits[0].text(2, 51, 14), platform::cp437::to_utf8(title));
  EXPECT_EQ(waits[1].text(2, 6, 20), "RECHNIKA : Rechenweg");  // F7 acts all the same
  EXPECT_EQ(testing_support::differences(waits[0], waits[2]), "");
}

TEST_F(ResultPage, AGraphicsPageIsDrawnAgain) {
  auto draw = [] {
    iolib::graphik("Zeichnung");
    platform::pc().video.line(0, 0, 100, 50);
  };
  draw();
  int redrawn = 0;
  std::vector<testing_support::Snapshot> waits;
  EXPECT_EQ(result_key("<F7>q<Enter>", waits, [&] { ++redrawn, draw(); }), platform::key::enter);
  EXPECT_EQ(redrawn, 1);
  ASSERT_EQ(waits.size(), 3u);
  EXPECT_EQ(waits[0].text(2, 51, 14), "F7 = Rechenweg");
  EXPECT_FALSE(waits[1].frame.size() > 0);  // the steps in the text mode
  EXPECT_EQ(testing_support::differences(waits[0], waits[2]), "");
}

}  // namespace
