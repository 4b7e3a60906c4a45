/*
 * Maps error numbers to their standard texts and throws them as Error. The one-argument raise
 * finds its text through standard_text, while the two-argument form carries the caller's text and
 * bypasses the table. A number the table lacks still gets a text, built from the number itself.
 */
#include "runtime/error.hpp"

#include <algorithm>
#include <array>
#include <string_view>

namespace runtime {
namespace {

struct Entry {
  int number;
  std::string_view text;
};

// The search takes the first entry that matches, so a number entered twice would keep its earlier
// text.
constexpr std::array kTexts{
    Entry{kEsc, "ESC pressed"},
    Entry{kOverflow, "Overflow."},
    Entry{kDivisionByZero, "Division by zero."},
    Entry{kNegativeToFraction, "Negative number to non-integral power."},
    Entry{kZeroToNegative, "Zero to negative power."},
    Entry{kLogOfNonPositive, "LOG of number <= 0."},
    Entry{kSqrOfNegative, "SQR of negative number."},
    Entry{kImproperNumberText, "Improper number text."},
    Entry{kImproperNumString, "Improper NUM string."},
    Entry{kSubscriptOutOfRange, "Subscript out of range."},
    Entry{kBoundsOutOfOrder, "Array bounds out of order."},
    Entry{kEndOfData, "No more data to read."},
    Entry{kEndOfFile, "Reading past end of file."},
    Entry{kDataNotNumber, "Data item is not a number."},
    Entry{kBadDataLine, "Badly formed data line."},
    Entry{kBadUsing, "Badly formed USING string."},
    Entry{kNoUsingItem, "No USING item for output."},
    Entry{kProtected, "File is read or write protected."},
    Entry{kDiskOrPrinter, "Trouble using disk or printer."},
    Entry{kNoSuchFile, "No such file."},
};

}  // namespace

std::string standard_text(int number) {
  const auto* it = std::find_if(kTexts.begin(), kTexts.end(),
                                [number](const Entry& e) { return e.number == number; });
  if (it != kTexts.end()) return std::string(it->text);
  return "Error " + std::to_string(number) + ".";
}

void raise(int number) { throw Error(number, standard_text(number)); }

// The text is passed on as given: an empty one stays empty and does not fall back to the table.
void raise(int number, std::string text) { throw Error(number, std::move(text)); }

}  // namespace runtime
