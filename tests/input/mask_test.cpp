// The mask editor driven by key scripts: moving between fields, clearing the mask,
// the display classes, masks read from data lines, and keys a field does not take.

#include "input/mask.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/data_lines.hpp"
#include "runtime/error.hpp"
#include "support/screen_snapshots.hpp"
#include "support/screen_text.hpp"
#include "trees/trees.hpp"

namespace {

namespace key = platform::key;
using testing_support::kInverse;
using testing_support::kMarked;
using testing_support::kNormal;
using testing_support::Snapshot;

// Runs whole masks from key scripts and compares the values and texts left in them, the key
// returned and the screens at the waits. The page is started with its script first, then a mask is
// filled with positions, prompts and types, by hand or from data lines, and input::matrix edits it
// in place until a key such as PgDn ends it. The driver keeps one snapshot per key, taken before
// that key acts, so waits[n] shows the effect of the first n keys. ESC leaves by an error instead
// of a return value.
class MaskTest : public testing_support::FreshMachine {
 protected:
  void page(std::string_view script) {
    start(platform::Adapter::ega, script);
    iolib::text("Maske", 0);
    trees::initialize();
  }
  // 2 x 3 fields of one type: field (i, j) on row 4 + 2i, prompt "a>####" at column
  // 20j - 10, so its content stands in columns 20j - 9 .. 20j - 5.
  static input::Mask grid(const char* type = "n") {
    input::Mask m(2, 3);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 3; ++j) {
        m.row(i, j) = 4 + 2 * i;
        m.column(i, j) = 20 * j - 10;
        m.prompt(i, j) = "a>####";
        m.type(i, j) = type;
      }
    return m;
  }
  static int content_col(int j) { return 20 * j - 9; }
};

TEST_F(MaskTest, TheKeysMoveBetweenTheFields) {
  struct Case {
    const char* keys;
    int i, j;  // the field the typed 9 lands in
  };
  // Enter goes along the row and on to the next one, so three presses lead from (1, 1) to (2, 1),
  // but in the last row it returns to that row's first field. Tab, Shift Tab, Left and Right go
  // round within the row, and Up and Down go round the rows: Up from row 1 leads to row 2.
  const Case cases[] = {
      {"", 1, 1},
      {"<Enter>", 1, 2},
      {"<Enter><Enter><Enter>", 2, 1},
      {"<End><Enter>", 2, 1},  // not on to row 1
      {"<End><Enter><Enter>", 2, 2},
      {"<Up>", 2, 1},
      {"<Down>", 2, 1},
      {"<Down><Down>", 1, 1},
      {"<Tab>", 1, 2},
      {"<Tab><Tab><Tab>", 1, 1},  // the same row again
      {"<End><Tab>", 2, 1},
      {"<Right><Right>", 1, 3},
      {"<Left>", 1, 3},
      {"<S-Tab><S-Tab>", 1, 2},
      {"<End>", 2, 3},
      {"<End><Home>", 1, 1},
      {"<F2><Ins><Del><Tab>", 1, 2},  // other keys: the same field again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    page(std::string(c.keys) + "9<PgDn>");
    input::Mask m = grid();
    EXPECT_EQ(input::matrix(m), key::pgdn);
    for (int i = 1; i <= 2; ++i)
      for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(m.value(i, j), i == c.i && j == c.j ? 9 : 0) << i << "," << j;
    EXPECT_TRUE(driver().used_up());
  }
}

TEST_F(MaskTest, FieldsAreMarkedWhileTheMaskRunsAndPlainWhenItIsLeft) {
  page("12<Tab>3<PgUp>");
  input::Mask m = grid();
  // Set as a number without a text; matrix makes the text that the first screen shows.
  m.value(2, 3) = 5;
  EXPECT_EQ(input::matrix(m), key::pgup);
  const Snapshot& first = driver().waits[0];
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) {
      SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
      const int row = 4 + 2 * i;
      EXPECT_EQ(first.at(row, content_col(j)).attr, i == 1 && j == 1 ? kInverse : kMarked);
      EXPECT_EQ(first.at(row, content_col(j) - 1).attr, kNormal);  // the lead text "a"
      EXPECT_EQ(video().text().at(row, content_col(j)).attr, kNormal);
    }
  EXPECT_EQ(first.text(8, 50, 6), "a    5");
  // Of the keys 1, 2, Tab, 3, PgUp three have acted here, so the cursor has left the 12 and the 3
  // is not yet typed.
  const Snapshot& second = driver().waits[3];  // on field (1, 2)
  EXPECT_EQ(second.text(6, 10, 6), "a   12");
  EXPECT_EQ(second.at(6, content_col(1)).attr, kMarked);
  EXPECT_EQ(second.at(6, content_col(2)).attr, kInverse);
  EXPECT_EQ(m.value(1, 1), 12);
  EXPECT_EQ(m.text(1, 1), "12");
  EXPECT_EQ(m.value(1, 2), 3);
}

TEST_F(MaskTest, CtrlXEmptiesEveryFieldAndGoesBackToTheFirst) {
  // Down and Tab put the cursor on field (2, 2), so that the jump back to (1, 1) after Ctrl X can
  // be seen.
  page("<Down><Tab><C-X><PgDn>");
  input::Mask m = grid();
  m.type(1, 2) = "f";
  m.text(1, 2) = "x^2";
  m.value(1, 2) = 1;
  m.type(1, 3) = "r";
  m.value(1, 3) = -2.5;
  m.type(2, 1) = "z";
  m.value(2, 1) = -7;
  m.value(2, 2) = 8;
  EXPECT_EQ(input::matrix(m), key::pgdn);
  const Snapshot& cleared = driver().waits[3];  // the wait after Ctrl X
  EXPECT_EQ(cleared.at(6, content_col(1)).attr, kInverse);
  EXPECT_EQ(cleared.at(8, content_col(2)).attr, kMarked);
  EXPECT_EQ(cleared.text(8, 10, 6), "a    0");
  EXPECT_EQ(cleared.text(6, 30, 6), "a     ");  // the formula field is empty
  EXPECT_EQ(cleared.text(6, 50, 6), "a    0");
  for (int i = 1; i <= 2; ++i)
    for (int j = 1; j <= 3; ++j) {
      EXPECT_EQ(m.value(i, j), 0) << i << "," << j;
      // An emptied formula has the empty text, an emptied number the text 0, and the value is 0
      // for both.
      EXPECT_EQ(m.text(i, j), m.type(i, j) == "f" ? "" : "0") << i << "," << j;
    }
}

TEST_F(MaskTest, EachTypeIsEditedByItsEntryRoutine) {
  // The same keys go into four of the fields: the natural number drops the minus and the comma and
  // gives 35, the integer keeps the minus and gives -35, the real number reads the comma as the
  // decimal point and gives -3.5, and the unknown type ignores them.
  page("-3,5<Tab>-3,5<Tab>-3,5<Tab>x*k<Tab>-3,5<Tab><PgDn>");
  input::Mask m(1, 5);
  const char* types[] = {"n", "z", "r", "f", "?"};
  for (int j = 1; j <= 5; ++j) {
    m.row(1, j) = 10;
    m.column(1, j) = 14 * j - 10;
    m.prompt(1, j) = ">######";
    m.type(1, j) = types[j - 1];
  }
  m.text(1, 5) = "abc";
  m.value(1, 5) = 4;
  EXPECT_EQ(input::matrix(m), key::pgdn);
  EXPECT_EQ(m.value(1, 1), 35);
  EXPECT_EQ(m.value(1, 2), -35);
  EXPECT_EQ(m.value(1, 3), -3.5);
  EXPECT_EQ(m.text(1, 3), "-3.5");
  EXPECT_EQ(m.text(1, 4), "x*k");
  EXPECT_EQ(m.value(1, 4), 2);  // the variable count
  // A field of an unknown type is passed over as it stands.
  EXPECT_EQ(m.text(1, 5), "abc");
  EXPECT_EQ(m.value(1, 5), 4);
  // Three fields with 5 keys each and the formula with 4, their Tabs counted, make 19 keys before
  // the first wait on field 5. The field covers columns 60 to 66 and is drawn inverse like any
  // current field, although its type is unknown.
  EXPECT_EQ(driver().waits[19].at(10, 66).attr, kInverse);
  EXPECT_EQ(testing_support::snapshot(video()).text(10, 60, 7), "    abc");
}

TEST_F(MaskTest, AFormulaFieldThatDoesNotCompileHoldsTheCursor) {
  // The first Down meets x*, which does not compile, so the cursor stays and the message appears.
  // The q takes the message away and is not entered; otherwise the backspace would remove the q
  // and leave x* behind. As it is, the backspace removes the *, x compiles, and the second Down
  // reaches field (2, 1) for the 5.
  page("x*<Down>q<BS><Down>5<PgDn>");
  input::Mask m = grid();
  m.type(1, 1) = "f";
  m.prompt(1, 1) = "a>########";
  EXPECT_EQ(input::matrix(m), key::pgdn);
  EXPECT_EQ(m.text(1, 1), "x");
  EXPECT_EQ(m.value(1, 1), 1);
  EXPECT_EQ(m.value(2, 1), 5);
  EXPECT_EQ(driver().waits[3].text(6, 17, 27), " <- Fehler in der Funktion ");
}

TEST_F(MaskTest, EscLeavesTheMaskWith666) {
  page("12<Tab>3<Esc>");
  input::Mask m = grid();
  try {
    input::matrix(m);
    FAIL() << "no ESC";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), runtime::kEsc);
  }
  // Tab had already stored the 12 in the mask, while the 3 was still being edited when ESC came.
  EXPECT_EQ(m.value(1, 1), 12);
  EXPECT_EQ(m.value(1, 2), 0);
}

TEST_F(MaskTest, OnKeptValuesTheyComeBackOnlyWhenTheMaskIsLeftWithoutEsc) {
  runtime::NumArray kept{runtime::Bounds{1, 2}, runtime::Bounds{1, 3}};
  kept(1, 1) = 7, kept(2, 3) = 8;
  page("<Tab>5<PgUp>");
  input::Mask m = grid();
  EXPECT_EQ(input::matrix_on(m, kept), key::pgup);
  // The kept 7 stands in its field.
  EXPECT_EQ(testing_support::snapshot(video()).text(6, 10, 6), "a    7");
  EXPECT_EQ(kept(1, 1), 7);
  EXPECT_EQ(kept(1, 2), 5);
  EXPECT_EQ(kept(2, 3), 8);

  page("<Tab>6<Tab>1<Esc>");
  input::Mask again = grid();
  EXPECT_THROW(input::matrix_on(again, kept), runtime::Error);  // ESC: the typed 6 and 1 are lost
  // Tab has put the 6 into the mask, but the values are copied back to kept on a normal return, so
  // the 5 of the first run still stands.
  EXPECT_EQ(kept(1, 2), 5);
  EXPECT_EQ(kept(1, 3), 0);
}

TEST_F(MaskTest, ArraysOfOtherShapesAreRefused) {
  page("<PgDn>");
  input::Mask m = grid();
  // The other arrays stay 2 x 3, so field (1, 3) would have no text to edit.
  m.text.redim({1, 2}, {1, 2});
  EXPECT_THROW(input::matrix(m), runtime::Error);
  // With no field at all there is no place for the cursor to start.
  input::Mask none(0, 0);
  EXPECT_THROW(input::matrix(none), runtime::Error);
}

// Keys at random into a mask of natural, integer and real fields of several lengths: no
// crash, and every value one its type allows, its text the value's.
TEST_F(MaskTest, NothingTypedLeavesAValueItsTypeDoesNotAllow) {
  // PgUp, PgDn and Esc are left out because they would end the mask before the script is used up;
  // the PgDn added after the random keys ends it.
  const std::vector<std::string> keys = {
      "0",      "1",     "5",     "9",       "-",       ",",    ".",       "p",      "P",
      "x",      "e",     "s",     "a",       "ä",       "#",    "<Space>", "<BS>",   "<Del>",
      "<C-Y>",  "<C-X>", "<Tab>", "<S-Tab>", "<Enter>", "<Up>", "<Down>",  "<Left>", "<Right>",
      "<Home>", "<End>", "<Ins>", "<F2>",    "<F3>",    "<F4>", "<C-B>"};
  // The seed is fixed and the standard lays down the output of std::mt19937, so a failing run
  // comes back with the same keys on any platform.
  std::mt19937 random(20240611);
  for (int run = 0; run < 4; ++run) {
    SCOPED_TRACE(run);
    std::string script;
    for (int n = 0; n < 1500; ++n) script += keys[random() % keys.size()];
    page(script + "<PgDn>");
    input::Mask m(3, 3);
    // Types go by column and field lengths by row: 2, 6 and 16 cells with the marker counted. The
    // longest prompt takes 19 columns and the fields start 25 apart, so they do not overlap.
    const char* types[] = {"n", "z", "r"};
    const char* prompts[] = {">#", ">#####", "x =>###############"};
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        m.row(i, j) = 5 + i;
        m.column(i, j) = 25 * j - 20;
        m.prompt(i, j) = prompts[i - 1];
        m.type(i, j) = types[j - 1];
      }
    EXPECT_EQ(input::matrix(m), key::pgdn);
    for (int i = 1; i <= 3; ++i)
      for (int j = 1; j <= 3; ++j) {
        SCOPED_TRACE(std::to_string(i) + "," + std::to_string(j));
        const double v = m.value(i, j);
        ASSERT_TRUE(std::isfinite(v));
        EXPECT_TRUE(j == 3 || v == std::floor(v)) << v;
        EXPECT_TRUE(j != 1 || v >= 0) << v;
        // Negative zero compares equal to 0, so the sign bit has to be asked; a minus typed before
        // a 0 could otherwise leave one unnoticed.
        EXPECT_FALSE(v == 0 && std::signbit(v));
        EXPECT_EQ(m.text(i, j), iolib::xstr_s(v));
        EXPECT_LT(std::fabs(v), std::pow(10.0, 15));
      }
  }
}

TEST_F(MaskTest, MasksAreReadFromDataLinesInTheirRecordOrders) {
  using input::Item;
  struct Field {
    double row, column;
    const char* prompt;
    double value;
    const char* text;
    const char* type;
  };
  const Field primes[] = {{4, 6, "Primzahlen von >###############", 0, "", "n"},
                          {4, 39, "bis >###############", 0, "", "n"}};
  const Field range[] = {{7, 6, "Zeichenbereich in x-Richtung von >########", 0, "", "r"},
                         {7, 50, "bis >########", 0, "", "r"}};
  // The value stays 0 beside the text 1.5, because reading stores the items as they come and does
  // not work out a value from a text.
  const Field range_with_text[] = {range[0], {7, 50, "bis >########", 0, "1.5", "r"}};
  struct Case {
    std::vector<std::string> lines;
    bool records;
    std::vector<Item> order;
    const Field* fields;
  };
  // clang-format off
  const Case cases[] = {
      {{"4,4", "6,39", R"("Primzahlen von >###############","bis >###############")", R"("n","n")"},
       false, {Item::row, Item::column, Item::prompt, Item::type}, primes},
      {{"4,4,6,39,n,n", R"("Primzahlen von >###############","bis >###############")"},
       false, {Item::row, Item::column, Item::type, Item::prompt}, primes},
      {{R"(7, 6, , "r", "Zeichenbereich in x-Richtung von >########")",
        R"(7,50,"1.5","r","bis >########")"},
       true, {Item::row, Item::column, Item::text, Item::type, Item::prompt}, range_with_text},
      {{R"(7,6,"r","Zeichenbereich in x-Richtung von >########",7,50,"r","bis >########")"},
       true, {Item::row, Item::column, Item::type, Item::prompt}, range},
      {{R"(4,6,0,"","n","Primzahlen von >###############")",
        R"(4,39,0,"","n","bis >###############")"},
       true, {Item::row, Item::column, Item::value, Item::text, Item::type, Item::prompt}, primes},
      {{R"(4,6,"Primzahlen von >###############","n",4,39,"bis >###############","n")"},
       true, {Item::row, Item::column, Item::prompt, Item::type}, primes},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.lines[0]);
    runtime::DataReader data(c.lines);
    input::Mask m(1, 2);
    // read_arrays takes one item for both fields before it goes on to the next: 4,4 are the rows
    // and 6,39 the columns. read_records finishes one field first, in the given order: 4, 6,
    // prompt, type, then 4, 39 and so on. Line ends do not matter in either, items not in the
    // order stay 0 or empty, and an empty place between commas gives an empty text.
    if (c.records)
      input::read_records(data, m, c.order);
    else
      input::read_arrays(data, m, c.order);
    // The fields could be right and items still be left over, which the next read would then take
    // for its own.
    EXPECT_TRUE(data.at_end());
    for (int j = 1; j <= 2; ++j) {
      const Field& f = c.fields[j - 1];
      EXPECT_EQ(m.row(1, j), f.row);
      EXPECT_EQ(m.column(1, j), f.column);
      EXPECT_EQ(m.prompt(1, j), f.prompt);
      EXPECT_EQ(m.value(1, j), f.value);
      EXPECT_EQ(m.text(1, j), f.text);
      EXPECT_EQ(m.type(1, j), f.type);
    }
  }
}

TEST_F(MaskTest, AMaskReadFromDataLinesRuns) {
  page("97<Tab>101<PgDn>");
  runtime::DataReader data(
      {"4,4", "6,39", R"("Primzahlen von >###############","bis >###############")", R"("n","n")"});
  input::Mask m(1, 2);
  input::read_arrays(
      data, m, {input::Item::row, input::Item::column, input::Item::prompt, input::Item::type});
  EXPECT_EQ(input::matrix(m), key::pgdn);
  EXPECT_EQ(m.value(1, 1), 97);
  EXPECT_EQ(m.value(1, 2), 101);
  EXPECT_EQ(driver().waits[0].text(4, 6, 31), "Primzahlen von                0");
  EXPECT_EQ(testing_support::snapshot(video()).text(4, 39, 20), "bis              101");
}

// Lit pixels of a screen cell, and of its bottom pixel row.
int lit(const Snapshot& s, int row, int col, bool bottom_only = false) {
  // The cell size comes from the live machine and not from the snapshot, so s must show a page of
  // the mode that is still on.
  const platform::Geometry g = platform::pc().video.geometry();
  int n = 0;
  for (int y = bottom_only ? row * g.cell_h - 1 : (row - 1) * g.cell_h; y < row * g.cell_h; ++y)
    for (int x = (col - 1) * g.cell_w; x < col * g.cell_w; ++x) n += s.pixel(x, y) != 0;
  return n;
}

TEST_F(MaskTest, AMaskRunsOnAGraphicsPage) {
  page("2,5<Tab>7<PgDn>");
  iolib::graphik("Maske");  // window 1: text area from screen row 4, column 6
  input::Mask m(1, 2);
  for (int j = 1; j <= 2; ++j) {
    m.row(1, j) = 3;
    m.column(1, j) = 20 * j - 15;  // window columns 5 and 25: screen columns 10 and 30
    m.prompt(1, j) = "w>#####";
    m.type(1, j) = "r";
  }
  EXPECT_EQ(input::matrix(m), key::pgdn);
  EXPECT_EQ(m.value(1, 1), 2.5);
  EXPECT_EQ(m.value(1, 2), 7);
  const platform::Geometry g = video().geometry();
  const Snapshot& first = driver().waits[0];
  EXPECT_EQ(lit(first, 6, 11), g.cell_w * g.cell_h);  // a blank of the edited field: inverse
  EXPECT_EQ(lit(first, 6, 31), g.cell_w);             // of the marked one: underlined
  // Together with the count above this puts the lit pixels in the bottom row alone, which is the
  // underline.
  EXPECT_EQ(lit(first, 6, 31, true), g.cell_w);
  const Snapshot last = testing_support::snapshot(video());
  EXPECT_EQ(last.text(6, 10, 7), "w   2.5");
  EXPECT_EQ(last.text(6, 30, 7), "w     7");
  EXPECT_EQ(lit(last, 6, 11), 0);  // plain
  EXPECT_EQ(lit(last, 6, 31), 0);
  // Column 16 holds the 5 of 2.5; its pixels show that the plain field was drawn again and not
  // just wiped.
  EXPECT_GT(lit(last, 6, 16), 0);
}

}  // namespace
