#include "runtime/arith.hpp"
#include "runtime/bit_string.hpp"
#include "trees/state.hpp"

namespace trees::detail {
namespace {

std::size_t node_bit(int node) {
  return static_cast<std::size_t>(kNodeBits) * static_cast<std::size_t>(node) + 1;
}

}  // namespace

State the_state;

void setup() {
  State& st = state();
  st.nconst = 0;
  for (int node = 0; node < kFirstNode; ++node)
    runtime::write_bits(st.nodes_s, node_bit(node), kNodeBits, 0);
  st.nextnode = kFirstNode;
  st.rootnode = 0;
}

int putnode(int code, int left, int right) {
  State& st = state();
  // Number 65535 is still handed out; 0 can signal a full store because numbering starts at 4.
  if (st.nextnode > kMaxNode) return 0;
  const int node = st.nextnode++;
  repnode(node, code, left, right);
  return node;
}

void repnode(int node, int code, int left, int right) {
  std::string& s = state().nodes_s;
  const std::size_t bit = node_bit(node);
  runtime::write_bits(s, bit, 8, static_cast<std::uint64_t>(code));
  runtime::write_bits(s, bit + 8, 16, static_cast<std::uint64_t>(left));
  runtime::write_bits(s, bit + 24, 16, static_cast<std::uint64_t>(right));
}

Node getnode(int node) {
  const std::string& s = state().nodes_s;
  const std::size_t bit = node_bit(node);
  return Node{static_cast<int>(runtime::read_bits(s, bit, 8)),
              static_cast<int>(runtime::read_bits(s, bit + 8, 16)),
              static_cast<int>(runtime::read_bits(s, bit + 24, 16))};
}

int addcon(double v) {
  State& st = state();
  const int k = st.nconst + 1;
  if (k > kMaxConst) return 0;
  if (static_cast<std::size_t>(k) >= st.consts.size())
    st.consts.resize(static_cast<std::size_t>(k) + 20);
  st.consts[static_cast<std::size_t>(k)] = v;
  st.nconst = k;
  return k;
}

// Strict: the whole text must be a number within the double range.
bool cnvt(std::string_view t, double& v) {
  double converted = 0;
  if (runtime::try_strict_number(t, converted) != 0) return false;
  v = converted;
  return true;
}

}  // namespace trees::detail
