/*
 * Sets up the module state and runs the compile pipeline: parse to a tree, flatten to postfix,
 * build the steps. Each stage reads what the one before left in the shared state.
 */
#include "trees/trees.hpp"

#include "trees/state.hpp"

namespace trees {

void initialize() {
  using namespace detail;
  State& st = state();
  st = State{};
  st.nodes_s.assign(500 * 5, ' ');
  st.postfix_s.assign(50 * 5, ' ');
  st.consts.assign(301, 0.0);
  st.opprio.reserve(50);
  st.opkind.reserve(50);
  st.args.reserve(300);
}

void formula(std::string_view f, int& nv, int& ok) {
  using namespace detail;
  State& st = state();
  drop_program();
  setup();
  form(f, ok);
  // nv is written only past this point.
  if (ok != 1) return;
  polish();
  build_program();
  nv = st.nvars;
}

}  // namespace trees
