#pragma once
// The virtual PC: video, keyboard, printer and speaker, and the front end that drives it.
// The program runs on the main thread and reads keys synchronously; when it waits for a
// key, or polls the keyboard during a long computation, the front end (a Driver) gets
// the chance to show the PC's state and to collect input.

#include <memory>
#include <string>
#include <string_view>

#include "platform/adapter.hpp"
#include "platform/interrupts.hpp"
#include "platform/keyboard.hpp"
#include "platform/printer.hpp"
#include "platform/video.hpp"

namespace platform {

class Machine;

// Thrown by a driver when no more input will come (a key script used up, a window
// closed, the terminal hung up). Deliberately not a std::exception, so that nothing in
// the program mistakes it for an error of its own; the main program ends the run.
struct InputEnded {
  int exit_status = 0;
};

class Driver {
 public:
  virtual ~Driver() = default;
  // The program blocks for a key and the queue is empty: show the machine's state and
  // put at least one key into its keyboard, or throw InputEnded.
  virtual void wait_for_key(Machine& pc) = 0;
  // A computation polls the keyboard: a chance to show progress (at most about 30 times
  // a second) and to collect keys typed meanwhile.
  virtual void poll(Machine& pc) = 0;
  // The speaker starts a tune in the common music notation (platform/speaker.hpp) and
  // returns at once, also where it cannot sound; the machine then waits for the tune's
  // length through wait_for_key_or_time.
  virtual void play(Machine& pc, std::string_view tune) = 0;
  // The program waits for a key for at most `ms` milliseconds (the printer's alarm
  // between two status tests): show the machine's state and return when a key is in the
  // keyboard or the time has passed, without spinning. The default lets no time pass and
  // waits for a key, as a key script does.
  virtual void wait_for_key_or_time(Machine& pc, int ms) {
    (void)ms;
    wait_for_key(pc);
  }
  // A short notice for the user beside the PC's screen, never on it (where a hardcopy
  // went), shown for a few seconds.
  virtual void notice(Machine& pc, std::string_view text) {
    (void)pc;
    (void)text;
  }
};

class Machine {
 public:
  explicit Machine(Adapter adapter) : video(adapter) {}

  Video video;
  Keyboard keyboard;
  Printer printer;
  VectorTable vectors;
  Driver* driver = nullptr;  // not owned; must outlive its use by the machine

  // Blocks until a key is there and returns its code.
  int read_key();
  // Whether a key is waiting, without blocking; lets the driver poll first.
  bool key_waiting();
  // Plays the tune through the driver (silently without one) and returns how long it
  // plays, in milliseconds.
  int play(std::string_view tune);
  // Waits until a key is waiting or `ms` milliseconds have passed; without a driver, as
  // read_key does, a missing key ends the input.
  void wait_for_key_or_time(int ms);
  // Passes a notice to the driver; the last one is kept.
  void notice(std::string_view text);
  const std::string& last_notice() const { return last_notice_; }

 private:
  std::string last_notice_;
};

// The machine the program runs on. reset_pc() replaces it by a new one in its power-on
// state (the start of the program, and of every test).
Machine& pc();
Machine& reset_pc(Adapter adapter);

}  // namespace platform
