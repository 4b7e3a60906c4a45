// value: runs the evaluator's program on an accumulator and a plain numeric stack.

#include "trees/operations.hpp"
#include "trees/rounding.hpp"
#include "trees/state.hpp"
#include "trees/trees.hpp"

namespace trees::detail {
namespace {

// The steps run in one loop. A non-finite number stays non-finite through +, -, * and
// most functions, so only the end and the steps where it could turn finite again (a
// divisor, a power, exp(-inf) = 0, atn(inf)) look at their operands; a failure ends the
// run with ok = 0. The loop without library calls keeps everything in scratch
// registers; at the first step that calls the library it hands over to the loop with
// calls, which runs the rest.
template <bool kCalls>
void run(const Step* s, double acc, double* sp, const double* slots, double& r, int& ok) noexcept;

// The end of a run: ok = 0 for a failure, else r = acc rounded. Out of line, so that
// the paths here call nothing but in tail position.
[[gnu::noinline]] void finish_rest(double acc, double& r, int& ok) noexcept {
  if (failed(acc)) {
    ok = 0;
    return;
  }
  r = round10(acc);
  ok = 1;
}

// The same with the common case inline: a failure, a large value or one near a half of
// the 10th place go out of line.
inline void finish(double acc, double& r, int& ok) noexcept {
  if (__builtin_expect(round10_quick(acc, r), 1)) {
    ok = 1;
    return;
  }
  finish_rest(acc, r, ok);
}

// Aligned: without, the speed of their loops varied by half (and up to three times for
// a program of 30 steps) with where the linker put them.
[[gnu::noinline, gnu::aligned(64)]] void run_with_calls(const Step* s, double acc, double* sp,
                                                        const double* slots, double& r,
                                                        int& ok) noexcept {
  run<true>(s, acc, sp, slots, r, ok);
}
[[gnu::noinline, gnu::aligned(64)]] void run_without_calls(const Step* s, double acc, double* sp,
                                                           const double* slots, double& r,
                                                           int& ok) noexcept {
  run<false>(s, acc, sp, slots, r, ok);
}

template <bool kCalls>
inline void run(const Step* s, double acc, double* sp, const double* slots, double& r,
                int& ok) noexcept {
  for (;; ++s) {
    switch (s->op) {
      case Op::end:
        if (failed(acc)) break;
        if (!round10_fast(acc, r)) return finish_rest(acc, r, ok);
        ok = 1;
        return;
      case Op::fail: break;
      case Op::load:
        *++sp = acc;
        acc = slots[s->a];
        continue;
      case Op::neg: acc = 0 - acc; continue;
      case Op::abs: acc = std::fabs(acc); continue;
      case Op::add: acc = *sp-- + acc; continue;
      case Op::sub: acc = *sp-- - acc; continue;
      case Op::mul: acc = *sp-- * acc; continue;
      case Op::div:
        if (failed(acc)) break;
        acc = *sp-- / acc;
        continue;
      case Op::add_m: acc = acc + slots[s->a]; continue;
      case Op::sub_m: acc = acc - slots[s->a]; continue;
      case Op::mul_m: acc = acc * slots[s->a]; continue;
      case Op::div_m: acc = acc / slots[s->a]; continue;  // a slot divisor is finite
      case Op::rsub_m: acc = slots[s->a] - acc; continue;
      case Op::rdiv_m:
        if (failed(acc)) break;
        acc = slots[s->a] / acc;
        continue;
      case Op::square: acc = acc * acc; continue;
      // clang-format off
      case Op::add_mm: *++sp = acc; acc = slots[s->a] + slots[s->b]; continue;
      case Op::sub_mm: *++sp = acc; acc = slots[s->a] - slots[s->b]; continue;
      case Op::mul_mm: *++sp = acc; acc = slots[s->a] * slots[s->b]; continue;
      case Op::div_mm: *++sp = acc; acc = slots[s->a] / slots[s->b]; continue;
      case Op::square_m: *++sp = acc; acc = slots[s->a] * slots[s->a]; continue;
      // clang-format on
      // The library routines (sqrt too: it may set errno).
      case Op::sqr:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        acc = std::sqrt(acc);
        continue;
      case Op::pow:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        if (failed(acc) || failed(*sp)) break;
        acc = power(*sp--, acc);
        continue;
      case Op::pow_m:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        if (failed(acc)) break;
        acc = power(acc, slots[s->a]);
        continue;
      case Op::rpow_m:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        if (failed(acc)) break;
        acc = power(slots[s->a], acc);
        continue;
      case Op::exp:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        if (failed(acc)) break;
        acc = op_exp(acc);
        continue;
      case Op::atn:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        if (failed(acc)) break;
        acc = std::atan(acc);
        continue;
      case Op::sin:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        acc = std::sin(acc);
        continue;
      case Op::cos:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        acc = std::cos(acc);
        continue;
      case Op::tan:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        acc = op_tan(acc);
        continue;
      case Op::cot:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        acc = op_cot(acc);
        continue;
      case Op::sec:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        acc = op_sec(acc);
        continue;
      case Op::csc:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        acc = op_csc(acc);
        continue;
      case Op::asin:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        acc = op_asin(acc);
        continue;
      case Op::log:
        if constexpr (!kCalls) return run_with_calls(s, acc, sp, slots, r, ok);
        acc = op_log(acc);
        continue;
      default: __builtin_unreachable();  // spares the jump table its range check
    }
    // Only a failure leaves the switch.
    ok = 0;
    return;
  }
}

// The operand in slot k: an argument straight from its register, a constant from
// memory.
inline double operand(std::uint32_t k, double x, double y, double z, const double* slots) noexcept {
  return k == 0 ? x : k == 1 ? y : k == 2 ? z : slots[k];
}

// A program of one step, on the arguments and constants, runs without the loop and
// without storing the arguments. kA is the slot of the first operand when it is an
// argument (0 to 2), else 3. Only a divisor could make a non-finite argument finite;
// everything else leaves the check to the end.
template <Op kOp, int kA>
void one_step(double x, double y, double z, double& r, int& ok) noexcept {
  const State& st = the_state;
  const double* const slots = st.slots.data();
  const Step& s = st.steps[0];
  const double a = kA == 0 ? x : kA == 1 ? y : kA == 2 ? z : slots[s.a];
  double acc = a;
  if constexpr (kOp == Op::square_m) {
    acc = a * a;
  } else if constexpr (kOp != Op::load) {
    const double b = operand(s.b, x, y, z, slots);
    if constexpr (kOp == Op::add_mm) acc = a + b;
    if constexpr (kOp == Op::sub_mm) acc = a - b;
    if constexpr (kOp == Op::mul_mm) acc = a * b;
    if constexpr (kOp == Op::div_mm) {
      if (s.b < kFirstConstSlot && failed(b)) {
        ok = 0;
        return;
      }
      acc = a / b;
    }
  }
  finish(acc, r, ok);
}

}  // namespace

void run_program(double x, double y, double z, double& r, int& ok) noexcept {
  State& st = the_state;
  // A non-finite argument fails the term that reads it.
  if (const unsigned checked = st.checked_vars;
      checked != 0 && (((checked & 1u) && failed(x)) || ((checked & 2u) && failed(y)) ||
                       ((checked & 4u) && failed(z)))) {
    ok = 0;
    return;
  }
  double* const slots = st.slots.data();
  slots[0] = x;
  slots[1] = y;
  slots[2] = z;
  run_without_calls(st.steps.data(), 0, st.stack.data(), slots, r, ok);
}

template <Op kOp>
Entry one_step_for(std::uint32_t a) {
  switch (a) {
    case 0: return one_step<kOp, 0>;
    case 1: return one_step<kOp, 1>;
    case 2: return one_step<kOp, 2>;
    default: return one_step<kOp, 3>;
  }
}

Entry entry_for(const std::vector<Step>& steps) {
  if (steps.size() != 2) return run_program;
  const std::uint32_t a = steps[0].a;
  switch (steps[0].op) {
    case Op::load: return one_step_for<Op::load>(a);
    case Op::square_m: return one_step_for<Op::square_m>(a);
    case Op::add_mm: return one_step_for<Op::add_mm>(a);
    case Op::sub_mm: return one_step_for<Op::sub_mm>(a);
    case Op::mul_mm: return one_step_for<Op::mul_mm>(a);
    case Op::div_mm: return one_step_for<Op::div_mm>(a);
    default: return run_program;
  }
}

}  // namespace trees::detail

namespace trees {

void value(double x, double y, double z, double& r, int& ok) noexcept {
  detail::the_state.entry(x, y, z, r, ok);
}

}  // namespace trees
