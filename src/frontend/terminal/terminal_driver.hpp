#pragma once
// The terminal front end: the virtual PC shown in the terminal the program was started
// in (raw mode, alternate screen, only changed cells sent). The terminal is restored on
// every way out.

#include <memory>
#include <string>

#include "platform/machine.hpp"

namespace frontend::terminal {

// Takes over the terminal. Returns nullptr and sets `error` (one line, German or
// English, suggesting --headless) when standard input or output is not a terminal.
std::unique_ptr<platform::Driver> open(std::string& error);

// The same on a given terminal: `in_fd` and `out_fd` must both be that terminal's.
std::unique_ptr<platform::Driver> open_on(int in_fd, int out_fd, std::string& error);

}  // namespace frontend::terminal
