// The help box over the menu, over a text page and over a drawing.

#include <gtest/gtest.h>

#include "iolib/iolib.hpp"
#include "iolib/state.hpp"
#include "platform/machine.hpp"
#include "support/headless_run.hpp"
#include "support/screen_snapshots.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::differences;
using testing_support::kInverse;
using testing_support::run_program;
using testing_support::Screen;
using testing_support::snapshot;
using testing_support::Snapshot;

const char* const kLegend[12] = {
    " ╔══════════════════════════════╗ ", " ║ F3  = Vollbild ein (Analysis)║ ",
    " ║ F4  = Vollbild aus (Analysis)║ ", " ║ F5  = Texteditor aufrufen    ║ ",
    " ║ F6  = Texteditor verlassen   ║ ", " ║ F9  = Hardcopy mit  9 Nadeln ║ ",
    " ║ F10 = Hardcopy mit 24 Nadeln ║ ", " ║                              ║ ",
    " ║ Ctrl Y = Eingabefeld löschen ║ ", " ║ Ctrl X = Alle Felder löschen ║ ",
    " ║  ESC   = Hauptmenü           ║ ", " ╚══════════════════════════════╝ ",
};

bool inside_box(int row, int col) { return row >= 7 && row <= 18 && col >= 23 && col <= 56; }

TEST(Help, F1InTheMenuShowsTheLegendInClassIOverTheMenu) {
  const Screen menu = run_program("");
  const Screen s = run_program("<Right><F1>");
  const Screen algebra = run_program("<Right>");
  for (int k = 1; k <= 12; ++k) {
    EXPECT_EQ(s.text(6 + k, 23, 34), kLegend[k - 1]) << k;
    for (int col = 23; col <= 56; ++col) EXPECT_EQ(s.attr(6 + k, col), kInverse) << k << " " << col;
  }
  // Everything around the box is the open ALGEBRA folder, untouched.
  for (int row = 1; row <= 25; ++row)
    for (int col = 1; col <= 80; ++col)
      if (!inside_box(row, col)) {
        EXPECT_EQ(s.text(row, col, 1), algebra.text(row, col, 1)) << row << " " << col;
        EXPECT_EQ(s.attr(row, col), algebra.attr(row, col)) << row << " " << col;
      }
  EXPECT_NE(menu.rows, algebra.rows);
}

TEST(Help, AnyKeyClosesItAndTheMenuIsBackExactly) {
  const Screen menu = run_program("<Right><Down>");
  // The keys inside the help are read directly: F1 and F5 only close it.
  for (const char* close : {"x", "<F1>", "<F5>", "<Enter>"}) {
    const Screen s = run_program(std::string("<Right><Down><F1>") + close);
    EXPECT_EQ(s.rows, menu.rows) << close;
    EXPECT_EQ(s.attrs, menu.attrs) << close;
  }
  // And the menu goes on with the next key.
  const Screen next = run_program("<Right><F1>x<Down>");
  EXPECT_EQ(next.rows, menu.rows);
}

class HelpBox : public testing_support::FreshMachine {};

TEST_F(HelpBox, EscInsideTheHelpIsAnOrdinaryKey) {
  start(platform::Adapter::ega, "<Esc>");
  iolib::text("Titel", 0);
  const Snapshot before = snapshot(video());
  EXPECT_NO_THROW(iolib::help());
  EXPECT_TRUE(driver().used_up());
  EXPECT_EQ(differences(snapshot(video()), before), "");
  EXPECT_EQ(iolib::askscr(), 1);
}

// A drawing under the box: lines across it and text beside it.
void draw_background() {
  iolib::graphik("Hilfe");
  platform::Video& v = platform::pc().video;
  v.line(0, 0, 1, 1);
  v.line(0, 1, 1, 0);
  v.box(0.2, 0.2, 0.8, 0.8, platform::BoxMode::outline);
  v.set_cursor(9, 10);
  for (char c : std::string("Text neben und unter der Hilfe"))
    v.put_char(static_cast<std::uint8_t>(c));
}

// Lit and dark pixels of a cell while the box stands.
struct CellPixels {
  int lit = 0, dark = 0;
};
CellPixels cell_pixels(const Snapshot& s, int row, int col) {
  const platform::Geometry g = platform::pc().video.geometry();
  CellPixels p;
  for (int y = (row - 1) * g.cell_h; y < row * g.cell_h; ++y)
    for (int x = (col - 1) * g.cell_w; x < col * g.cell_w; ++x)
      (s.pixel(x, y) != 0 ? p.lit : p.dark)++;
  return p;
}

TEST_F(HelpBox, InGraphicsTheSecondBoxComesFromTheCacheIdenticalToTheFirst) {
  for (platform::Adapter a : {platform::Adapter::ega, platform::Adapter::egamono,
                              platform::Adapter::cga, platform::Adapter::hercules}) {
    SCOPED_TRACE(std::string(platform::adapter_name(a)));
    start(a, "xy");
    draw_background();
    const platform::Coords coords{-5, 5, -2, 2};
    video().set_coords(coords);
    const Snapshot before = snapshot(video());

    iolib::help();
    EXPECT_EQ(differences(snapshot(video()), before), "");
    iolib::help();
    EXPECT_EQ(differences(snapshot(video()), before), "");

    ASSERT_EQ(driver().waits.size(), 2u);
    const Snapshot& first = driver().waits[0];
    EXPECT_NE(first, before);
    EXPECT_EQ(differences(first, driver().waits[1]), "");
    // Dark text on a light ground: a blank inside is all lit, a letter partly dark.
    const CellPixels blank = cell_pixels(first, 14, 40);
    EXPECT_EQ(blank.dark, 0);
    const CellPixels letter = cell_pixels(first, 8, 26);  // the F of "F3"
    EXPECT_GT(letter.dark, 0);
    EXPECT_GT(letter.lit, 0);
    // The text record shows the legend while the box stands.
    for (int k = 1; k <= 12; ++k) EXPECT_EQ(first.text(6 + k, 23, 34), kLegend[k - 1]) << k;

    EXPECT_EQ(iolib::askscr(), 1);
    EXPECT_EQ(video().coords().left, coords.left);
    EXPECT_EQ(video().coords().top, coords.top);
  }
}

TEST_F(HelpBox, TheCacheIsWhatTheSecondBoxShowsUntilTheModuleStartsAfresh) {
  start(platform::Adapter::ega, "xyz");
  draw_background();
  iolib::help();
  // Spoil the cache: the second box shows it as it is, dark all over.
  platform::Picture& cache = iolib::detail::state().help_box;
  ASSERT_FALSE(cache.pixels.empty());
  std::fill(cache.pixels.begin(), cache.pixels.end(), 0);
  iolib::help();
  EXPECT_EQ(cell_pixels(driver().waits[1], 14, 40).lit, 0);

  // A fresh module state has no cache: the box is drawn from the legend again.
  iolib::initialize();
  iolib::init();
  draw_background();
  iolib::help();
  EXPECT_EQ(cell_pixels(driver().waits[2], 14, 40).dark, 0);
  EXPECT_EQ(differences(driver().waits[2], driver().waits[0]), "");
}

}  // namespace
