// The evaluator's program, built once per term from the postfix program. With folding
// on, a constant subterm becomes one constant, a leaf operand of a two-operand
// operation is taken straight from its slot, a sign of a leaf becomes 0 - leaf, and a
// power with the constant exponent 2 becomes a square. Each operation still gets the same operands
// in the same places, so the results are exactly those of the plain program.

#include <algorithm>
#include <array>

#include "trees/operations.hpp"
#include "trees/state.hpp"

namespace trees::detail {
namespace {

// By node code.
// clang-format off
constexpr std::array<Op, 20> kStackOp = {
    Op::fail, Op::add, Op::sub, Op::mul, Op::div, Op::pow, Op::fail, Op::neg, Op::abs, Op::sqr,
    Op::exp, Op::sin, Op::cos, Op::tan, Op::cot, Op::sec, Op::csc, Op::atn, Op::asin, Op::log,
};
// clang-format on
// Right operand from a slot.
constexpr std::array<Op, 6> kRightSlotOp = {Op::fail,  Op::add_m, Op::sub_m,
                                            Op::mul_m, Op::div_m, Op::pow_m};
// Left operand from a slot; + and * commute exactly.
constexpr std::array<Op, 6> kLeftSlotOp = {Op::fail,  Op::add_m,  Op::rsub_m,
                                           Op::mul_m, Op::rdiv_m, Op::rpow_m};
// Both operands from slots; a power is a load and a pow_m.
constexpr std::array<Op, 6> kBothSlotOp = {Op::fail,   Op::add_mm, Op::sub_mm,
                                           Op::mul_mm, Op::div_mm, Op::fail};

// The builder keeps a stack of the operands the postfix program has produced so far. A
// leaf stays pending (no step yet) until an operation takes it, so that it can become
// that operation's slot operand; every other operand has been computed by the steps
// emitted, in order, the last one in the accumulator. Leaves cannot fail, so when they
// are loaded does not matter.
class Builder {
 public:
  explicit Builder(State& st) : st_(st) {}

  void leaf(std::uint32_t slot) {
    if (st_.fold) {
      operands_.push_back({true, slot});
    } else {
      emit(Op::load, slot);
      operands_.push_back({false, 0});
    }
  }

  void binary(int code) {
    const Operand right = operands_.back();
    operands_.pop_back();
    const Operand left = operands_.back();
    operands_.pop_back();
    if (!st_.fold) {
      emit(kStackOp[index(code)]);
    } else if (is_const(left) && is_const(right) && fold(apply2(code, value(left), value(right)))) {
      return;
    } else if (code == kPow && is_const(right) && value(right) == 2) {
      if (left.pending) {
        emit(Op::square_m, left.slot);
      } else {
        emit(Op::square);
      }
    } else if (right.pending && left.pending && code != kPow) {
      emit(kBothSlotOp[index(code)], left.slot, right.slot);
    } else if (right.pending) {
      emit_load(left);
      emit(kRightSlotOp[index(code)], right.slot);
    } else if (left.pending) {
      emit(kLeftSlotOp[index(code)], left.slot);
    } else {
      emit(kStackOp[index(code)]);
    }
    operands_.push_back({false, 0});
  }

  void unary(int code) {
    if (code == kPos) return;
    const Operand a = operands_.back();
    operands_.pop_back();
    if (st_.fold && is_const(a) && fold(apply1(code, value(a)))) return;
    if (code == kNeg && a.pending) {
      // The sign is 0 - a.
      emit(Op::sub_mm, zero_slot(), a.slot);
      operands_.push_back({false, 0});
      return;
    }
    emit_load(a);
    emit(kStackOp[index(code)]);
    operands_.push_back({false, 0});
  }

  void finish() {
    emit_load(operands_.back());
    emit(Op::end);
  }

 private:
  struct Operand {
    bool pending;        // a leaf without a step yet
    std::uint32_t slot;  // its slot
  };

  static std::size_t index(int code) { return static_cast<std::size_t>(code); }
  static bool is_const(const Operand& a) { return a.pending && a.slot >= kFirstConstSlot; }
  double value(const Operand& a) const { return st_.slots[a.slot]; }

  void emit(Op op, std::uint32_t a = 0, std::uint32_t b = 0) {
    st_.steps.push_back({op, a, b});
    switch (op) {
      case Op::div_m:
      case Op::pow_m:
      case Op::rpow_m: check_if_variable(a); break;
      case Op::div_mm: check_if_variable(b); break;
      default: break;
    }
  }
  void check_if_variable(std::uint32_t slot) {
    if (slot < kFirstConstSlot) st_.checked_vars |= 1u << slot;
  }
  void emit_load(const Operand& a) {
    if (a.pending) emit(Op::load, a.slot);
  }

  // A constant result replaces the operation; one that fails is left to the evaluation,
  // which then fails at every point.
  bool fold(double v) {
    if (failed(v)) return false;
    st_.slots.push_back(v);
    operands_.push_back({true, static_cast<std::uint32_t>(st_.slots.size() - 1)});
    return true;
  }

  std::uint32_t zero_slot() {
    if (zero_ == 0) {
      st_.slots.push_back(0);
      zero_ = static_cast<std::uint32_t>(st_.slots.size() - 1);
    }
    return zero_;
  }

  State& st_;
  std::vector<Operand> operands_;
  std::uint32_t zero_ = 0;  // the slot holding 0, once there is one
};

// The stack the program needs: one cell per value a load spills, and one more for the
// first load, which spills the accumulator's initial value.
std::size_t stack_cells(const std::vector<Step>& steps) {
  std::size_t depth = 0, deepest = 0;
  for (const Step& s : steps) {
    if (s.op == Op::load || (s.op >= Op::add_mm && s.op <= Op::square_m))
      deepest = std::max(deepest, ++depth);
    if (s.op >= Op::add && s.op <= Op::pow) --depth;
  }
  return deepest + 1;
}

}  // namespace

void build_program() {
  State& st = state();
  st.steps.clear();
  st.slots.assign(kFirstConstSlot, 0.0);
  for (int k = 1; k <= st.nconst; ++k) st.slots.push_back(st.consts[static_cast<std::size_t>(k)]);
  st.checked_vars = 0;
  Builder builder(st);
  const std::uint32_t n = postfix_count();
  for (std::uint32_t j = 1; j <= n; ++j) {
    const int code = postfix_item(j);
    if (code == kConst) {
      builder.leaf(kFirstConstSlot + static_cast<std::uint32_t>(postfix_item(++j)) - 1);
    } else if (code == kVariable) {
      builder.leaf(static_cast<std::uint32_t>(postfix_item(++j)) - 1);
    } else if (code <= kPow) {
      builder.binary(code);
    } else {
      builder.unary(code);
    }
  }
  builder.finish();
  st.stack.assign(stack_cells(st.steps), 0.0);
  st.entry = entry_for(st.steps);
}

void drop_program() {
  State& st = state();
  st.steps.assign({Step{Op::fail, 0, 0}, Step{Op::end, 0, 0}});
  st.checked_vars = 0;
  st.entry = run_program;
}

}  // namespace trees::detail
