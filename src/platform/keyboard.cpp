#include "platform/keyboard.hpp"

namespace platform {
namespace {

// Caps Lock swaps the case of the letters, as the PC's keyboard does (Shift then gives
// lower case): a-z and the code page 437 pairs ä/Ä, ö/Ö, ü/Ü.
int swap_case(int code) {
  if (code >= 'a' && code <= 'z') return code - 32;
  if (code >= 'A' && code <= 'Z') return code + 32;
  switch (code) {
    case 0x84: return 0x8E;  // ä -> Ä
    case 0x8E: return 0x84;
    case 0x94: return 0x99;  // ö -> Ö
    case 0x99: return 0x94;
    case 0x81: return 0x9A;  // ü -> Ü
    case 0x9A: return 0x81;
    default: return code;
  }
}

}  // namespace

void Keyboard::push(int code) {
  if (code <= 0 || queue_.size() >= kQueueSize) return;
  queue_.push_back(caps_lock() ? swap_case(code) : code);
}

int Keyboard::pop() {
  int code = queue_.front();
  queue_.pop_front();
  return code;
}

}  // namespace platform
