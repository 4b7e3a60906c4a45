#include "stochastik/stochastik.hpp"

#include "iolib/iolib.hpp"
#include "platform/machine.hpp"
#include "stochastik/state.hpp"

namespace stochastik {

namespace detail {

void poll_keyboard() {
  if (platform::pc().key_waiting()) iolib::getkey();
}

}  // namespace detail

void initialize() { detail::state() = detail::State{}; }

}  // namespace stochastik
