/*
 * Feeds script keys to the program and ends the run by throwing InputEnded, either when the script
 * is used up or after a signal. The handler only stores the signal's number; wait_for_key, poll
 * and play test it first, so the throw happens in ordinary code.
 */
#include "frontend/headless/headless_driver.hpp"

#include <csignal>

namespace frontend::headless {
namespace {

volatile std::sig_atomic_t g_signal = 0;

void on_ending_signal(int sig) { g_signal = sig; }

void end_on_signal() {
  // SIGINT is 2 and gives exit status 130.
  if (g_signal != 0) throw platform::InputEnded{128 + g_signal};
}

}  // namespace

void HeadlessDriver::wait_for_key(platform::Machine& pc) {
  end_on_signal();
  if (used_up()) throw platform::InputEnded{0};
  // The whole group is queued at once, so keys joined by <Ahead> are there for later polls.
  for (int code : groups_[next_++]) pc.keyboard.push(code);
}

void HeadlessDriver::poll(platform::Machine&) { end_on_signal(); }

void HeadlessDriver::play(platform::Machine&, std::string_view) {
  end_on_signal();
  if (used_up()) throw platform::InputEnded{0};
}

std::size_t HeadlessDriver::keys_left(const platform::Machine& pc) const {
  return groups_.keys_from(next_) + static_cast<std::size_t>(pc.keyboard.queued());
}

void catch_ending_signals() {
  struct sigaction act {};
  act.sa_handler = on_ending_signal;
  sigemptyset(&act.sa_mask);
  for (int sig : {SIGINT, SIGTERM}) sigaction(sig, &act, nullptr);
}

int ending_signal() { return g_signal; }

}  // namespace frontend::headless
