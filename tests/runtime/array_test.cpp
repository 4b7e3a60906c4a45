// Arrays: bounds of the program's choice, row-major resizing with zero fill, and the
// subscript error.

#include "runtime/array.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "support/error_of.hpp"

namespace runtime {
namespace {

using testing_support::error_of;

// 1 .. 2 x 1 .. 2 holding 1 2 / 3 4.
NumArray two_by_two() {
  // Both bounds of a pair are included, so this makes two rows of two elements.
  NumArray a({1, 2}, {1, 2});
  a(1, 1) = 1;
  a(1, 2) = 2;
  a(2, 1) = 3;
  a(2, 2) = 4;
  return a;
}

// Since both bounds count, 0 to 3 gives four elements and 1 to 2 by 1 to 3 gives six. A
// default-made array has none.
TEST(Array, NewElementsAreZeroOrEmpty) {
  NumArray v({0, 3});
  EXPECT_EQ(v.elements(), std::vector<double>(4, 0.0));
  StrArray s({1, 2}, {1, 3});
  EXPECT_EQ(s.elements(), std::vector<std::string>(6));
  EXPECT_EQ(NumArray().size(), 0u);
}

TEST(Array, LowerBoundsAndRowMajorOrder) {
  NumArray polynomial({0, 3});
  for (int k = 0; k <= 3; ++k) polynomial(k) = k * 10;
  EXPECT_EQ(polynomial.elements(), (std::vector<double>{0, 10, 20, 30}));

  // Rows -1 to 0 and columns 5 to 7, so an element's place is (row + 1) * 3 + (column - 5). That
  // puts (-1, 7) at place 2 and (0, 5) at place 3.
  NumArray m({-1, 0}, {5, 7});
  m(-1, 7) = 1;
  m(0, 5) = 2;
  EXPECT_EQ(m.elements(), (std::vector<double>{0, 0, 1, 2, 0, 0}));
}

// A resize keeps the flat sequence, not the subscripts: it is cut or filled with zeros at its end
// and then read with the new bounds.
TEST(Array, ResizeKeepsRowMajorSequence) {
  // clang-format off
  const struct {
    Bounds rows, columns;
    std::vector<double> elements;
  } cases[] = {
      {{1, 2}, {1, 3}, {1, 2, 3, 4, 0, 0}},        // wider: elements move up a row
      {{1, 3}, {1, 2}, {1, 2, 3, 4, 0, 0}},        // taller
      {{1, 1}, {1, 3}, {1, 2, 3}},                 // shrink keeps the first ones
      {{1, 1}, {1, 1}, {1}},
      {{0, 1}, {0, 1}, {1, 2, 3, 4}},              // new bounds, same count
      {{1, 0}, {1, 2}, {}},                        // empty
  };
  // clang-format on
  for (const auto& c : cases) {
    // Made anew for every case, because redim changes the array in place.
    NumArray a = two_by_two();
    a.redim(c.rows, c.columns);
    EXPECT_EQ(a.elements(), c.elements);
    EXPECT_EQ(a.rows(), c.rows);
    EXPECT_EQ(a.columns(), c.columns);
  }
  NumArray a = two_by_two();
  a.redim({1, 2}, {1, 3});
  // The wider case seen through subscripts: 4 was at (2, 2) and is fourth in the sequence, which
  // is (2, 1) in rows of three.
  EXPECT_EQ(a(2, 1), 4);
  EXPECT_EQ(a(2, 3), 0);
}

// The elements cut off by the shrink must not come back: places 3 and 4 read 0 and not their old 3
// and 4.
TEST(Array, ResizeGrowsAfterAShrinkWithZeros) {
  NumArray v({1, 5});
  for (int i = 1; i <= 5; ++i) v(i) = i;
  v.redim({1, 2});
  v.redim({1, 4});
  EXPECT_EQ(v.elements(), (std::vector<double>{1, 2, 0, 0}));
}

TEST(Array, ResizeToOtherDimensions) {
  NumArray a = two_by_two();
  a.redim({1, 5});
  EXPECT_EQ(a.dims(), 1);
  EXPECT_EQ(a.elements(), (std::vector<double>{1, 2, 3, 4, 0}));
}

// Besides values outside the bounds, a wrong number of subscripts raises the same error, so v(1,
// 1) fails although 1 is a valid subscript of v.
TEST(Array, SubscriptOutOfRange) {
  NumArray v({1, 3});
  NumArray m({0, 2}, {1, 2});
  EXPECT_EQ(error_of([&] { v(0); }), kSubscriptOutOfRange);
  EXPECT_EQ(error_of([&] { v(4); }), kSubscriptOutOfRange);
  EXPECT_EQ(error_of([&] { v(1, 1); }), kSubscriptOutOfRange);  // wrong dimension count
  EXPECT_EQ(error_of([&] { m(3, 1); }), kSubscriptOutOfRange);
  EXPECT_EQ(error_of([&] { m(0, 0); }), kSubscriptOutOfRange);
  EXPECT_EQ(error_of([&] { m(1); }), kSubscriptOutOfRange);
  EXPECT_EQ(error_of([&] { NumArray()(1); }), kSubscriptOutOfRange);
  // clang-format off
  EXPECT_EQ(error_of([&] { v(3); m(2, 2); }), 0);
  // clang-format on
  try {
    v(1000);
  } catch (const Error& e) {
    EXPECT_EQ(e.text(), "Subscript out of range.");
  }
}

TEST(Array, BoundsOutOfOrder) {
  // An upper bound one below the lower is accepted as empty, as the {1, 0} case above shows; two
  // below is refused.
  EXPECT_EQ(error_of([] { NumArray({1, -1}); }), kBoundsOutOfOrder);
  NumArray v({1, 3});
  v(1) = 7;
  // The rows are fine and the columns are not, so both pairs have to be checked before anything is
  // changed.
  EXPECT_EQ(error_of([&] { v.redim({1, 2}, {3, 1}); }), kBoundsOutOfOrder);
  EXPECT_EQ(v(1), 7) << "a refused resize changes nothing";
  EXPECT_EQ(v.dims(), 1);
}

}  // namespace
}  // namespace runtime
