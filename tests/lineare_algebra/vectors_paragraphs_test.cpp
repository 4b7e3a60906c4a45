// "Linearkombination", "Skalarprodukt", "Vektorprodukt" and "Spatprodukt" driven from the
// menu.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/headless_run.hpp"
#include "support/screen_text.hpp"

namespace {

using testing_support::page_line;
using testing_support::run_program;
using testing_support::Screen;
using testing_support::trimmed;

// Each test sends a key string to the program in a headless run and compares fixed rows of the
// resulting screen with the expected text. A key string is a menu path, then the vectors as
// typed() spells them for the mask, then any keys for what follows. The tests share only these
// constants and typed(). A check that depends on an earlier step therefore puts that step into the
// same string. The expected texts include padding and box characters, so a change of layout fails
// here just as a wrong number does.
const std::string kLinkomb = "<Left><Left><Down><Enter>";
// The paths differ only in the number of <Down> keys, from one for kLinkomb to four for kSpat, so
// they depend on the order of the menu entries.
const std::string kSprod = "<Left><Left><Down><Down><Enter>";
const std::string kVprod = "<Left><Left><Down><Down><Down><Enter>";
const std::string kSpat = "<Left><Left><Down><Down><Down><Down><Enter>";

using Vector = std::vector<std::string>;  // three components as typed

// The keys that type the vectors into the mask (it runs along the rows: the first
// components of all vectors, then the second ones, ...) and leave it.
std::string typed(const std::vector<Vector>& vectors) {
  std::string keys;
  // (1, 2, 3) and (4, 5, 6) are typed as 1, 4, 2, 5, 3, 6. Every vector needs three components,
  // because the index is not checked.
  for (int i = 0; i < 3; ++i)
    for (const Vector& v : vectors) keys += v[static_cast<std::size_t>(i)] + "<Enter>";
  return keys + "<PgDn>";
}

// The expected numbers keep a blank where a minus sign would stand, so 0 is " 0" but -1 is "-1".
// Lengths are shown to two decimals. For (1, 1, 0) and (-1, 0, 0) the product is -1 and the
// lengths are 1.41 and 1, so the cosine is about -0.707 and the angle 135 degrees.
TEST(Sprod, ProductLengthsAndAngle) {
  struct Case {
    std::vector<Vector> vectors;
    const char* product;
    const char* length_a;
    const char* length_b;
    const char* angle;  // "" where no angle line stands
  };
  const Case cases[] = {
      {{{"1", "0", "0"}, {"0", "1", "0"}}, " 0", " 1", " 1", " 90 °"},
      {{{"1", "2", "2"}, {"0", "0", "0"}}, " 0", " 3", " 0", ""},  // a zero vector: no angle
      {{{"0", "0", "0"}, {"0", "0", "0"}}, " 0", " 0", " 0", ""},
      {{{"1", "1", "0"}, {"-1", "0", "0"}}, "-1", " 1.41", " 1", " 135 °"},
      // Parallel vectors whose cosine rounds a hair beyond 1: 0 degrees, not an error.
      {{{"5", "5", "3"}, {"2.5", "2.5", "1.5"}}, " 29.5", " 7.68", " 3.84", " 0 °"},
      {{{"5", "5", "3"}, {"-2.5", "-2.5", "-1.5"}}, "-29.5", " 7.68", " 3.84", " 180 °"},
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kSprod + typed(c.vectors));
    const std::string ctx = c.vectors[0][0] + "," + c.vectors[1][0];
    EXPECT_EQ(page_line(s, 14), std::string("Skalarprodukt der Vektoren = ") + c.product) << ctx;
    EXPECT_EQ(page_line(s, 16), std::string("Länge des ersten Vektors   = ") + c.length_a) << ctx;
    EXPECT_EQ(page_line(s, 18), std::string("Länge des zweiten Vektors  = ") + c.length_b) << ctx;
    // An empty angle makes the whole expected line empty, so the row must be blank and not merely
    // lack a number.
    EXPECT_EQ(page_line(s, 20),
              *c.angle ? std::string("eingeschlossener Winkel  ß = ") + c.angle : "")
        << ctx;
  }
}

// The components stand right-aligned in frames nine characters wide, one row per component, with
// the arrows and names beside them.
TEST(Sprod, ShowsTheVectorsInTheirFramesAndKeepsThemBetweenVisits) {
  const std::string first = kSprod + typed({{"1", "2", "3"}, {"4", "5", "6"}});
  const Screen s = run_program(first);
  EXPECT_EQ(s.text(2, 6, 24), "RECHNIKA : Skalarprodukt");
  EXPECT_EQ(page_line(s, 7), "           ┌         ┐             ┌         ┐");
  EXPECT_EQ(page_line(s, 8), "       ->  │        1│         ->  │        4│");
  EXPECT_EQ(page_line(s, 9), "       a = │        2│         b = │        5│");
  EXPECT_EQ(page_line(s, 10), "           │        3│             │        6│");
  // The second visit types no numbers: it leaves the result, opens the same menu entry again and
  // leaves the mask at once. The product 4 + 10 + 18 = 32 can then only come from the kept
  // vectors.
  const Screen again = run_program(first + "<Esc><Enter><PgDn>");
  EXPECT_EQ(page_line(again, 9), "       a = │        2│         b = │        5│");
  EXPECT_EQ(page_line(again, 14), "Skalarprodukt der Vektoren =  32");
}

// (1, 2, 3) x (4, 5, 6) is (12 - 15, 12 - 6, 5 - 8) = (-3, 6, -3), with length sqrt(54), shown as
// 7.35. The first two cases swap the factors, which must turn the sign of the result.
TEST(Vprod, ProductAndLength) {
  struct Case {
    std::vector<Vector> vectors;
    const char* x;
    const char* y;
    const char* z;
    const char* length;
  };
  const Case cases[] = {
      {{{"1", "0", "0"}, {"0", "1", "0"}}, "0", "0", "1", "1"},
      {{{"0", "1", "0"}, {"1", "0", "0"}}, "0", "0", "-1", "1"},
      {{{"1", "2", "3"}, {"4", "5", "6"}}, "-3", "6", "-3", "7.35"},
      {{{"1", "2", "3"}, {"2", "4", "6"}}, "0", "0", "0", "0"},  // parallel
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kVprod + typed(c.vectors));
    // The components are right-aligned in nine columns, so "-3" is expected after seven blanks.
    // The leading blanks are part of the comparison.
    EXPECT_EQ(trimmed(s.text(15, 18, 9)), std::string(9 - std::string(c.x).size(), ' ') + c.x);
    EXPECT_EQ(trimmed(s.text(16, 18, 9)), std::string(9 - std::string(c.y).size(), ' ') + c.y);
    EXPECT_EQ(trimmed(s.text(17, 18, 9)), std::string(9 - std::string(c.z).size(), ' ') + c.z);
    EXPECT_EQ(s.text(15, 9, 6), "->  ->");
    EXPECT_EQ(s.text(16, 9, 8), "a x b = ");
    EXPECT_EQ(trimmed(s.text(16, 37, 30)), std::string("│a x b│ = ") + c.length);
  }
}

// In the case with c = (111, 222, 334), a x b is (-65934, 131868, -65934). Since 111 - 2 * 222 +
// 334 = 1, the triple product is -65934.
TEST(Spat, TripleProduct) {
  struct Case {
    std::vector<Vector> vectors;
    // The text after the equals sign, compared digit for digit, so a long whole number must not
    // switch to an exponent.
    const char* shown;
  };
  const Case cases[] = {
      {{{"1", "0", "0"}, {"0", "1", "0"}, {"0", "0", "1"}}, "1"},
      {{{"1", "0", "0"}, {"0", "1", "0"}, {"1", "0", "0"}}, "0"},  // c = a
      {{{"0", "1", "0"}, {"1", "0", "0"}, {"0", "0", "1"}}, "-1"},
      {{{"2", "0", "0"}, {"0", "3", "0"}, {"1", "1", "0.5"}}, "3"},
      {{{"123", "456", "789"}, {"321", "654", "987"}, {"111", "222", "334"}}, "-65934"},
      // Whole vectors have a whole triple product (elimination in doubles gave
      // 55706125129142.02, shown as 5.57061e+13).
      {{{"31833", "-79078", "-8869"}, {"20671", "60822", "-54465"}, {"-92783", "97647", "99131"}},
       "55706125129142"},
      {{{"-2", "3", "1"}, {"7", "2", "-1"}, {"7", "7", "0"}},
       "0"},  // dependent, 1.1e-14 in doubles
  };
  for (const Case& c : cases) {
    const Screen s = run_program(kSpat + typed(c.vectors));
    EXPECT_EQ(s.text(15, 11, 16), "  ->    ->    ->");
    EXPECT_EQ(trimmed(s.text(16, 11, 40)), std::string("( a  x  b ) ∙ c  = ") + c.shown) << c.shown;
  }
}

// The first three vectors are the ones to combine and the fourth is the target.
TEST(Linkomb, CoefficientsOrTheDependentMessage) {
  const Vector ex{"1", "0", "0"}, ey{"0", "1", "0"}, ez{"0", "0", "1"};
  Screen s = run_program(kLinkomb + typed({ex, ey, ez, {"2", "3", "4"}}));
  EXPECT_EQ(page_line(s, 15), "Lösung : a = 2 ,  b = 3 ,  c = 4");
  // .5 (1, 1, 0) - .5 (0, 1, 1) + .5 (1, 0, 1) = (1, 0, 0). Fractions are shown without the zero
  // before the point.
  s = run_program(kLinkomb +
                  typed({{"1", "1", "0"}, {"0", "1", "1"}, {"1", "0", "1"}, {"1", "0", "0"}}));
  EXPECT_EQ(page_line(s, 15), "Lösung : a = .5 ,  b = -.5 ,  c = .5");
  // w = u + v: the message in its box, which waits for a key.
  s = run_program(kLinkomb + typed({ex, ey, {"1", "1", "0"}, {"2", "3", "4"}}));
  EXPECT_EQ(page_line(s, 14), " Die Vektoren sind linear abhängig");
  // The attribute is checked besides the text, so the message must also keep its box colours.
  EXPECT_EQ(s.attr(14, 7), 112);
  // No solution line may appear under the message.
  EXPECT_EQ(page_line(s, 15), "");
  // After the message the mask comes back with the vectors kept.
  s = run_program(kLinkomb + typed({ex, ey, {"1", "1", "0"}, {"2", "3", "4"}}) + "<Enter>");
  EXPECT_EQ(page_line(s, 14), "");
  // This row holds the second components of all four vectors: 0, 1, 1 and the target's 3.
  EXPECT_EQ(page_line(s, 9), "  a∙│        0│ + b∙│        1│ + c∙│        1│  =  │        3│");
}

}  // namespace
