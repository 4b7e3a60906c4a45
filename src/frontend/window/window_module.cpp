// The window front end's entry point when it is loaded at run time: the program loads
// it only for --window, so that every other run starts without SDL and the display and
// sound libraries SDL brings with it.

#include <memory>
#include <string>

#include "frontend/window/window_driver.hpp"

// Returns a driver the caller owns (delete it), or nullptr with *error set.
extern "C" __attribute__((visibility("default"))) platform::Driver* rechnika_window_open(
    int adapter, std::string* error) {
  return frontend::window::open(static_cast<platform::Adapter>(adapter), *error).release();
}
