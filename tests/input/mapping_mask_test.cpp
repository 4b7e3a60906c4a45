// The mask of a chain of plane mappings: the layouts of the kinds, the kind letters and
// the moves that pass over the fields a kind does not use.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "input/mask.hpp"
#include "iolib/iolib.hpp"
#include "platform/keys.hpp"
#include "platform/machine.hpp"
#include "runtime/error.hpp"
#include "support/screen_snapshots.hpp"
#include "support/screen_text.hpp"

namespace {

namespace key = platform::key;
using testing_support::kInverse;
using testing_support::kMarked;
using testing_support::Snapshot;

// Drives input::getabb with key scripts on a text page and compares the array it edits in place,
// the key it returns and the screens at the waits. A row of the array is one mapping, with the
// kind in column 1 and the parameters in columns 2 to 7; called with 4, getabb shows row i on
// screen row 4 + 2i. The page has to be set up first, because it starts the machine with the
// script that getabb then reads.
class MappingMask : public testing_support::FreshMachine {
 protected:
  void page(std::string_view script) {
    start(platform::Adapter::ega, script);
    iolib::text("Abbildungen", 0);
  }
  // Lines of the given kinds, their parameters 0.
  static runtime::NumArray chain(const std::vector<int>& kinds) {
    runtime::NumArray p({1, static_cast<int>(kinds.size())}, {1, 7});
    for (int i = 1; i <= static_cast<int>(kinds.size()); ++i)
      p(i, 1) = kinds[static_cast<std::size_t>(i - 1)];
    return p;
  }
};

TEST_F(MappingMask, EachKindHasItsLayout) {
  page("<PgDn>");
  runtime::NumArray p = chain({0, 1, 2, 3, 4, 5, 6, 9});
  p(4, 5) = 9;  // a field P does not use: hidden under field 7
  EXPECT_EQ(input::getabb(4, p), key::pgdn);
  const std::string f = "     0";
  const std::string dots_end = "   0";  // columns 71-74: field 7
  const std::string lines[] = {
      " : " + std::string(62, '.'),
      "V: Verschiebung um dx=       0 und dy=        0 " + std::string(17, '.'),
      "G: Spieglung an P(" + f + "/" + f + "), Q(" + f + "/" + f + ") " + std::string(14, '.'),
      "P: Spieglung an Z(" + f + "/" + f + ") " + std::string(32, '.'),
      "D: Drehung um   Z(" + f + "/" + f + ")  mit α=" + f + "° " + std::string(17, '.'),
      "Z: Streckung an Z(" + f + "/" + f + ")  mit k=" + f + " " + std::string(18, '.'),
      "S: Scherung an  P(" + f + "/" + f + "), Q(" + f + "/" + f + ")  mit α=" + f + "°",
      " : " + std::string(62, '.'),  // a kind no letter stands for is shown as none
  };
  const Snapshot& s = driver().waits[0];
  for (int i = 1; i <= 8; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.text(4 + 2 * i, 6, 69), lines[i - 1] + dots_end);
    EXPECT_EQ(s.text(5 + 2 * i, 6, 69), std::string(69, ' '));
  }
  EXPECT_EQ(s.at(6, 6).attr, kInverse);
  EXPECT_EQ(s.at(8, 6).attr, kMarked);
  // The 22 characters up to and including dx= fill columns 6 to 27, so column 28 is the first cell
  // of field 2.
  EXPECT_EQ(s.at(8, 28).attr, kMarked);
  EXPECT_EQ(s.at(8, 74).attr, kMarked);
}

TEST_F(MappingMask, AKindLetterSetsTheKindAndGoesToField2) {
  struct Case {
    const char* key;
    int kind;
    const char* shows;  // from column 6
  };
  const Case cases[] = {
      {"d", 4, "D: Drehung um   Z("}, {"D", 4, "D: Drehung um   Z("},
      {"v", 1, "V: Verschiebung um"}, {"G", 2, "G: Spieglung an P("},
      {"p", 3, "P: Spieglung an Z("}, {"z", 5, "Z: Streckung an Z("},
      {"S", 6, "S: Scherung an  P("},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    page(std::string(c.key) + "5<PgDn>");
    runtime::NumArray p = chain({3, 0});
    EXPECT_EQ(input::getabb(4, p), key::pgdn);
    EXPECT_EQ(p(1, 1), c.kind);
    // The 5 follows the letter without a move key, so it lands here because the letter itself took
    // the cursor on to field 2.
    EXPECT_EQ(p(1, 2), 5);
    const Snapshot& after = driver().waits[1];
    EXPECT_EQ(after.text(6, 6, 18), c.shows);
    EXPECT_EQ(after.at(6, 6).attr, kMarked);
  }
}

TEST_F(MappingMask, BlankBackspaceOrDelSetNoKind) {
  for (const char* k : {"<Space>", "<BS>", "<Del>"}) {
    SCOPED_TRACE(k);
    page(std::string(k) + "<Right>5<PgDn>");  // with no kind, right of field 1 is field 7
    runtime::NumArray p = chain({4});
    EXPECT_EQ(input::getabb(4, p), key::pgdn);
    EXPECT_EQ(p(1, 1), 0);
    // With the kind still D, Right would have led to field 2; the 5 in field 7 shows that the
    // moves already follow the cleared kind.
    EXPECT_EQ(p(1, 7), 5);
    EXPECT_EQ(driver().waits[1].text(6, 6, 5), " : ..");
  }
}

TEST_F(MappingMask, TheCursorPassesOverTheFieldsAKindDoesNotUse) {
  struct Case {
    const char* keys;
    int line, field;  // where the typed 5 lands
  };
  // Line 1 is P (fields 4-6 unused), line 2 V (4-6 unused), line 3 S (all used).
  const Case cases[] = {
      {"<Right><Right><Right>", 1, 7},
      {"<Left>", 1, 7},
      {"<Right><Right><Right><Right><Right>", 1, 2},
      {"<Tab><Tab><S-Tab>", 1, 2},
      {"<Down><Tab><Tab><Tab>", 2, 7},
      {"<Down><S-Tab><S-Tab>", 2, 3},
      {"<End><Left>", 3, 6},
      {"<Enter><Enter><Enter>", 1, 7},
      {"<Enter><Enter><Enter><Enter><Enter>", 2, 2},
      {"<End><Enter><Enter>", 3, 2},  // never past the last line
      {"<Up><Enter>", 3, 2},
      {"<Down><Down><Down><Enter>", 1, 2},
      {"<Right><Up><Right>", 3, 2},
      {"<Right><Home><Right>", 1, 2},
      {"q<Right>", 1, 2},
      {"<Right><F2><C-X><Right>", 1, 3},  // other keys edit the same field again
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.keys);
    page(std::string(c.keys) + "5<PgUp>");
    runtime::NumArray p = chain({3, 1, 6});
    EXPECT_EQ(input::getabb(4, p), key::pgup);
    for (int i = 1; i <= 3; ++i)
      for (int k = 2; k <= 7; ++k)
        EXPECT_EQ(p(i, k), i == c.line && k == c.field ? 5 : 0) << i << "," << k;
    EXPECT_EQ(p(1, 1), 3);
    EXPECT_TRUE(driver().used_up());
  }
}

TEST_F(MappingMask, ParametersAreRealsAndField7AOneDigitNaturalNumber) {
  page("<Right>-1,5<Right>2<End>37<PgDn>");
  runtime::NumArray p = chain({3});
  EXPECT_EQ(input::getabb(4, p), key::pgdn);
  EXPECT_EQ(p(1, 2), -1.5);
  EXPECT_EQ(p(1, 3), 2);
  // Of the typed 37 the 3 fills the single digit and the 7 is refused.
  EXPECT_EQ(p(1, 7), 3);
  EXPECT_EQ(testing_support::snapshot(video()).text(6, 22, 16), "Z(  -1.5/     2)");
}

TEST_F(MappingMask, AnArrayOfAnotherShapeIsRefused) {
  page("<PgDn>");
  // The second index runs to 6, which leaves no place for field 7, so getabb has to throw instead
  // of showing the mask.
  runtime::NumArray p({1, 2}, {1, 6});
  EXPECT_THROW(input::getabb(4, p), runtime::Error);
}

}  // namespace
