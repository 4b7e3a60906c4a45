// The calculator screen of each kind and the entry of a fraction, on the headless PC.

#include "input/calculator_screen.hpp"

#include <gtest/gtest.h>

#include <string>

#include "iolib/iolib.hpp"
#include "iolib/number_format.hpp"
#include "platform/keys.hpp"
#include "support/screen_snapshots.hpp"

namespace {

namespace key = platform::key;
// Runs the calculator screen and the fraction entry on a machine started anew for each case, and
// compares cells, attributes and returned keys. One fixture draws a screen kind and hands back a
// snapshot; the other feeds a key script to input::bruch, which edits the fraction string in place
// and returns the key that ended the entry. The image below serves both for the entry and for the
// expected strings, so the padding around the numbers is compared too.
const std::string kImage = ">############### / <###############";

class CalculatorScreen : public testing_support::FreshMachine {
 protected:
  testing_support::Snapshot drawn(const char* kind) {
    start(platform::Adapter::ega, "");
    iolib::text("Rechner", 0);
    input::upn(kind);
    return testing_support::snapshot(video());
  }
};

TEST_F(CalculatorScreen, EveryKindHasItsPanel) {
  const struct {
    const char* kind;
    const char* sign_key;  // row 22, columns 11-13
    const char* panel_row_18;
  } cases[] = {
      {"p", "   ", "║ Aktuelle Basis ist :                       ║"},
      {"h", " ± ", "║  x! ║ SIN ║ COS ║  Funktionen  werden  mit ║"},
      {"c", " ± ", "║KONJ.║ SIN ║ COS ║  Funktionen  werden  mit ║"},
      {"b", "   ", "║  <- Zähler eingeben ║  -> Nenner eingeben  ║"},
      {"huge", " ± ", "║  x! ║ SIN ║ COS ║  Funktionen  werden  mit ║"},  // the first letter counts
      {"q", " ± ", "                                              "},
  };
  for (const auto& c : cases) {
    const auto s = drawn(c.kind);
    EXPECT_EQ(s.text(22, 11, 3), c.sign_key) << c.kind;
    EXPECT_EQ(s.text(18, 30, 46), c.panel_row_18) << c.kind;
    EXPECT_EQ(s.text(4, 6, 18), "UPN-Taschenrechner") << c.kind;
    EXPECT_EQ(s.text(4, 51, 25), "Bedienungshinweise mit F2") << c.kind;
    EXPECT_EQ(s.text(6, 6, 72), "│" + std::string(68, ' ') + "│ t") << c.kind;
    EXPECT_EQ(s.text(15, 75, 3), "║ x") << c.kind;
    // Columns 11 to 13 lie within this stretch, so the expected row follows from the case's
    // sign_key: ± for h, c, huge and q, blanks for p and b.
    EXPECT_EQ(s.text(22, 6, 20),
              c.sign_key == std::string(" ± ") ? "║ ^ ║ ± ║  ║ ↑ ║ ↓ ║" : "║ ^ ║   ║  ║ ↑ ║ ↓ ║")
        << c.kind;
  }
  const auto c = drawn("c");
  EXPECT_EQ(c.text(21, 30, 46), "╠═════╬═════╬═════╣  √ mit [W]    π  mit [P] ║");
  EXPECT_EQ(c.text(22, 30, 46), "║  √  ║ EXP ║ LN  ║  ± mit [V]               ║");
}

class FractionEntry : public testing_support::FreshMachine {
 protected:
  int enter(const char* script, std::string& fraction) {
    start(platform::Adapter::ega, script);
    iolib::text("Rechner", 0);
    return input::bruch(15, 39, kImage, fraction);
  }
  static std::string f(double p, double q) { return iolib::bruch_s(kImage, p, q); }
};

TEST_F(FractionEntry, NumeratorAndDenominatorAreEditedInTurn) {
  // In the third script 5 replaces the numerator, Tab leads to the denominator for the 7, the next
  // Tab leads back, V turns 5 into -5, and + ends the entry and is returned.
  const struct {
    const char* script;
    int key;
    double p, q;
  } cases[] = {
      {"5<Enter>", key::enter, 5, 4},  // the first digit replaces the numerator
      {"5<Tab>7<Enter>", key::enter, 5, 7},
      {"5<Tab>7<Tab>V+", '+', -5, 7},
      {"<Right>9<Left>1*", '*', 1, 9},
      {"<Space>2<Space>v-", '-', -3, 2},
      {"8<Home><PgDn><C-X>x", 'x', 8, 4},  // keys that end the field but not the fraction
      {"<F2>", key::f2, 3, 4},
      {"<Up>", key::up, 3, 4},
  };
  for (const auto& c : cases) {
    std::string fraction = f(3, 4);
    EXPECT_EQ(enter(c.script, fraction), c.key) << c.script;
    EXPECT_EQ(fraction, f(c.p, c.q)) << c.script;
    // Keys left over would mean that an earlier one, such as Home in the sixth script, had ended
    // the entry.
    EXPECT_TRUE(driver().used_up()) << c.script;
  }
}

TEST_F(FractionEntry, TheDecimalValueIsThatOfTheFractionShown) {
  std::string fraction = f(3, 4);
  enter("<Tab>8<Tab><Enter>", fraction);
  const auto& waits = driver().waits;
  ASSERT_EQ(waits.size(), 4u);
  EXPECT_EQ(waits[0].text(15, 8, 30), "              0.75            ");
  EXPECT_EQ(waits[0].text(15, 39, 35), "               3 / 4               ");
  EXPECT_EQ(waits[0].at(15, 53).attr, 112) << "the numerator is edited first";
  EXPECT_EQ(waits[1].at(15, 58).attr, 112) << "then the denominator";
  // This wait comes before Enter, when the second Tab has taken over the 8: 3 / 8 = 0.375.
  EXPECT_EQ(waits[3].text(15, 8, 30), "              0.375           ");
}

}  // namespace
