#pragma once
// Whole numbers as printed items of the paragraphs' result pages, shared by algebra's
// files.

#include <string>
#include <string_view>

namespace algebra::detail {

// The digits as a number item at the text cursor of the current window: a blank, the
// digits and one more blank, on the next row when the item does not fit into the rest
// of this one. Unlike a printed number, whose standard text rounds every number of 13
// or more digits, all digits stand.
void print_digits(std::string_view digits);
// A whole number up to 15 digits as such an item.
void print_whole(double n);
// The digits print_whole prints: the text of iolib::xstr_s, written directly for whole
// numbers below 10^15.
std::string whole_text(double n);

// A waiting key is read: ESC leaves the paragraph, the global keys are served, any other
// key is consumed.
void poll_keyboard();

// Clears window 1 and leaves it selected.
void clear_text_area();

}  // namespace algebra::detail
