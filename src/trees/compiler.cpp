// The scanner and operator-precedence compiler: a term's text into the node store.

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "trees/state.hpp"

namespace trees::detail {
namespace {

constexpr double kPi = 3.1415926535898;

// Token priorities; the compiler's decisions depend on them alone. Operators of lower
// priority bind more tightly.
enum Priority : int {
  kVariablePrio = 0,
  kFunctionPrio = 1,
  kSignPrio = 2,
  kPowerPrio = 3,
  kProductPrio = 4,
  kSumPrio = 5,
  kOpenPrio = 6,
  kClosePrio = 7,
  kNumberPrio = 20,
  kBlankPrio = 30,
};
constexpr int kOpenCode = 98;
constexpr int kCloseCode = 99;

struct Token {
  int p = kBlankPrio;
  int op = 0;
};

// The tokens of the operator-expected state.
struct OperatorToken {
  char c;
  Token token;
};
constexpr std::array<OperatorToken, 7> kOperators = {{
    {'+', {kSumPrio, kAdd}},
    {'-', {kSumPrio, kSub}},
    {'*', {kProductPrio, kMul}},
    {'/', {kProductPrio, kDiv}},
    {'^', {kPowerPrio, kPow}},
    {')', {kClosePrio, kCloseCode}},
    {' ', {kBlankPrio, 0}},
}};

// Function names are read as three letters; "asi" must be followed by "n".
struct FunctionName {
  std::string_view name;
  int code;
};
// clang-format off
constexpr std::array<FunctionName, 12> kFunctions = {{
    {"abs", kAbs}, {"sqr", kSqr}, {"exp", kExp}, {"sin", kSin}, {"cos", kCos}, {"tan", kTan},
    {"cot", kCot}, {"sec", kSec}, {"csc", kCsc}, {"atn", kAtn}, {"asi", kAsin}, {"log", kLog},
}};
// clang-format on

bool is_digit(char c) { return c >= '0' && c <= '9'; }
bool is_digit_or_point(char c) { return is_digit(c) || c == '.'; }

class Compiler {
 public:
  explicit Compiler(std::string_view f) {
    // The outer parentheses make the final ")" apply every pending operator.
    t_.reserve(f.size() + 2);
    t_.push_back('(');
    for (const char c : f)
      t_.push_back(c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
    t_.push_back(')');
  }

  // form -> scan the tokens and run the precedence step on each; valid when one operand
  // and no operator are left.
  bool run() {
    State& st = state();
    st.nvars = 0;
    st.opprio.clear();
    st.opkind.clear();
    st.args.clear();
    while (i_ < t_.size() && ok_) {
      const Token token = operand_expected_ ? next2() : next1();
      if (ok_) compile(token);
    }
    if (ok_ && st.opprio.empty() && st.args.size() == 1) {
      st.rootnode = st.args.front();
    } else {
      error();
    }
    return ok_;
  }

 private:
  void error() { ok_ = false; }

  // next1 -> "+" | "-" | "*" | "/" | "^" | ")" | blank, where an operator is expected
  Token next1() {
    const char c = t_[i_++];
    for (const OperatorToken& o : kOperators) {
      if (o.c != c) continue;
      if (o.token.p < kClosePrio) operand_expected_ = true;
      return o.token;
    }
    error();
    return {};
  }

  // next2 -> "x" | "y" | "z" | sign | "(" | blank | next3, where an operand is expected
  Token next2() {
    Token token;
    switch (const char c = t_[i_]) {
      case 'x':
      case 'y':
      case 'z':
        variable_ = c - 'x' + 1;
        state().nvars = std::max(state().nvars, variable_);
        operand_expected_ = false;
        token = {kVariablePrio, kVariable};
        break;
      case '+': token = {kSignPrio, kPos}; break;
      case '-': token = {kSignPrio, kNeg}; break;
      case '(': token = {kOpenPrio, kOpenCode}; break;
      case ' ': token = {kBlankPrio, 0}; break;
      default: token = next3(); break;
    }
    ++i_;
    return token;
  }

  // next3 -> name blanks "(" | "pi" | number
  // Leaves i_ on the token's last character; after a name, on the character before "(",
  // so that the "(" is scanned next as an operand token.
  Token next3() {
    const char c = t_[i_];
    if (c >= 'a' && c <= 'z' && c != 'p') {
      const std::string_view name = std::string_view(t_).substr(i_, 3);
      i_ += 2;
      int code = 0;
      for (const FunctionName& fn : kFunctions) {
        if (fn.name == name) code = fn.code;
      }
      if (code == kAsin) {
        if (i_ + 1 < t_.size() && t_[i_ + 1] == 'n') {
          ++i_;
        } else {
          code = 0;
        }
      }
      if (code == 0) {
        error();
        return {};
      }
      std::size_t j = i_ + 1;
      while (j < t_.size() && t_[j] == ' ') ++j;
      if (j >= t_.size() || t_[j] != '(') {
        error();
        return {};
      }
      i_ = j - 1;
      return {kFunctionPrio, code};
    }
    if (c == 'p' && i_ + 1 < t_.size() && t_[i_ + 1] == 'i') {
      ++i_;
      number_ = kPi;
      operand_expected_ = false;
      return {kNumberPrio, kConst};
    }
    const std::size_t e = numend(i_);
    if (!cnvt(std::string_view(t_).substr(i_, e - i_), number_)) {
      error();
      return {};
    }
    i_ = e - 1;
    operand_expected_ = false;
    return {kNumberPrio, kConst};
  }

  // numend -> {digit | "."} ["e" ["+" | "-"] {digit}]: the position after the number
  // text starting at e. The text need not be a number; the conversion judges it.
  std::size_t numend(std::size_t e) const {
    while (e < t_.size() && is_digit_or_point(t_[e])) ++e;
    if (e < t_.size() && t_[e] == 'e') {
      ++e;
      if (e < t_.size() && (t_[e] == '+' || t_[e] == '-')) ++e;
      while (e < t_.size() && is_digit(t_[e])) ++e;
    }
    return e;
  }

  // The operator-precedence step for the token just scanned.
  void compile(Token token) {
    State& st = state();
    switch (token.p) {
      case kBlankPrio: return;
      case kNumberPrio: {
        const int k = addcon(number_);
        addarg(k == 0 ? 0 : putnode(kConst, k, 0));
        return;
      }
      case kVariablePrio: addarg(putnode(kVariable, variable_, 0)); return;
      case kFunctionPrio:
      case kSignPrio:
      case kOpenPrio: addop(token); return;
      case kClosePrio:
        while (!st.opprio.empty() && st.opprio.back() < kOpenPrio) {
          if (!force()) return;
        }
        if (st.opprio.empty()) {
          error();
        } else {
          st.opprio.pop_back();
          st.opkind.pop_back();
        }
        return;
      default:
        // Operators of equal priority apply left to right (2^3^2 = 64). A pending sign
        // is applied after a power, also when a function or another power stands
        // between them: -x^2, -sin(x)^2 and -x^2^2 are all negated powers.
        while (!st.opprio.empty() && st.opprio.back() <= token.p &&
               !(token.p == kPowerPrio && st.opprio.back() == kSignPrio)) {
          if (!force()) return;
        }
        addop(token);
        return;
    }
  }

  void addop(Token token) {
    state().opprio.push_back(token.p);
    state().opkind.push_back(token.op);
  }

  // A node number of 0 means the store is full: the term is refused.
  void addarg(int node) {
    if (node == 0) {
      error();
      return;
    }
    state().args.push_back(node);
  }

  // Pops one operator and builds its node from the operands on the stack.
  bool force() {
    State& st = state();
    const int q = st.opprio.back();
    const int o = st.opkind.back();
    const bool two = q >= kPowerPrio;
    if (st.args.size() < (two ? 2u : 1u)) {
      error();
      return false;
    }
    const int r = st.args.back();
    int node = 0;
    if (two) {
      st.args.pop_back();
      node = putnode(o, st.args.back(), r);
    } else {
      node = putnode(o, r, 0);
    }
    if (node == 0) {
      error();
      return false;
    }
    st.opprio.pop_back();
    st.opkind.pop_back();
    st.args.back() = node;
    return true;
  }

  std::string t_;
  std::size_t i_ = 0;
  bool operand_expected_ = true;
  bool ok_ = true;
  int variable_ = 0;
  double number_ = 0;
};

}  // namespace

void form(std::string_view f, int& ok) {
  Compiler compiler(f);
  ok = compiler.run() ? 1 : 0;
}

}  // namespace trees::detail
