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

}  // namespace frontend::terminal
