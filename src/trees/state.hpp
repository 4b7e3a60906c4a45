#pragma once
// The module state of trees, shared by its own files only.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace trees::detail {

// Node codes, also the operation codes of the postfix program.
// clang-format off
enum Code : int {
  kAdd = 1, kSub = 2, kMul = 3, kDiv = 4, kPow = 5,  // the two-operand codes
  kPos = 6, kNeg = 7, kAbs = 8, kSqr = 9, kExp = 10, kSin = 11, kCos = 12, kTan = 13,
  kCot = 14, kSec = 15, kCsc = 16, kAtn = 17, kAsin = 18, kLog = 19,
  kConst = 20,     // left = index into consts
  kVariable = 21,  // left = 1 for x, 2 for y, 3 for z
};
// clang-format on

// Node k is 40 bits at bit 40k+1: code (8 bits), left (16), right (16).
inline constexpr int kNodeBits = 40;
inline constexpr int kFirstNode = 4;  // nodes 0 to 3 are reserved
// Operand fields are 16 bits wide: a term needing a node or constant number beyond it is
// refused rather than stored truncated.
inline constexpr int kMaxNode = 65535;
inline constexpr int kMaxConst = 65535;

// The postfix program: a 32-bit item count, then the items, 16 bits each, so that every
// constant index and variable number fits its operand item.
inline constexpr int kCountBits = 32;
inline constexpr int kItemBits = 16;

// The evaluator's program, built from the postfix program once per term. It runs on an
// accumulator holding the top of the stack. `load` spills the accumulator and loads slot
// a. The *_m forms take their right operand from slot a instead of the stack, the r*_m
// forms their left one (a - acc, a / acc, a ^ acc); the *_mm forms spill the accumulator
// and combine slots a and b (square_m squares slot a). Slots 0 to 2 are x, y, z; the
// constants follow. `fail`, `end` is the whole program while no term is compiled.
// clang-format off
enum class Op : std::uint8_t {
  end, fail, load,
  add, sub, mul, div, pow,
  add_m, sub_m, mul_m, div_m, pow_m, rsub_m, rdiv_m, rpow_m, square,
  add_mm, sub_mm, mul_mm, div_mm, square_m,
  neg, abs, sqr, exp, sin, cos, tan, cot, sec, csc, atn, asin, log,
};
// clang-format on
struct Step {
  Op op;
  std::uint32_t a;
  std::uint32_t b;
};
inline constexpr std::uint32_t kFirstConstSlot = 3;

// What `value` runs: the general loop, or a routine for a program of one kind of step
// (evaluator.cpp), chosen when the program is built.
using Entry = void (*)(double x, double y, double z, double& r, int& ok) noexcept;
void run_program(double x, double y, double z, double& r, int& ok) noexcept;
Entry entry_for(const std::vector<Step>& steps);

struct State {
  // Compiler
  std::string nodes_s;
  std::vector<double> consts;  // consts[k] for k = 1 .. nconst; element 0 unused
  int nconst = 0;
  std::vector<int> opprio, opkind;  // operator stack
  std::vector<int> args;            // operand stack of node numbers
  int rootnode = 0;
  int nextnode = kFirstNode;
  int nvars = 0;
  // Postfix program
  std::string postfix_s;
  bool fold = true;  // constant folding and fused steps when the program is built
  // Evaluator
  // The arguments value checks for finiteness on entry (bit 0 x, bit 1 y, bit 2 z): those
  // the program reads from a slot where a non-finite number need not give a non-finite
  // result (a divisor, a power). Everywhere else the evaluator's own checks catch it.
  unsigned checked_vars = 0;
  std::vector<Step> steps{{Op::fail, 0, 0}, {Op::end, 0, 0}};
  std::vector<double> slots = std::vector<double>(kFirstConstSlot);  // value writes x, y, z
  std::vector<double> stack = std::vector<double>(1);
  Entry entry = run_program;
};

extern State the_state;
inline State& state() { return the_state; }

// Node store (node_store.cpp)
void setup();
int putnode(int code, int left, int right);  // the new node's number, or 0 when full
void repnode(int node, int code, int left, int right);
struct Node {
  int code, left, right;
};
Node getnode(int node);
int addcon(double v);  // the new constant's index, or 0 when the table is full
bool cnvt(std::string_view t, double& v);

// Compiler (compiler.cpp)
void form(std::string_view f, int& ok);

// Postfix program (polish.cpp)
void polish();
std::uint32_t postfix_count();
int postfix_item(std::uint32_t j);  // item j, 1-based

// Evaluator's program (program.cpp)
void build_program();
void drop_program();  // no term compiled: `value` fails

// Text of the postfix program, for tests: items separated by blanks, constants as
// their number text (postfix_text.cpp).
std::string listcode();

}  // namespace trees::detail
