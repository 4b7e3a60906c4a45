// Numbered errors: the standard texts the error box shows, and module errors with their
// own texts.

#include "runtime/error.hpp"

#include <gtest/gtest.h>

#include <string>

namespace runtime {
namespace {

// Turns the exception into a value, so that a test can look at its number and both of its texts.
Error caught(int number) {
  try {
    raise(number);
  } catch (const Error& e) {
    return e;
  }
  // Reached only if raise returned. The number 0 then fails the comparison in StandardTexts, which
  // lists no such number.
  return Error(0, "not raised");
}

TEST(Error, StandardTexts) {
  const struct {
    int number;
    const char* text;
  } cases[] = {
      {666, "ESC pressed"},
      {1000, "Overflow."},
      {3001, "Division by zero."},
      {3002, "Negative number to non-integral power."},
      {3003, "Zero to negative power."},
      {3004, "LOG of number <= 0."},
      {3005, "SQR of negative number."},
      {4020, "Improper NUM string."},
      {5001, "Subscript out of range."},
      {8011, "Reading past end of file."},
      {8201, "Badly formed USING string."},
      {8202, "No USING item for output."},
      {9001, "File is read or write protected."},
      {9002, "Trouble using disk or printer."},
      {9003, "No such file."},
  };
  for (const auto& c : cases) {
    const Error e = caught(c.number);
    EXPECT_EQ(e.number(), c.number);
    EXPECT_EQ(e.text(), c.text) << c.number;
    // what() must carry the same text as text(), because a handler that knows only std::exception
    // has nothing else to show.
    EXPECT_STREQ(e.what(), c.text);
  }
}

// Numbers without a standard text are asked for too, so whatever is returned for them has to keep
// to the 40 characters as well. The longest text in the table above, the one for 3002, has 38.
TEST(Error, EveryStandardTextFitsTheErrorBox) {
  for (int number = 0; number < 10000; ++number) {
    EXPECT_LE(standard_text(number).size(), 40u) << number;
  }
}

TEST(Error, UnknownNumberStillHasAText) { EXPECT_EQ(caught(4711).text(), "Error 4711."); }

TEST(Error, ModuleErrorKeepsItsOwnTextEvenEmpty) {
  try {
    raise(118, "No canvas window yet.");
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 118);
    EXPECT_EQ(e.text(), "No canvas window yet.");
  }
  try {
    // An empty text that was passed on purpose must stay empty. If it were treated as missing, the
    // standard "Overflow." would appear in its place.
    raise(kOverflow, "");
  } catch (const Error& e) {
    EXPECT_EQ(e.number(), 1000);
    EXPECT_EQ(e.text(), "");
  }
}

TEST(Error, EscIsCaughtAsAStdException) {
  EXPECT_EQ(kEsc, 666);
  try {
    // ESC travels as an ordinary error, so a handler for std::exception stops it as well.
    raise(kEsc);
  } catch (const std::exception& e) {
    EXPECT_STREQ(e.what(), "ESC pressed");
  }
}

}  // namespace
}  // namespace runtime
