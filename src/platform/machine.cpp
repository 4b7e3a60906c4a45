/*
 * Keeps the one current machine and passes its key and tune requests to the attached driver.
 */
#include "platform/machine.hpp"

namespace platform {
namespace {

std::unique_ptr<Machine>& current() {
  static std::unique_ptr<Machine> machine = std::make_unique<Machine>(Adapter::ega);
  return machine;
}

}  // namespace

int Machine::read_key() {
  // The loop asks again if the driver returns without having queued a key.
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

void Machine::play(std::string_view tune) {
  if (driver != nullptr) driver->play(*this, tune);
}

Machine& pc() { return *current(); }

Machine& reset_pc(Adapter adapter) {
  auto& m = current();
  Driver* driver = m ? m->driver : nullptr;
  // This destroys the old machine, so references from an earlier pc() dangle; only its driver
  // carries over.
  m = std::make_unique<Machine>(adapter);
  m->driver = driver;
  return *m;
}

}  // namespace platform
