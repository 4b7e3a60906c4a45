#pragma once
// The headless front end: keys from a script, the screen written as dumps at the end.

#include <cstddef>

#include "frontend/headless/key_script.hpp"
#include "platform/machine.hpp"

namespace frontend::headless {

class HeadlessDriver final : public platform::Driver {
 public:
  explicit HeadlessDriver(KeyGroups groups) : groups_(std::move(groups)) {}

  // Hands over the next group of script keys; when the script is used up, ends the run.
  void wait_for_key(platform::Machine& pc) override;
  // A poll sees only keys already handed over (those written after <Ahead>).
  void poll(platform::Machine& pc) override;
  // The alarm is silent and takes no time; once the script is used up it ends the run
  // like a key request, so a printer that never gets ready cannot loop for ever.
  void play(platform::Machine& pc, std::string_view tune) override;

  bool used_up() const { return next_ >= groups_.size(); }
  // The script's keys the program never read: those not handed over yet and those
  // still in the PC's key queue.
  std::size_t keys_left(const platform::Machine& pc) const;

 private:
  KeyGroups groups_;
  std::size_t next_ = 0;
};

// SIGINT and SIGTERM end a headless run at the program's next wait, poll or tune (a
// computation polls for ESC often) with platform::InputEnded, whose exit_status is 128
// plus the signal's number, so that the dumps of that moment are written. Installed once.
void catch_ending_signals();
// The signal that ended the run, 0 for none.
int ending_signal();

}  // namespace frontend::headless
