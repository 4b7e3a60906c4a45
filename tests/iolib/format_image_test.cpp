// Format images: number fields, text fields, several fields in one image, and the errors
// of malformed images.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "iolib/format_image.hpp"
#include "platform/cp437.hpp"
#include "runtime/error.hpp"

namespace {

using namespace platform::cp437::literals;

struct NumberCase {
  const char* image;
  double x;
  const char* shown;
};

void expect_numbers(const std::vector<NumberCase>& cases) {
  for (const NumberCase& c : cases) {
    EXPECT_EQ(iolib::format_number(c.image, c.x), c.shown)
        << "image \"" << c.image << "\" with " << c.x;
  }
}

TEST(FormatImage, DigitPositionsAndThePoint) {
  // clang-format off
  expect_numbers({
      {"###.##", 0.5, "   .50"},
      {"###.##", 0, "   .00"},
      {"###.##", -0.5, "-  .50"},
      {"###.##", 12.345, " 12.35"},
      {"###.##", 2.675, "  2.68"},  // the decimal reading, not the double below 2.675
      {"###.##", 0.125, "   .13"},
      {"###.##", 999.994, "999.99"},
      {"###.##", 999.995, "******"},  // rounds up to 1000.00
      {"###.##", -123.5, "******"},   // the sign leaves two positions for three digits
      {"###.##", 1234.5, "******"},
      {"###", 5, "  5"},
      {"###", -5, "- 5"},
      {"###", 0, "  0"},   // without decimals a zero is still shown
      {"###", 0.4, "  0"},
      {"###", 2.5, "  3"},  // half away from zero
      {"###", -2.5, "- 3"},
      {"###", 999, "999"},
      {"###", -99, "-99"},
      {"###", -100, "***"},
      {"###.", 7, "  7."},
      {"#", -1, "*"},       // one digit position in all: every negative number overflows
      {".##", 0.25, ".25"},
      {".##", -0.25, "***"},  // no digit position before the point
      {"#.#", -0.5, "-.5"},
      {"###.##", -0.001, "   .00"},  // rounds to zero: no minus sign
      {"#.######", 3.14159265, "3.141593"},
  });
  // clang-format on
}

TEST(FormatImage, ZeroAndStarPositions) {
  expect_numbers({
      {"%%%.%%", 5.5, "005.50"},
      {"%%%.%%", 0.5, "000.50"},
      {"%%%", -5, "-05"},
      {"%%,%%%", 5, "00,005"},
      {"%%,%%%", 12345, "12,345"},
      {"***.##", 5.5, "**5.50"},
      {"***", -5, "-*5"},
      {"*,***", 5, "****5"},
      {"*,***", 1234, "1,234"},
      {"-**.#", -5, "-*5.0"},
  });
}

TEST(FormatImage, SignPositions) {
  expect_numbers({
      // One sign character stays at the left edge of the field.
      {"-##.#", -5, "- 5.0"},
      {"-##.#", 5, "  5.0"},
      {"+##.#", 5, "+ 5.0"},
      {"+##.#", -5, "- 5.0"},
      {"+##.#", 0, "+  .0"},
      // Several: spare positions, which digits that do not fit take from the right.
      {"-----#.##", -1.5, "    -1.50"},
      {"-----#.##", -12.5, "   -12.50"},
      {"-----#.##", -0.5, "    - .50"},
      {"-----#.##", 1.5, "     1.50"},
      {"-----#.##", 12.5, "    12.50"},
      {"-----#.##", -12345.5, "-12345.50"},
      {"-----#.##", -123456.5, "*********"},
      {"-----#.##", 12345.5, " 12345.50"},  // the blank sign of a positive number needs room
      {"-----#.##", 123456.5, "*********"},
      {"+++#", 42, " +42"},
      {"+++#", -42, " -42"},
  });
}

TEST(FormatImage, LeadingAlignmentAndDollar) {
  expect_numbers({
      {">########", 1234, "     1234"},
      {">########", -1234, "-    1234"},
      {"<###", 5, "   5"},
      {">%%%", 5, "0005"},
      {"$###", 5, "$  5"},
      {"$$###", 1234, "$1234"},
      {"$###", -5, "$- 5"},  // no sign position: "$-" and one digit position fewer
      {"$-##", -5, "$- 5"},
      {"-$##", -5, "-$ 5"},
      {"-$##", 5, " $ 5"},
  });
}

TEST(FormatImage, Commas) {
  expect_numbers({
      {"###,###,###,###,###", 1234567, "          1,234,567"},
      {"###,###,###,###,###", 123, "                123"},
      {"###,###,###,###,###", 0, "                  0"},
      {"###,###,###,###,###", 999999999999999, "999,999,999,999,999"},
      {"###,###,###,###,###", 1e15, "*******************"},
      {"###,###,###,###,###", -1234567, "-         1,234,567"},
      {"#.###,###", 1.5, "1.500,000"},
      {"##,###.##", 1234.5, " 1,234.50"},
      {"##,###.##", 234.5, "   234.50"},
      {"-----##,###", -12345678, " -12345,678"},  // digits in spare positions get no commas
  });
}

TEST(FormatImage, ExponentForm) {
  expect_numbers({
      {"#.###^^^^^", 12340, "1.234e+004"},
      // The sign takes the only position before the point: the mantissa is scaled below 1.
      {"#.###^^^^^", -12340, "-.123e+005"},
      {"-#.###^^^^^", -12340, "-1.234e+004"},
      {"#.###^^^^", 0.00012345, "1.235e-04"},
      {"##.##^^^^", 12340, "12.34e+03"},
      {"#.##^^^", 9.999, "1.00e+1"},  // rounding carries into the exponent
      {"#.##^^^", 1e10, "*******"},   // exponent 10 needs two digits
      {"#.##^^^^", 0, "0.00e+00"},
      {".###^^^^", 12340, ".123e+05"},
      {"  #.###,###,###,###^^^^^", 1e20, "  1.000,000,000,000e+020"},
      {"  #.###,###,###,###^^^^^", 1.23456789e300, "  1.234,567,890,000e+300"},
  });
}

TEST(FormatImage, NumbersThatNeverFit) {
  const double inf = std::numeric_limits<double>::infinity();
  expect_numbers({
      {"###.##", inf, "******"},
      {"###.##", -inf, "******"},
      {"###.##", std::numeric_limits<double>::quiet_NaN(), "******"},
      {"###.##", 1e308, "******"},
      {"#.#^^^^^", std::numeric_limits<double>::denorm_min(), "5.0e-324"},
      {"#.#^^^^", std::numeric_limits<double>::denorm_min(), "*******"},
  });
}

TEST(FormatImage, TextFields) {
  struct Case {
    const char* image;
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"<#######", "abc", "abc     "},
      {">#######", "abc", "     abc"},
      {"########", "abc", "  abc   "},  // centred, the odd blank to the right
      {"#######", "abc", "  abc  "},
      {"##<##>##", "ab", "ab      "},  // the first of "<" and ">" decides
      {"##>##<##", "ab", "      ab"},
      {"###", "abcd", "***"},
      {"###", "abc", "abc"},
      {"###", "", "   "},
      {"Name: <####!", "Emil", "Name: Emil !"},
      {"...", "x", " x "},  // any run of format characters is a text field
  };
  for (const Case& c : cases) {
    EXPECT_EQ(iolib::format_text(c.image, c.text), c.shown) << "image \"" << c.image << "\"";
  }
}

TEST(FormatImage, SeveralFieldsAndLiteralText) {
  EXPECT_EQ(iolib::using_s("(###.##/###.##)", {1.5, -2}), "(  1.50/- 2.00)");
  EXPECT_EQ(iolib::using_s("x = ##  Name: >#####", {7, "Emil"}), "x =  7  Name:   Emil");
  // More items than fields: the image starts again.
  EXPECT_EQ(iolib::using_s("[##]", {1, 2, 3}), "[ 1][ 2][ 3]");
  // Fewer items: the output ends before the first field without one.
  EXPECT_EQ(iolib::using_s("a ## b ## c", {1}), "a  1 b ");
  EXPECT_EQ(iolib::using_s("a ## b", {}), "a ");
  EXPECT_EQ(iolib::format_number("Summe: #### DM", 12), "Summe:   12 DM");
  // After the last item, runs without a digit position are text.
  EXPECT_EQ(iolib::format_number("-----#.##  │   nicht def."_cp437, -1.5),
            "    -1.50  │   nicht def."_cp437);
  EXPECT_EQ(iolib::using_s("a ## b . c - d ## e", {1}), "a  1 b . c - d ");
  // A "^" before a field is text.
  EXPECT_EQ(iolib::format_number(" ∙10^<###"_cp437, 47), " ∙10^  47"_cp437);
  EXPECT_EQ(iolib::format_number("x^2 = ###", 4), "x^2 =   4");
  // Images built at run time; items from std::string.
  const std::string image = ">" + std::string(15, '#') + " / <" + std::string(15, '#');
  const std::string p = "3";
  EXPECT_EQ(iolib::using_s(image, {p, "4"}), std::string(15, ' ') + "3 / 4" + std::string(15, ' '));
}

TEST(FormatImage, MalformedImages) {
  struct Case {
    const char* image;
    int error;
  };
  // clang-format off
  const Case cases[] = {
      {"", runtime::kNoUsingItem},
      {"no field here", runtime::kNoUsingItem},
      {"^^^", runtime::kNoUsingItem},     // a "^" never begins a field
      {"#.##^^", runtime::kBadUsing},     // "^" run shorter than three
      {"#.##^", runtime::kBadUsing},
      {"#.##^^^#", runtime::kBadUsing},   // something after the "^" run
      {"#.##^^^.", runtime::kBadUsing},
      {"+-##", runtime::kBadUsing},       // "+" meets "-"
      {"--+##", runtime::kBadUsing},
      {"+$-##", runtime::kBadUsing},
      {"#-#", runtime::kBadUsing},        // other characters among the digit positions
      {"##$", runtime::kBadUsing},
      {"#<#", runtime::kBadUsing},
      {"##+", runtime::kBadUsing},
      {"#.#-", runtime::kBadUsing},
      {"#%#", runtime::kBadUsing},        // kinds mixed before the point
      {"*##.##", runtime::kBadUsing},
      {">#%", runtime::kBadUsing},
      {"##.##.#", runtime::kBadUsing},    // a second point
      {"..", runtime::kBadUsing},
      {",###", runtime::kBadUsing},       // a comma as the first digit position
      {"-,###", runtime::kBadUsing},
      {".,##", runtime::kBadUsing},
      {"-", runtime::kBadUsing},          // no digit position at all
      {"$", runtime::kBadUsing},
      {".", runtime::kBadUsing},
      {"-.^^^", runtime::kBadUsing},
      {"$-$##", runtime::kBadUsing},
  };
  // clang-format on
  for (const Case& c : cases) {
    try {
      (void)iolib::format_number(c.image, 1.5);
      ADD_FAILURE() << "image \"" << c.image << "\" gave no error";
    } catch (const runtime::Error& e) {
      EXPECT_EQ(e.number(), c.error) << "image \"" << c.image << "\"";
      EXPECT_EQ(e.text(), c.error == runtime::kBadUsing ? "Badly formed USING string."
                                                        : "No USING item for output.");
    }
  }
}

TEST(FormatImage, OnlyTheFieldsThatAreUsedAreChecked) {
  // A text in a field that would be malformed for a number, and a malformed field that
  // no item reaches.
  EXPECT_EQ(iolib::format_text("#.#^", "ab"), " ab ");
  EXPECT_EQ(iolib::format_number("## +-", 5), " 5 +-");
  EXPECT_THROW((void)iolib::using_s("## +-", {5, 6}), runtime::Error);
}

}  // namespace
