// Entry of numbers, digit texts and function terms into one field, driven by key
// scripts; the vector display and the box of function names.

#include "input/value_entry.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "iolib/iolib.hpp"
#include "platform/cp437.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/arith.hpp"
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

// The field of this prompt at row 10, column 5 covers columns 10-18.
constexpr const char* kPrompt = "Wert >########";

// Runs the single-field entry functions against key scripts and checks the key they return, the
// value they leave and the field's look at each key wait. page() must come before each entry call:
// it starts the machine with the script, draws a text page and initializes the trees into which
// getfkt compiles its term. The snapshots in driver().waits show the field during entry, while
// video() shows what is left after the call. The helpers read row 10 from column 10, so they fit
// fields placed with kPrompt at column 5.
class Entry : public testing_support::FreshMachine {
 protected:
  void page(std::string_view script) {
    start(platform::Adapter::ega, script);
    iolib::text("Eingabe", 0);
    trees::initialize();
  }
  // Entries stand at the right end of the field, so the blanks are trimmed before comparing: "
  // 73" becomes "73".
  static std::string field(const Snapshot& s, int width = 9) {
    return std::string(runtime::trim_blanks(s.text(10, 10, width)));
  }
  std::string field_now(int width = 9) { return field(testing_support::snapshot(video()), width); }
  // Reads the live screen, which after a call means the field as it was left, not as it was
  // edited.
  int attr(int col) { return video().text().at(10, col).attr; }
  // The field as shown at each key wait.
  std::vector<std::string> shown(int width = 9) {
    std::vector<std::string> out;
    for (const Snapshot& s : driver().waits) out.push_back(field(s, width));
    return out;
  }
};

using NumberEntry = int (*)(int, int, std::string_view, double&, std::string_view);

// One entry call: the start value, the keys, and the value and key expected at the end.
struct NumberCase {
  const char* name;
  NumberEntry entry;
  // With "n-op" operator keys and letters such as '+', 'x' or 'V' also end the field and are
  // returned. With "m" the same keys are ignored or edit the number.
  const char* cls;
  double start;
  const char* script;
  double value;
  int key;
  // One text per key of the script, taken before that key acts: "73<Enter>" over 15 gives "15",
  // "7", "73".
  std::vector<std::string> shown;  // at each key wait; empty: not checked
  // A prompt of another length moves the field away from column 10, so such a case must leave
  // `shown` empty.
  const char* prompt = kPrompt;
};

// The cases trace single keys. "-5-" over 7 shows "-0" first, since the minus replaces the 7, then
// "-5", and the second minus turns it into "5". In "n >###" the field has four positions but takes
// three digits, so "12345" ends as 123.
TEST_F(Entry, NumberFieldsTakeTheKeysOfTheirType) {
  // clang-format off
  const NumberCase cases[] = {
      // The first digit replaces the value; the next ones append.
      {"getnat", input::getnat, "m", 15, "73<Enter>", 73, key::enter, {"15", "7", "73"}},
      {"getnat", input::getnat, "m", 0, "05<Enter>", 5, key::enter, {"0", "0", "5"}},
      {"getnat", input::getnat, "m", 15, "<BS><BS><BS>4<Enter>", 4, key::enter,
       {"15", "1", "0", "0", "4"}},
      {"getnat", input::getnat, "m", 12, "9<Del>3<C-Y><Enter>", 0, key::enter,
       {"12", "9", "0", "3", "0"}},
      {"getnat", input::getnat, "m", 4, "a-.,p1<F3><Ins>ä 2<Enter>", 12, key::enter, {}},
      {"getnat", input::getnat, "m", 0, "12345<Enter>", 123, key::enter, {}, "n >###"},
      {"getnat", input::getnat, "n-op", 4, "12+", 12, '+', {}},
      {"getnat", input::getnat, "n-op", 4, "3x", 3, 'x', {}},
      {"getnat", input::getnat, "n-op", 4, "V", 4, 'V', {}},
      {"getnat", input::getnat, "n-op", 4, "<Space>", 4, key::space, {}},
      // The minus key toggles the sign, also of the 0 the first key leaves.
      {"getint", input::getint, "m", -3, "-5<Enter>", -5, key::enter, {"-3", "-0", "-5"}},
      {"getint", input::getint, "m", 7, "-5-<Enter>", 5, key::enter, {"7", "-0", "-5", "5"}},
      {"getint", input::getint, "m", -4, "<BS><BS><Enter>", 0, key::enter, {"-4", "-0", "0"}},
      {"getint", input::getint, "m", -4, "<Del><Enter>", 0, key::enter, {"-4", "0"}},
      {"getint", input::getint, "m", 0, "-<Enter>", 0, key::enter, {}},
      {"getint", input::getint, "m", 1, "2.5<Enter>", 25, key::enter, {}},
      {"getint", input::getint, "n-op", 6, "2-", 2, '-', {}},
      // Comma or point, one of them only; P is pi.
      {"getreal", input::getreal, "m", 0, "3,5<Enter>", 3.5, key::enter, {"0", "3", "3.", "3.5"}},
      {"getreal", input::getreal, "m", 0, "3.5.2,<Enter>", 3.52, key::enter, {}},
      {"getreal", input::getreal, "m", 2, "p<Enter>", 3.14159, key::enter, {"2", "3.14159"}},
      {"getreal", input::getreal, "m", -2, "P<Enter>", 3.14159, key::enter, {"-2", "3.14159"}},
      {"getreal", input::getreal, "m", 0.5, "<Enter>", 0.5, key::enter, {"0.5"}},
      {"getreal", input::getreal, "m", -0.25, "-<Enter>", 0, key::enter, {"-0.25", "-0"}},
      {"getreal", input::getreal, "m", 7, ".<Enter>", 0, key::enter, {"7", "."}},
      {"getreal", input::getreal, "m", 7, "4.<Enter>", 4, key::enter, {}},
      {"getreal", input::getreal, "m", 7, "-,5<Enter>", -0.5, key::enter,
       {"7", "-0", "-0.", "-0.5"}},
      {"getreal", input::getreal, "m", 1, "s2<Enter>", 2, key::enter, {"1", "1", "2"}},
      {"getreal", input::getreal, "n-op", 2.5, "s", 2.5, 's', {}},
      {"getreal", input::getreal, "n-op", 0, "12e", 12, 'e', {}},
      {"getreal", input::getreal, "n-op", 0, "p+", 3.14159, '+', {}},
      {"getreal", input::getreal, "n-op", 0, "-", 0, '-', {}},
  };
  // clang-format on
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + c.cls + " " + c.script);
    page(c.script);
    // The entry function writes its result through the reference, so each case works on a copy of
    // its start value.
    double v = c.start;
    const int k = c.entry(10, 5, c.prompt, v, c.cls);
    EXPECT_EQ(k, c.key);
    EXPECT_DOUBLE_EQ(v, c.value);
    // EXPECT_DOUBLE_EQ takes 0 and -0 as equal, so the sign needs its own check. A "-" typed over
    // -0.25 shows "-0" but must return a plain 0.
    EXPECT_FALSE(v == 0 && std::signbit(v)) << "-0";
    // A field that ended too early would leave keys unread and could still have the right value.
    EXPECT_TRUE(driver().used_up());
    if (!c.shown.empty()) {
      EXPECT_EQ(shown(), c.shown);
    }
  }
}

TEST_F(Entry, NumberFieldsEndOnTheMovingKeys) {
  // Runs in parallel with `names`: a key added here needs its script name at the same index there.
  const int moving[] = {key::enter, key::ctrl_x, key::f2,   key::tab,  key::shift_tab,
                        key::home,  key::up,     key::pgup, key::left, key::right,
                        key::end,   key::down,   key::pgdn};
  const std::string names[] = {"<Enter>", "<C-X>",  "<F2>",    "<Tab>", "<S-Tab>", "<Home>", "<Up>",
                               "<PgUp>",  "<Left>", "<Right>", "<End>", "<Down>",  "<PgDn>"};
  for (const NumberEntry entry : {input::getnat, input::getint, input::getreal})
    for (std::size_t i = 0; i < std::size(moving); ++i) {
      SCOPED_TRACE(names[i]);
      // Typing 5 over the 1 first shows that each of these keys also takes over the typed number,
      // not just ends the field.
      page("5" + names[i]);
      double v = 1;
      EXPECT_EQ(entry(10, 5, kPrompt, v, "m"), moving[i]);
      EXPECT_EQ(v, 5);
    }
}

TEST_F(Entry, TheFieldIsEditedInverseAndLeftInTheClassOfTheClassText) {
  for (const char* cls : {"m", "n-op"}) {
    SCOPED_TRACE(cls);
    page("73<Enter>");
    double v = 15;
    input::getnat(10, 5, kPrompt, v, cls);
    for (const Snapshot& s : driver().waits) {
      EXPECT_EQ(s.at(10, 10).attr, kInverse);
      EXPECT_EQ(s.at(10, 18).attr, kInverse);
      // Column 9 is the blank between the prompt text and the field, and stays outside the
      // highlighting.
      EXPECT_EQ(s.at(10, 9).attr, kNormal);
    }
    // The first letter of the class text decides the look after leaving: 'm' leaves the field
    // marked, 'n' normal.
    EXPECT_EQ(video().text().at(10, 10).attr, *cls == 'm' ? kMarked : kNormal);
    EXPECT_EQ(testing_support::snapshot(video()).text(10, 5, 14), "Wert        73");
  }
}

// The shown text may be rounded or only stars, so it must not be read back when nothing was typed:
// 1/3 shows as 0.333333, and taking that text would change the value.
TEST_F(Entry, AFieldLeftUnchangedKeepsItsValueExactly) {
  struct Case {
    NumberEntry entry;
    double value;
    const char* shows;
  };
  const Case cases[] = {
      {input::getreal, 1234567.5, "*********"},  // "1.23457e+06" is too long for the field
      {input::getreal, 1.0 / 3, "0.333333"},
      {input::getnat, 1e20, "*********"},
      {input::getint, -12345678901234567.0, "*********"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    page("<Tab>");
    double v = c.value;
    EXPECT_EQ(c.entry(10, 5, kPrompt, v, "m"), key::tab);
    // Compared exactly, because a tolerance would hide a small loss from rounding.
    EXPECT_EQ(v, c.value);
    EXPECT_EQ(field(driver().waits[0]), c.shows);
  }
}

TEST_F(Entry, EscLeavesAFieldWith666) {
  page("12<Esc>");
  double v = 3;
  try {
    input::getint(10, 5, kPrompt, v, "m");
    FAIL() << "no ESC";
  } catch (const runtime::Error& e) {
    EXPECT_EQ(e.number(), runtime::kEsc);
  }
  // The typed 12 is dropped: ESC leaves by the exception before the caller's variable is written.
  EXPECT_EQ(v, 3);
}

// The digit limit is the smallest count that reaches 10^12 in the base: 40 for base 2, 14 for base
// 8, 12 for base 10 and 10 for base 16. In the first case 39 ones are typed, the 2 is ignored, the
// next 1 is the fortieth and the last 1 no longer fits.
TEST_F(Entry, GetpadTakesTheDigitsOfItsBaseUpToTheLengthOf10To12) {
  struct Case {
    // Values outside the range fall back to its ends: 0 refuses the digit 2 like base 2, and 99
    // takes F but not G like base 16.
    int base;
    const char* start;
    std::string script;
    // The number stays text throughout. Letters come back in upper case and typed leading zeros
    // are dropped, while a start text such as "000" survives if no editing key is pressed.
    const char* digits;
    int key;
  };
  // clang-format off
  const Case cases[] = {
      {2, "", std::string(39, '1') + "21" + "1<Enter>", "1111111111111111111111111111111111111111",
       key::enter},
      {10, "5", "1234567890123<Enter>", "123456789012", key::enter},
      {16, "", "abcdefg12345<Enter>", "ABCDEF1234", key::enter},
      {16, "", "1x2X", "12", 'X'},    // lower-case x is no digit and does not end
      {16, "", "1v2V", "12", 'V'},
      {10, "", "0070<Enter>", "70", key::enter},
      {10, "000", "<C-X>", "000", key::ctrl_x},  // zeros only stay
      {10, "987", "<BS><Enter>", "98", key::enter},
      {10, "987", "<Del><Enter>", "0", key::enter},
      {10, "987", "<C-Y><C-B>", "0", key::ctrl_b},
      // the first key replaces
      {2, "1111111111111111111111111111111111111111", "0<Enter>", "0", key::enter},
      {8, "", "12345670123456789<Enter>", "12345670123456", key::enter},
      {0, "", "21<Enter>", "1", key::enter},  // taken as base 2
      {99, "", "fg<Enter>", "F", key::enter},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    page(c.script);
    std::string digits = c.start;
    EXPECT_EQ(input::getpad(10, 5, "x = >########################################", digits, c.base),
              c.key);
    EXPECT_EQ(digits, c.digits);
    EXPECT_TRUE(driver().used_up());
  }
}

TEST_F(Entry, GetpadEndsOnTheCalculatorsKeysAndLeavesTheFieldPlain) {
  // clang-format off
  const struct {
    const char* name;
    int key;
  } ending[] = {{"<C-B>", key::ctrl_b}, {"<Enter>", key::enter}, {"<C-X>", key::ctrl_x},
                {"<Up>", key::up}, {"<Down>", key::down}, {"<F2>", key::f2}, {"*", '*'},
                {"+", '+'}, {"-", '-'}, {"/", '/'}, {"^", '^'}, {"V", 'V'}, {"X", 'X'}};
  // clang-format on
  for (const auto& e : ending) {
    SCOPED_TRACE(e.name);
    page(std::string("<Tab><Left><PgDn>v7") + e.name);  // not ending, ignored
    std::string digits = "1";
    EXPECT_EQ(input::getpad(10, 5, kPrompt, digits, 10), e.key);
    // The 7 replaces the 1 instead of being appended, so the ignored keys before it do not count
    // as the first key.
    EXPECT_EQ(digits, "7");
    EXPECT_EQ(attr(18), kNormal);
    EXPECT_EQ(driver().waits[0].at(10, 18).attr, kInverse);
  }
}

TEST_F(Entry, GetfktCompilesKAsYButShowsK) {
  page("2*K+X<Enter>");
  std::string f;
  int nv = -1;
  // The typed capitals come back in lower case, and nv receives the number of variables, here x
  // and k.
  EXPECT_EQ(input::getfkt(10, 5, "f(x) = >####################", nv, f, "m"), key::enter);
  EXPECT_EQ(f, "2*k+x");
  EXPECT_EQ(nv, 2);
  double r = 0;
  int ok = 0;
  // The arguments are x = 1 and y = 3, so 2*3+1 gives 7 only if k was compiled as y.
  trees::value(1, 3, 0, r, ok);  // 2*y+x
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(r, 7);
  // The prompt text fills columns 5 to 11 and the field the 21 columns from 12 to 32, with the
  // five characters of the term at its right end.
  EXPECT_EQ(testing_support::snapshot(video()).text(10, 5, 28),
            "f(x) = " + std::string(16, ' ') + "2*k+x");
  EXPECT_EQ(attr(32), kMarked);
}

TEST_F(Entry, GetfktCompilesAnEmptyTextAs0) {
  page("x<C-Y><Tab>");
  std::string f = "sin(x)";
  int nv = -1;
  EXPECT_EQ(input::getfkt(10, 5, kPrompt, nv, f, "m"), key::tab);
  EXPECT_EQ(f, "");
  EXPECT_EQ(nv, 0);
  // Preset to a value other than 0, so that the 0 below must come from evaluating the compiled
  // term.
  double r = -1;
  int ok = 0;
  trees::value(5, 0, 0, r, ok);
  EXPECT_EQ(ok, 1);
  EXPECT_EQ(r, 0);
}

TEST_F(Entry, GetfktKeepsTheUserInTheFieldUntilTheTermCompiles) {
  page("2*<Enter>q<Down>qx<Down>");
  std::string f;
  int nv = -1;
  EXPECT_EQ(input::getfkt(10, 5, kPrompt, nv, f, "m"), key::down);
  EXPECT_EQ(f, "2*x");
  EXPECT_EQ(nv, 1);
  const auto& waits = driver().waits;
  // One wait per key. Wait 3 follows the first <Enter> and wait 5 the first <Down>, both on the
  // incomplete "2*". The first q only closes the message, the second closes the next one, and x is
  // then appended to the kept text.
  ASSERT_EQ(waits.size(), 8u);
  // After the first ENTER the message stands at column 15 + 2, one blank inside its box.
  EXPECT_EQ(waits[3].text(10, 17, 27), " <- Fehler in der Funktion ");
  EXPECT_EQ(waits[3].at(9, 17).attr, kInverse);
  EXPECT_EQ(waits[4].text(10, 5, 14), "Wert        2*");  // the key q closed it
  EXPECT_EQ(waits[5].text(10, 17, 27), " <- Fehler in der Funktion ");
  // A longer text puts it further right, but never beyond column 54.
  page("x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+x+<Enter>q<BS><Enter>");
  // The term from the first part would otherwise be the start text of this one.
  f.clear();
  EXPECT_EQ(input::getfkt(10, 5, "f(x) = >##################################################", nv,
                          f, "m"),
            key::enter);
  // The 40 characters use waits 0 to 39 and <Enter> wait 40, so the message is seen at wait 41.
  // From column 54 its 27 characters end exactly at column 80.
  EXPECT_EQ(driver().waits[41].text(10, 54, 27), " <- Fehler in der Funktion ");
}

TEST_F(Entry, GetfktTakesOnlyTheCharactersOfTermsUpToTheFieldLength) {
  struct Case {
    const char* script;
    // The image sets the length: "f = >#####" has six positions and takes five characters, so
    // "x+x+x+x" stops at "x+x+x".
    const char* prompt;
    const char* text;
  };
  const Case cases[] = {
      {"SIN(X)<Enter>", kPrompt, "sin(x)"},
      {"yzdhjmuvw#,;ä x<Enter>", kPrompt, "x"},
      {"x+x+x+x<Enter>", "f = >#####", "x+x+x"},
      {"x+11<BS><BS>2<Enter>", kPrompt, "x+2"},
      {"<BS>x<Enter>", kPrompt, "x"},
      {"x<F2><Ins><Del>^2<Enter>", kPrompt, "x^2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.script);
    page(c.script);
    std::string f;
    int nv = -1;
    EXPECT_EQ(input::getfkt(10, 5, c.prompt, nv, f, "m"), key::enter);
    EXPECT_EQ(f, c.text);
  }
}

// <F2> comes before the x in each script: if it ended the field, the result would be empty and the
// key wrong. The number fields do end on it.
TEST_F(Entry, GetfktLeavesOnTheMovingKeysButNotOnF2) {
  const struct {
    const char* name;
    int key;
  } moving[] = {{"<Enter>", key::enter},     {"<C-X>", key::ctrl_x}, {"<Tab>", key::tab},
                {"<S-Tab>", key::shift_tab}, {"<Home>", key::home},  {"<Up>", key::up},
                {"<PgUp>", key::pgup},       {"<Left>", key::left},  {"<Right>", key::right},
                {"<End>", key::end},         {"<Down>", key::down},  {"<PgDn>", key::pgdn}};
  for (const auto& m : moving) {
    SCOPED_TRACE(m.name);
    page(std::string("<F2>x") + m.name);
    std::string f;
    int nv = -1;
    EXPECT_EQ(input::getfkt(10, 5, kPrompt, nv, f, "m"), m.key);
    EXPECT_EQ(f, "x");
  }
}

TEST_F(Entry, AnFTermPassesUncompiled) {
  page("<Enter>");
  int nv = -1;
  int ok = 0;
  // Leaves a known compiled term in the trees, so that a later compilation by getfkt would show.
  trees::formula("x+1", nv, ok);
  ASSERT_EQ(ok, 1);
  // Not a complete term: if it were compiled, the error message would stand and wait for another
  // key.
  std::string f = "f(";
  // A marker that must come back unchanged, as no variables are counted without compiling.
  nv = 7;
  EXPECT_EQ(input::getfkt(10, 5, kPrompt, nv, f, "m"), key::enter);
  EXPECT_EQ(driver().waits.size(), 1u);  // no message
  EXPECT_EQ(nv, 7);
  double r = 0;
  trees::value(2, 0, 0, r, ok);  // still x+1
  EXPECT_EQ(r, 3);
}

TEST_F(Entry, PutvekWritesTheComponentsRoundedInTheFrame) {
  page("");
  // The components are rounded to two decimals without trailing zeros: 2.675 gives 2.68 and -2.5
  // stays -2.5. Row 5, column 30 is the upper left corner of the frame, which takes five rows.
  input::putvek(5, 30, 2.675, -2.5, 1.0 / 3);
  const Snapshot s = testing_support::snapshot(video());
  EXPECT_EQ(s.text(5, 30, 11), "┌         ┐");
  EXPECT_EQ(s.text(6, 30, 11), "│     2.68│");
  EXPECT_EQ(s.text(7, 30, 11), "│     -2.5│");
  EXPECT_EQ(s.text(8, 30, 11), "│     0.33│");
  EXPECT_EQ(s.text(9, 30, 11), "└         ┘");
  EXPECT_EQ(s.at(7, 35).attr, kNormal);
}

TEST_F(Entry, FunktionenShowsTheBoxOfFunctionNames) {
  // No keys are supplied, since the box is drawn without waiting for one.
  page("");
  input::funktionen();
  const Snapshot s = testing_support::snapshot(video());
  EXPECT_EQ(s.text(17, 6, 45), "┌──── Funktionen ─────┐ ┌── Rechenzeichen ──┐");
  EXPECT_EQ(s.text(20, 6, 45), "│ sec, csc, atn, asin │ │    ^  Potenzieren │");
  EXPECT_EQ(s.text(21, 6, 45), "└─────────────────────┘ └───────────────────┘");
  EXPECT_EQ(s.at(19, 6).attr, kNormal);
}

// A field of n positions has length n - 1: ">" with 15 "#" gives 15, and a single "#" gives 0, the
// same as an image without a field. Only the first field counts, so the later ">" in "-->" adds
// nothing.
TEST(FieldLength, IsTheImagesLastMinusFirstPosition) {
  EXPECT_EQ(input::field_length("Primzahlen von >###############"), 15);
  EXPECT_EQ(input::field_length("ß =>########°   -->"), 8);
  EXPECT_EQ(input::field_length(">#"), 1);
  EXPECT_EQ(input::field_length("#: Drehung"), 0);
  EXPECT_EQ(input::field_length("######"), 5);
  EXPECT_EQ(input::field_length("Ende"), 0);
}

}  // namespace
