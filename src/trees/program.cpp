// The evaluator's program, built once per term from the postfix program. With folding
// on, a constant subterm becomes one constant, a leaf that is the right operand of a
// two-operand operation is taken straight from its slot, and a power with the constant
// exponent 2 becomes a square; the results stay exactly those of the plain program.

#include <algorithm>
#include <array>

#include "trees/operations.hpp"
#include "trees/state.hpp"

namespace trees::detail {
namespace {

// By node code.
constexpr std::array<Op, 20> kStackOp = {
    Op::end, Op::add, Op::sub, Op::mul, Op::div, Op::pow, Op::end, Op::neg, Op::abs, Op::sqr,
    Op::exp, Op::sin, Op::cos, Op::tan, Op::cot, Op::sec, Op::csc, Op::atn, Op::asin, Op::log,
};
constexpr std::array<Op, 6> kSlotOp = {Op::end, Op::add_m, Op::sub_m, Op::mul_m, Op::div_m, Op::pow_m};

class Builder {
 public:
  explicit Builder(State& st) : st_(st) {}

  void leaf(std::uint32_t slot) { st_.steps.push_back({Op::load, slot}); }

  void binary(int code) {
    std::vector<Step>& steps = st_.steps;
    if (st_.fold && steps.size() >= 2 && is_const(steps.back()) && is_const(steps[steps.size() - 2])) {
      const double v = apply2(code, slot_value(steps[steps.size() - 2]), slot_value(steps.back()));
      if (!failed(v)) {
        steps.pop_back();
        steps.back().slot = add_slot(v);
        return;
      }
    }
    if (st_.fold && steps.back().op == Op::load) {
      const Step right = steps.back();
      steps.pop_back();
      if (code == kPow && is_const(right) && slot_value(right) == 2) {
        steps.push_back({Op::square, 0});
      } else {
        steps.push_back({kSlotOp[static_cast<std::size_t>(code)], right.slot});
      }
      return;
    }
    steps.push_back({kStackOp[static_cast<std::size_t>(code)], 0});
  }

  void unary(int code) {
    if (code == kPos) return;
    std::vector<Step>& steps = st_.steps;
    if (st_.fold && is_const(steps.back())) {
      const double v = apply1(code, slot_value(steps.back()));
      if (!failed(v)) {
        steps.back().slot = add_slot(v);
        return;
      }
    }
    steps.push_back({kStackOp[static_cast<std::size_t>(code)], 0});
  }

 private:
  static bool is_const(const Step& s) { return s.op == Op::load && s.slot >= kFirstConstSlot; }
  double slot_value(const Step& s) const { return st_.slots[s.slot]; }
  std::uint32_t add_slot(double v) {
    st_.slots.push_back(v);
    return static_cast<std::uint32_t>(st_.slots.size() - 1);
  }

  State& st_;
};

// The stack the program needs: one cell per value a load spills, and one more for the
// load of the first operand, which spills the accumulator's initial value.
std::size_t stack_cells(const std::vector<Step>& steps) {
  std::size_t depth = 0, deepest = 0;
  for (const Step& s : steps) {
    if (s.op == Op::load) deepest = std::max(deepest, ++depth);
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
  st.used_vars = 0;
  Builder builder(st);
  const std::uint32_t n = postfix_count();
  for (std::uint32_t j = 1; j <= n; ++j) {
    const int code = postfix_item(j);
    if (code == kConst) {
      builder.leaf(kFirstConstSlot + static_cast<std::uint32_t>(postfix_item(++j)) - 1);
    } else if (code == kVariable) {
      const int v = postfix_item(++j);
      st.used_vars |= 1u << (v - 1);
      builder.leaf(static_cast<std::uint32_t>(v - 1));
    } else if (code <= kPow) {
      builder.binary(code);
    } else {
      builder.unary(code);
    }
  }
  st.steps.push_back({Op::end, 0});
  st.stack.assign(stack_cells(st.steps), 0.0);
}

}  // namespace trees::detail
