/*
 * Keeps the one machine the program runs on and passes its waits, polls, tunes and notices to the
 * driver, which fills the keyboard queue the reads take from.
 */
#include "platform/machine.hpp"

#include "platform/speaker.hpp"

namespace platform {
namespace {

std::unique_ptr<Machine>& current() {
  static std::unique_ptr<Machine> machine = std::make_unique<Machine>(Adapter::ega);
  return machine;
}

}  // namespace

int Machine::read_key() {
  // Tested again after each wait, so that pop() runs only once a key is queued.
  while (!keyboard.waiting()) {
    if (driver == nullptr) throw InputEnded{};
    driver->wait_for_key(*this);
  }
  return keyboard.pop();
}

bool Machine::key_waiting() {
  if (driver != nullptr) driver->poll(*this);
  return keyboard.waiting();
}

int Machine::play(std::string_view tune) {
  if (driver != nullptr) driver->play(*this, tune);
  return tune_duration_ms(tune);
}

void Machine::wait_for_key_or_time(int ms) {
  if (keyboard.waiting()) return;
  if (driver == nullptr) throw InputEnded{};
  driver->wait_for_key_or_time(*this, ms);
}

void Machine::notice(std::string_view text) {
  last_notice_ = std::string(text);
  if (driver != nullptr) driver->notice(*this, text);
}

Machine& pc() { return *current(); }

Machine& reset_pc(Adapter adapter) {
  auto& m = current();
  // Saved before the assignment below destroys the old machine, so the front end stays attached;
  // references from earlier pc() calls are invalid afterwards.
  Driver* driver = m ? m->driver : nullptr;
  m = std::make_unique<Machine>(adapter);
  m->driver = driver;
  return *m;
}

}  // namespace platform
