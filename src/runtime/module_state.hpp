#pragma once
// The state of a module: one object of its State for the whole run, made on first use.
// A module's initialize() makes it fresh (module_state<State>() = State{}); other modules
// reach it only through the module's routines.

namespace runtime {

template <typename State>
State& module_state() {
  static State s;
  return s;
}

}  // namespace runtime
