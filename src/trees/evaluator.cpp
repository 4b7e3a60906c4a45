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

// Out of line, so that the loops call nothing but in tail position.
[[gnu::noinline]] void finish_exact(double acc, double& r, int& ok) noexcept {
  r = round10_exact(acc);
  ok = 1;
}

// Aligned: without, the speed of its loop varied by half with where the linker put it.
[[gnu::noinline, gnu::aligned(64)]] void run_with_calls(const Step* s, double acc, double* sp,
                                                        const double* slots, double& r,
                                                        int& ok) noexcept {
  run<true>(s, acc, sp, slots, r, ok);
}

template <bool kCalls>
inline void run(const Step* s, double acc, double* sp, const double* slots, double& r,
                int& ok) noexcept {
  for (;; ++s) {
    switch (s->op) {
      case Op::end:
        if (failed(acc)) break;
        if (!round10_fast(acc, r)) return finish_exact(acc, r, ok);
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

}  // namespace
}  // namespace trees::detail

namespace trees {

void value(double x, double y, double z, double& r, int& ok) noexcept {
  using namespace detail;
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
  const Step* const s = st.steps.data();
  // A program of one step on slots runs without the loop.
  if (s[1].op == Op::end) {
    double acc = 0;
    switch (s->op) {
      case Op::load: acc = slots[s->a]; break;
      case Op::square_m: acc = slots[s->a] * slots[s->a]; break;
      case Op::add_mm: acc = slots[s->a] + slots[s->b]; break;
      case Op::sub_mm: acc = slots[s->a] - slots[s->b]; break;
      case Op::mul_mm: acc = slots[s->a] * slots[s->b]; break;
      case Op::div_mm: acc = slots[s->a] / slots[s->b]; break;
      default: return run<false>(s, 0, st.stack.data(), slots, r, ok);
    }
    if (failed(acc)) {
      ok = 0;
      return;
    }
    if (!round10_fast(acc, r)) return finish_exact(acc, r, ok);
    ok = 1;
    return;
  }
  run<false>(s, 0, st.stack.data(), slots, r, ok);
}

}  // namespace trees
