#pragma once
// The number of the error an operation raises, or 0 when it raises none.

#include "runtime/error.hpp"

namespace testing_support {

template <typename Op>
int error_of(Op&& op) {
  try {
    op();
  } catch (const runtime::Error& e) {
    return e.number();
  }
  return 0;
}

}  // namespace testing_support
