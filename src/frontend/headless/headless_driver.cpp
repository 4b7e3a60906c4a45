/*
 * Feeds the script's key groups to the keyboard, one per wait, and throws InputEnded when none is
 * left.
 */
#include "frontend/headless/headless_driver.hpp"

namespace frontend::headless {

void HeadlessDriver::wait_for_key(platform::Machine& pc) {
  if (used_up()) throw platform::InputEnded{0};
  for (int code : groups_[next_++]) pc.keyboard.push(code);
}

void HeadlessDriver::play(platform::Machine&, std::string_view) {
  if (used_up()) throw platform::InputEnded{0};
}

}  // namespace frontend::headless
