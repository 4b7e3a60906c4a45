#pragma once
// The window front end: the virtual PC shown in an SDL2 window at the 4:3 proportions of
// its monitors.

#include <memory>
#include <string>

#include "platform/machine.hpp"

namespace frontend::window {

// Opens the window. Returns nullptr and sets `error` (one line) when there is no display.
std::unique_ptr<platform::Driver> open(platform::Adapter adapter, std::string& error);

}  // namespace frontend::window
