#pragma once
// What the four calculators share, for algebra's own files: their stacks, the stack keys,
// the loop that runs one of them, and the help page.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace algebra::detail {

// Four registers as texts: x is the entry register.
struct Stack {
  std::string x, y, z, t;
};

// The keys that act on the stack of every calculator: ENTER, X or x, up and down.
bool scrolls(int key);

// x takes the result of a two-operand operation; z moves to y and t to z, t stays.
void drop(Stack& s, std::string result);

// A key of a two-operand operation: x takes operation(y, x), and the stack drops.
struct OperationKey {
  int key;
  std::string (*operation)(std::string_view y, std::string_view x);
};

// A key whose function x takes: x = function(x).
struct FunctionKey {
  int key;
  std::string (*function)(std::string_view x);
};

// One calculator on its screen: the page frame with the title, the calculator screen of
// the kind, then until ESC: show the stack, edit x, act on the key that ended the entry
// (scrollen for the stack keys, the help page for F2, the operation of an operation key,
// the function of a function key, `act` for the others). An error of an operation is shown in the x
// row (row 15) from error_column in error_image, x becomes `zero`, and a key is waited for; the
// rest of the stack is left as it was before the key.
struct Calculator {
  std::string title;
  std::string_view kind;
  Stack& stack;
  std::string zero;
  std::function<void()> show;
  std::function<int()> edit;
  std::vector<OperationKey> operations;
  std::vector<FunctionKey> functions;
  std::function<void(int key)> act;
  int error_column;
  std::string error_image;
};
void run(const Calculator& c);

}  // namespace algebra::detail
