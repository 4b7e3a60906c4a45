// The binding of mask fields to kept entries: what goes into which field, that nothing
// goes back before store(), and what counts as a change.

#include "analysis/kept_fields.hpp"

#include <gtest/gtest.h>

#include <string>

#include "input/mask.hpp"

namespace {

using analysis::detail::KeptFields;

struct Entries {
  std::string term = "k*x^2";
  double variables = 2, from = -1, to = 3;
};

TEST(KeptFields, PutsEachEntryIntoItsFieldAndTakesItBackOnlyByStore) {
  Entries e;
  input::Mask mask(3, 2);
  const KeptFields kept(mask,
                        {{1, 1, &e.term}, {1, 1, &e.variables}, {2, 1, &e.from}, {3, 2, &e.to}});
  EXPECT_EQ(mask.text(1, 1), "k*x^2");
  EXPECT_EQ(mask.value(1, 1), 2);
  EXPECT_EQ(mask.value(2, 1), -1);
  EXPECT_EQ(mask.value(3, 2), 3);
  // Fields without an entry stay as they were.
  EXPECT_EQ(mask.text(2, 1), "");
  EXPECT_EQ(mask.value(3, 1), 0);

  mask.text(1, 1) = "x";
  mask.value(1, 1) = 1;
  mask.value(2, 1) = 5;
  mask.value(3, 2) = 7;
  mask.value(3, 1) = 9;
  EXPECT_EQ(e.term, "k*x^2");
  EXPECT_EQ(e.from, -1);
  kept.store();
  EXPECT_EQ(e.term, "x");
  EXPECT_EQ(e.variables, 1);
  EXPECT_EQ(e.from, 5);
  EXPECT_EQ(e.to, 7);
}

TEST(KeptFields, ChangedByATextOrAValueOfABoundFieldOnly) {
  Entries e;
  input::Mask mask(3, 2);
  const KeptFields kept(mask, {{1, 1, &e.term}, {2, 1, &e.from}});
  EXPECT_FALSE(kept.changed());
  mask.value(3, 2) = 4;
  mask.text(2, 1) = "typed";
  EXPECT_FALSE(kept.changed());
  mask.text(1, 1) = "k*x^3";
  EXPECT_TRUE(kept.changed());
  mask.text(1, 1) = e.term;
  mask.value(2, 1) = -2;
  EXPECT_TRUE(kept.changed());
  kept.store();
  EXPECT_FALSE(kept.changed());
}

}  // namespace
