#pragma once
// Format images: patterns that place numbers and texts in fields of fixed width.
//
// An image is a text in which a field is a run of the format characters
//   #  %  *  .  ,  $  +  -  ^  <  >
// that does not begin with "^" (so " 10^<###" is the text " 10^" and a field). Text
// between fields is copied as it stands. The items are filled into the fields in order;
// with more items than fields the image is used again from its start, and when the items
// run out the output ends before the next field with a digit position ("#", "%", "*", "<"
// or ">"): a lone "." or "-" after the last field used is copied as text. Every field is
// exactly as wide as its run of image characters.
//
// Number fields, read from the left:
//   [sign and "$" positions] [digit positions] ["." digit positions] ["^^^..."]
// - "#" a digit position shown blank without a digit, "%" shown "0", "*" shown "*"; "<"
//   or ">" as the first digit position is one more position of the field's kind.
// - "," shows "," when a digit stands to its left, else what its field shows for a
//   leading position without a digit (in a "%" field: ","). Also allowed after the point.
// - "." places the point; the number is rounded half away from zero (on its shortest
//   decimal, so 2.675 gives 2.68) to the digit positions after it, which always show
//   digits. Below 1 no "0" stands before the point ("###.##": 0.5 -> "   .50"); a field
//   without decimals shows a 0 as "0".
// - A leading run of "-" (blank or "-") or "+" ("+" or "-") gives one position to the
//   sign and makes the others spare blanks; a "$" run shows one "$" in the same way, in
//   the image's order with the sign ("$-", "-$"). Sign and "$" stand just left of the
//   digit positions before the point; digits that do not fit there take spare positions
//   from the right. Without a sign position a negative number gives the first digit
//   position to its "-". A number that rounds to zero is shown without a minus sign.
// - A run of three or more "^" after the digits: exponent form. The number is scaled to
//   fill the digit positions before the point exactly, rounded to all digit positions,
//   and followed by "e+" or "e-" and the exponent padded with zeros to the run's length
//   ("#.###^^^^^": 12340 -> "1.234e+004").
// - Overflow: a number that does not fit, or an exponent too long for its run, fills the
//   whole field with "*", one per image character. So does an infinity or a NaN.
//
// Text fields: the text is placed in the field's width, aligned by the first "<" (left)
// or ">" (right) of the run; without either it is centred, an odd blank going to the
// right. A text longer than the field fills it with "*".
//
// Errors: an image without any field raises 8202 "No USING item for output."; a number
// field raises 8201 "Badly formed USING string." when its "^" run is shorter than three
// or is followed by other characters, when "+" and "-" are mixed, when a character other
// than "#", "%", "*", "." and "," stands among its digit positions, when "#", "%" and "*"
// are mixed before the point, at a second ".", when a "," is its first digit position,
// or when it has no digit position at all. Text fields take any run.
//
// Texts are code page 437 byte strings.

#include <concepts>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace iolib {

// One value for a field: a number or a text. A text item only views its characters; the
// list of a using_s call is a temporary of the call, which outlives its items' texts.
class UsingItem {
 public:
  // Laid out by hand: the formatter of Debian 12 mangles requires-clauses.
  // clang-format off
  template <typename T>
    requires(std::integral<T> || std::floating_point<T>) &&
            (!std::same_as<T, bool> && !std::same_as<T, char>)
  UsingItem(T x) : number_(static_cast<double>(x)) {}
  // clang-format on
  UsingItem(std::string_view text) : text_(text), is_text_(true) {}
  UsingItem(const char* text) : UsingItem(std::string_view(text)) {}
  UsingItem(const std::string& text) : UsingItem(std::string_view(text)) {}

  bool is_text() const { return is_text_; }
  double number() const { return number_; }
  std::string_view text() const { return text_; }

 private:
  double number_ = 0;
  std::string_view text_;
  bool is_text_ = false;
};

// The items laid out by the image: using_s("(###.##/###.##)", {x, y}),
// using_s("> ######## <", {"Name"}).
std::string using_s(std::string_view image, std::span<const UsingItem> items);
std::string using_s(std::string_view image, std::initializer_list<UsingItem> items);

// One number or one text with an image (the usual case).
std::string format_number(std::string_view image, double x);
std::string format_text(std::string_view image, std::string_view text);

}  // namespace iolib
