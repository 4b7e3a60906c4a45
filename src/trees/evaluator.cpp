// value: runs the evaluator's program on an accumulator and a plain numeric stack.

#include "trees/operations.hpp"
#include "trees/rounding.hpp"
#include "trees/state.hpp"
#include "trees/trees.hpp"

namespace trees {

void value(double x, double y, double z, double& r, int& ok) noexcept {
  using namespace detail;
  State& st = the_state;
  const unsigned used = st.used_vars;
  // A non-finite argument fails the term that reads it; no result of an operation can
  // be non-finite without the check after that operation catching it.
  if (!st.compiled || ((used & 1u) && failed(x)) || ((used & 2u) && failed(y)) ||
      ((used & 4u) && failed(z))) {
    ok = 0;
    return;
  }
  double* const slots = st.slots.data();
  slots[0] = x;
  slots[1] = y;
  slots[2] = z;
  double* sp = st.stack.data();
  double acc = 0;
  for (const Step* s = st.steps.data();; ++s) {
    switch (s->op) {
      case Op::end:
        r = round10(acc);
        ok = 1;
        return;
      case Op::load:
        *++sp = acc;
        acc = slots[s->slot];
        continue;
      // Operations that cannot leave the finite numbers skip the check below.
      case Op::neg: acc = 0 - acc; continue;
      case Op::abs: acc = std::fabs(acc); continue;
      case Op::sin: acc = std::sin(acc); continue;
      case Op::cos: acc = std::cos(acc); continue;
      case Op::atn: acc = std::atan(acc); continue;
      case Op::add: acc = *sp-- + acc; break;
      case Op::sub: acc = *sp-- - acc; break;
      case Op::mul: acc = *sp-- * acc; break;
      case Op::div: acc = *sp-- / acc; break;
      case Op::pow: acc = power(*sp--, acc); break;
      case Op::add_m: acc = acc + slots[s->slot]; break;
      case Op::sub_m: acc = acc - slots[s->slot]; break;
      case Op::mul_m: acc = acc * slots[s->slot]; break;
      case Op::div_m: acc = acc / slots[s->slot]; break;
      case Op::pow_m: acc = power(acc, slots[s->slot]); break;
      case Op::square: acc = acc * acc; break;
      case Op::sqr: acc = std::sqrt(acc); break;
      case Op::exp: acc = op_exp(acc); break;
      case Op::tan: acc = op_tan(acc); break;
      case Op::cot: acc = op_cot(acc); break;
      case Op::sec: acc = op_sec(acc); break;
      case Op::csc: acc = op_csc(acc); break;
      case Op::asin: acc = op_asin(acc); break;
      case Op::log: acc = op_log(acc); break;
    }
    if (failed(acc)) {
      ok = 0;
      return;
    }
  }
}

}  // namespace trees
