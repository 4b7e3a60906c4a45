// value: runs the evaluator's program on an accumulator and a plain numeric stack.

#include "trees/operations.hpp"
#include "trees/rounding.hpp"
#include "trees/state.hpp"
#include "trees/trees.hpp"

namespace trees::detail {
namespace {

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

// The steps of the program. A non-finite number stays non-finite through +, -, * and
// most functions, so only the end and the steps where it could turn finite again (a
// divisor, a power, exp(-inf) = 0, atn(inf)) look at their operands; a failure ends the
// run with ok = 0. The form without library calls keeps everything in scratch
// registers; at the first step that calls the library it hands over to the form with
// calls, which runs the rest.
// Each step jumps to the code of the next step itself (through the address of a label,
// a GNU extension), so that every kind of step has an indirect jump of its own, which
// the processor predicts from the step before: with the one jump of a switch, the speed
// of a 30-step program varied threefold with the layout the compiler chose. Aligned, so
// that it does not vary with where the linker puts it either.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wpedantic"
template <bool kCalls>
[[gnu::noinline, gnu::aligned(64)]] void run(const Step* s, double acc, double* sp,
                                             const double* slots, double& r, int& ok) noexcept {
  constexpr std::size_t kOps = static_cast<std::size_t>(Op::log) + 1;
  // The code of each step, by Op. The form without calls hands over to the form with
  // calls at the first library routine (sqrt too: it may set errno).
  static const void* const kWithCalls[] = {
      &&end,    &&fail,   &&load,   &&add,      &&sub,    &&mul,    &&div,    &&pow,    &&add_m,
      &&sub_m,  &&mul_m,  &&div_m,  &&pow_m,    &&rsub_m, &&rdiv_m, &&rpow_m, &&square, &&add_mm,
      &&sub_mm, &&mul_mm, &&div_mm, &&square_m, &&neg,    &&abs,    &&sqr,    &&exp,    &&sin,
      &&cos,    &&tan,    &&cot,    &&sec,      &&csc,    &&atn,    &&asin,   &&log,
  };
  static const void* const kWithoutCalls[] = {
      &&end,    &&fail,   &&load,   &&add,      &&sub,    &&mul,    &&div,  &&call,   &&add_m,
      &&sub_m,  &&mul_m,  &&div_m,  &&call,     &&rsub_m, &&rdiv_m, &&call, &&square, &&add_mm,
      &&sub_mm, &&mul_mm, &&div_mm, &&square_m, &&neg,    &&abs,    &&call, &&call,   &&call,
      &&call,   &&call,   &&call,   &&call,     &&call,   &&call,   &&call, &&call,
  };
  static_assert(std::size(kWithCalls) == kOps && std::size(kWithoutCalls) == kOps);
  const void* const* const code = kCalls ? kWithCalls : kWithoutCalls;
  const auto next = [&s, code] { return code[static_cast<std::size_t>((++s)->op)]; };
  goto* code[static_cast<std::size_t>(s->op)];
call:
  return run<true>(s, acc, sp, slots, r, ok);
  // The library routines; without calls they are never reached.
pow:
  if constexpr (kCalls) {
    if (failed(acc) || failed(*sp)) goto fail;
    acc = power(*sp--, acc);
  }
  goto* next();
pow_m:
  if constexpr (kCalls) {
    if (failed(acc)) goto fail;
    acc = power(acc, slots[s->a]);
  }
  goto* next();
rpow_m:
  if constexpr (kCalls) {
    if (failed(acc)) goto fail;
    acc = power(slots[s->a], acc);
  }
  goto* next();
exp:
  if constexpr (kCalls) {
    if (failed(acc)) goto fail;
    acc = op_exp(acc);
  }
  goto* next();
atn:
  if constexpr (kCalls) {
    if (failed(acc)) goto fail;
    acc = std::atan(acc);
  }
  goto* next();
sqr:
  if constexpr (kCalls) acc = std::sqrt(acc);
  goto* next();
sin:
  if constexpr (kCalls) acc = std::sin(acc);
  goto* next();
cos:
  if constexpr (kCalls) acc = std::cos(acc);
  goto* next();
tan:
  if constexpr (kCalls) acc = op_tan(acc);
  goto* next();
cot:
  if constexpr (kCalls) acc = op_cot(acc);
  goto* next();
sec:
  if constexpr (kCalls) acc = op_sec(acc);
  goto* next();
csc:
  if constexpr (kCalls) acc = op_csc(acc);
  goto* next();
asin:
  if constexpr (kCalls) acc = op_asin(acc);
  goto* next();
log:
  if constexpr (kCalls) acc = op_log(acc);
  goto* next();
end:
  return finish(acc, r, ok);
fail:
  ok = 0;
  return;
load:
  *++sp = acc;
  acc = slots[s->a];
  goto* next();
div:
  if (failed(acc)) goto fail;
  acc = *sp-- / acc;
  goto* next();
rdiv_m:
  if (failed(acc)) goto fail;
  acc = slots[s->a] / acc;
  goto* next();
neg:
  acc = 0 - acc;
  goto* next();
abs:
  acc = std::fabs(acc);
  goto* next();
add:
  acc = *sp-- + acc;
  goto* next();
sub:
  acc = *sp-- - acc;
  goto* next();
mul:
  acc = *sp-- * acc;
  goto* next();
add_m:
  acc = acc + slots[s->a];
  goto* next();
sub_m:
  acc = acc - slots[s->a];
  goto* next();
mul_m:
  acc = acc * slots[s->a];
  goto* next();
div_m:
  acc = acc / slots[s->a];  // a slot divisor is finite
  goto* next();
rsub_m:
  acc = slots[s->a] - acc;
  goto* next();
square:
  acc = acc * acc;
  goto* next();
add_mm:
  *++sp = acc;
  acc = slots[s->a] + slots[s->b];
  goto* next();
sub_mm:
  *++sp = acc;
  acc = slots[s->a] - slots[s->b];
  goto* next();
mul_mm:
  *++sp = acc;
  acc = slots[s->a] * slots[s->b];
  goto* next();
div_mm:
  *++sp = acc;
  acc = slots[s->a] / slots[s->b];
  goto* next();
square_m:
  *++sp = acc;
  acc = slots[s->a] * slots[s->a];
  goto* next();
}
#pragma GCC diagnostic pop

// The operand in slot k: an argument straight from its register, a constant from
// memory.
inline double operand(std::uint32_t k, double x, double y, double z, const double* slots) noexcept {
  return k == 0 ? x : k == 1 ? y : k == 2 ? z : slots[k];
}

// A program of one step, on the arguments and constants, runs without the loop and
// without storing the arguments. kA is the slot of the first operand when it is an
// argument (0 to 2), else 3. Only a divisor could make a non-finite argument finite;
// everything else leaves the check to the end. Aligned, so that its speed does not
// depend on where the linker puts it.
template <Op kOp, int kA>
[[gnu::aligned(64)]] void one_step(double x, double y, double z, double& r, int& ok) noexcept {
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
  run<false>(st.steps.data(), 0, st.stack.data(), slots, r, ok);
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
