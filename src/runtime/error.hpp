#pragma once
// The program's errors: one exception type carrying a number and a text. The error box
// shows the text; ESC unwinds a paragraph as error kEsc and is never shown.

#include <exception>
#include <string>
#include <utility>

namespace runtime {

// Error numbers by who raises them; each module publishes its own in its header.
//   runtime          1000, 3001-3005, 4001-4020, 5001-5002, 8001-8202, 9001-9003 (below)
//   ESC              666, never shown (below)
//   iolib            118 (iolib.hpp)
//   graflib          116 (graflib.hpp)
//   grid             104-109, 117 (grid.hpp)
//   trees            600, always caught inside the module
//   hugelib          100-280 (hugelib.hpp)
//   complib          401-503 (complib.hpp)
//   mat1             777, 778 (mat1.hpp)
//   the paragraphs   1-4, 678, 777, 888
// The ranges overlap (hugelib's 100-280 holds grid's, graflib's and iolib's numbers; 777
// is mat1's and a paragraph's): a number is told apart by where it is caught.

inline constexpr int kEsc = 666;

// Numbers of the errors the runtime itself raises.
inline constexpr int kOverflow = 1000;
inline constexpr int kDivisionByZero = 3001;
inline constexpr int kNegativeToFraction = 3002;
inline constexpr int kZeroToNegative = 3003;
inline constexpr int kLogOfNonPositive = 3004;
inline constexpr int kSqrOfNegative = 3005;
inline constexpr int kImproperNumberText = 4001;
inline constexpr int kImproperNumString = 4020;
inline constexpr int kSubscriptOutOfRange = 5001;
inline constexpr int kBoundsOutOfOrder = 5002;
inline constexpr int kEndOfData = 8001;
inline constexpr int kEndOfFile = 8011;
inline constexpr int kDataNotNumber = 8101;
inline constexpr int kBadDataLine = 8102;
inline constexpr int kBadUsing = 8201;
inline constexpr int kNoUsingItem = 8202;
inline constexpr int kProtected = 9001;
inline constexpr int kDiskOrPrinter = 9002;
inline constexpr int kNoSuchFile = 9003;

class Error : public std::exception {
 public:
  Error(int number, std::string text) : number_(number), text_(std::move(text)) {}
  int number() const noexcept { return number_; }
  const std::string& text() const noexcept { return text_; }
  const char* what() const noexcept override { return text_.c_str(); }

 private:
  int number_;
  std::string text_;
};

// The standard text of a runtime error number; "Error <number>." for a number without one.
std::string standard_text(int number);

// Raises an error with its standard text.
[[noreturn]] void raise(int number);
// Raises a module's own error with its own text (an empty text is allowed: the overflow
// of a fraction text is raised as 1000 with an empty text on purpose).
[[noreturn]] void raise(int number, std::string text);

}  // namespace runtime
