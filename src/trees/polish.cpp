// polish: the compiled tree flattened into the postfix program.

#include <cstdint>
#include <vector>

#include "runtime/bit_string.hpp"
#include "trees/state.hpp"

namespace trees::detail {
namespace {

std::size_t item_bit(std::uint32_t j) {
  return kCountBits + static_cast<std::size_t>(kItemBits) * (j - 1) + 1;
}

void put_item(std::uint32_t j, int item) {
  runtime::write_bits(state().postfix_s, item_bit(j), kItemBits, static_cast<std::uint64_t>(item));
}

// polish2 -> the post-order walk from node, by an explicit stack: a term may nest tens
// of thousands of levels deep.
std::uint32_t polish2(int root) {
  struct Pending {
    int node;
    bool operands_done;
  };
  std::vector<Pending> pending{{root, false}};
  std::uint32_t count = 0;
  while (!pending.empty()) {
    const Pending at = pending.back();
    pending.pop_back();
    const Node n = getnode(at.node);
    if (n.code < kConst && !at.operands_done) {
      pending.push_back({at.node, true});
      if (n.code <= kPow) pending.push_back({n.right, false});
      pending.push_back({n.left, false});
      continue;
    }
    put_item(++count, n.code);
    if (n.code == kConst || n.code == kVariable) put_item(++count, n.left);
  }
  return count;
}

}  // namespace

void polish() {
  State& st = state();
  const std::uint32_t count = polish2(st.rootnode);
  runtime::write_bits(st.postfix_s, 1, kCountBits, count);
  // A shorter program than the last leaves stale items behind the count; they are
  // never read.
}

std::uint32_t postfix_count() {
  return static_cast<std::uint32_t>(runtime::read_bits(state().postfix_s, 1, kCountBits));
}

int postfix_item(std::uint32_t j) {
  return static_cast<int>(runtime::read_bits(state().postfix_s, item_bit(j), kItemBits));
}

}  // namespace trees::detail
