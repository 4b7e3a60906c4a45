#pragma once
// The terminal device: raw mode, the sequences that enter and leave our screen, and
// their undoing on every way out (normal end, exit, std::terminate, the terminating
// and crash signals, job control). One terminal at a time.

#include <string>
#include <string_view>

#include "frontend/terminal/byte_source.hpp"

namespace frontend::terminal::tty {

// Pre: in_fd is a terminal. Saves its modes, switches to raw mode (no echo, no signals
// from keys: Ctrl-C is a key), installs the handlers and writes `enter`. `leave` is what
// undoes `enter` (written before the saved modes are put back); both may be changed
// later with set_sequences. Returns false and sets `error` when the terminal refuses.
bool enter(int in_fd, int out_fd, std::string_view enter, std::string_view leave,
           std::string& error);
// Replaces the sequences (prepared here so that a signal handler only has to write them).
void set_sequences(std::string_view enter, std::string_view leave);
// Writes the leave sequence, waits briefly for answers still under way and discards
// them, restores the modes and the signal handlers. Does nothing when not entered.
void leave();
bool active();

// Writes all of `bytes`; false when the terminal is gone.
bool write_all(std::string_view bytes);

struct Size {
  int rows = 0;
  int cols = 0;
  int x_pixels = 0;  // 0 when the terminal does not tell
  int y_pixels = 0;
};
Size size();

// Job control and window changes since the last call.
bool take_resized();
bool take_resumed();

// The terminal's input; a window change or resume cuts a wait short (kInterrupted).
class Input : public ByteSource {
 public:
  long read(char* buffer, std::size_t size, int timeout_ms) override;
};

}  // namespace frontend::terminal::tty
