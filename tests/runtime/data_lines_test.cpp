// Constant data lines: items in order over several lines, quoted and bare items, restore,
// and the errors of reading past the end or a text where a number is expected.

#include "runtime/data_lines.hpp"

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "runtime/error.hpp"
#include "support/error_of.hpp"

namespace runtime {
namespace {

using testing_support::error_of;

// The line ends in a comma, yet there are eight items and not nine. Past the last one, text and
// number reads raise the same error.
TEST(DataLines, MaskLineReadInOrder) {
  DataReader data(R"(4,4,6,39,"Primzahlen von >###############","bis >###############","n","n",)");
  EXPECT_EQ(data.items_left(), 8u);
  EXPECT_EQ(data.read_number(), 4);
  EXPECT_EQ(data.read_number(), 4);
  EXPECT_EQ(data.read_number(), 6);
  EXPECT_EQ(data.read_number(), 39);
  EXPECT_EQ(data.read_text(), "Primzahlen von >###############");
  EXPECT_EQ(data.read_text(), "bis >###############");
  EXPECT_EQ(data.read_text(), "n");
  EXPECT_EQ(data.read_text(), "n");
  EXPECT_TRUE(data.at_end());
  EXPECT_EQ(error_of([&] { data.read_text(); }), kEndOfData);
  EXPECT_EQ(error_of([&] { data.read_number(); }), kEndOfData);
}

// Each line is read as text throughout, which works for bare numbers too. Blanks around a bare
// item are dropped and those within quotes kept, a doubled quote stands for one quote, and nothing
// between two commas is an empty item.
TEST(DataLines, ItemForms) {
  // clang-format off
  const struct {
    std::string_view line;
    std::vector<std::string> texts;
  } cases[] = {
      {"", {}},
      {"   ", {}},
      {"1", {"1"}},
      {"1,2", {"1", "2"}},
      {"1,2,", {"1", "2"}},           // a comma at the end starts no item
      {"1,2,  ", {"1", "2"}},
      {"7,6,,\"r\"", {"7", "6", "", "r"}},
      {",", {""}},
      {",,", {"", ""}},
      {"  -2.5 ,  abc def  ", {"-2.5", "abc def"}},
      {R"("a,b" , "")", {"a,b", ""}},
      {R"("say ""hi""")", {"say \"hi\""}},
      {R"("  blanks kept  ")", {"  blanks kept  "}},
      {"\"\xE0\",\"\xE1\",\"\xF9\"", {"\xE0", "\xE1", "\xF9"}},  // code page 437 bytes pass
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line));
    DataReader data(c.line);
    std::vector<std::string> got;
    while (!data.at_end()) got.push_back(data.read_text());
    EXPECT_EQ(got, c.texts);
  }
}

// A line end separates items as a comma does, so 4 and "c" need no comma between them. Neither the
// comma that ends the first line nor the empty second line adds an item.
TEST(DataLines, ItemsRunOnAcrossLines) {
  const std::vector<std::string_view> lines = {R"("a","b",)", "", "3,4", R"("c")"};
  DataReader data(lines);
  EXPECT_EQ(data.read_text(), "a");
  EXPECT_EQ(data.read_text(), "b");
  EXPECT_EQ(data.read_number(), 3);
  EXPECT_EQ(data.read_number(), 4);
  EXPECT_EQ(data.read_text(), "c");
  EXPECT_TRUE(data.at_end());
}

// The reader can also be built from owned strings; here they outlive it.
TEST(DataLines, LinesHeldAsStrings) {
  const std::vector<std::string> lines = {"1,", "\"two\""};
  DataReader data(lines);
  EXPECT_EQ(data.read_number(), 1);
  EXPECT_EQ(data.read_text(), "two");
}

// restore takes a line index counted from 0, so restore(2) goes to the third line and the next
// item is 4. Without an argument it goes back to the first item.
TEST(DataLines, RestoreToTheStartOrALine) {
  DataReader data({"1,2", "3", "4"});
  data.read_number();
  data.read_number();
  data.read_number();
  data.restore();
  EXPECT_EQ(data.read_number(), 1);
  data.restore(2);
  EXPECT_EQ(data.read_number(), 4);
  data.restore(1);
  EXPECT_EQ(data.read_number(), 3);
  // An index past the last line is no error: the reader is then at its end.
  data.restore(9);
  EXPECT_TRUE(data.at_end());
}

// A failed number read must not use up the item, so the same item can still be read as text. The
// 1e999 row is a well-formed number whose value is too large, hence the different error.
TEST(DataLines, NotANumberKeepsTheItem) {
  // clang-format off
  const struct {
    std::string_view line;
    int error;
  } cases[] = {
      {R"("5")", kDataNotNumber},   // a quoted text is a text, whatever it holds
      {"abc", kDataNotNumber},
      {"1.2.3", kDataNotNumber},
      {"1e", kDataNotNumber},
      {",", kDataNotNumber},        // an empty item is no number either
      {"1e999", kOverflow},
  };
  // clang-format on
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.line));
    DataReader data(c.line);
    EXPECT_EQ(error_of([&] { data.read_number(); }), c.error);
    // Each line holds a single item, so the reader would be at its end if the failed read had
    // moved on.
    EXPECT_FALSE(data.at_end());
    EXPECT_NO_THROW(data.read_text());
  }
}

// Lines and columns in the message count from 1, unlike the index given to restore. The column is
// that of the offending character: the opening quote for an unclosed text, the b at column 4 in
// "a"b, the first quote at column 3 in ab"c".
TEST(DataLines, BadlyFormedLinesNameTheirPlace) {
  const struct {
    std::vector<std::string_view> lines;
    const char* text;
  } cases[] = {
      {{"1", R"("open)"}, "Badly formed data line 2, column 1: the quote is not closed."},
      {{R"("a"b)"}, "Badly formed data line 1, column 4: a comma must follow the quoted text."},
      {{R"(ab"c")"}, "Badly formed data line 1, column 3: a quote inside a bare item."},
  };
  for (const auto& c : cases) {
    try {
      // The error comes from the constructor, before any item is read, so a bad second line is
      // reported even though the first is good.
      DataReader data(c.lines);
      // Reached when the constructor returns; it records a failure without throwing, so the
      // handler below does not run.
      ADD_FAILURE() << "no error for " << c.lines.back();
    } catch (const Error& e) {
      EXPECT_EQ(e.number(), kBadDataLine);
      EXPECT_EQ(e.text(), c.text);
    }
  }
}

}  // namespace
}  // namespace runtime
