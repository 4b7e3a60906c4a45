#pragma once
// The keyboard of the virtual PC: a type-ahead queue of key codes and the lock flags of
// the BIOS keyboard flag byte.

#include <cstdint>
#include <deque>

namespace platform {

class Keyboard {
 public:
  static constexpr std::size_t kQueueSize = 16;  // further keys are dropped, as on a PC
  static constexpr std::uint8_t kNumLockBit = 32;
  static constexpr std::uint8_t kCapsLockBit = 64;

  // Puts a key into the queue. While Caps Lock is on, the case of a-z and of the code
  // page 437 letters ä ö ü (and Ä Ö Ü) is swapped on arrival.
  void push(int code);
  bool waiting() const { return !queue_.empty(); }
  // Pre: waiting().
  int pop();
  void flush() { queue_.clear(); }
  std::size_t queued() const { return queue_.size(); }

  // The flag byte at 0040h:0017h.
  std::uint8_t flags() const { return flags_; }
  void set_flags(std::uint8_t f) { flags_ = f; }
  bool caps_lock() const { return (flags_ & kCapsLockBit) != 0; }
  bool num_lock() const { return (flags_ & kNumLockBit) != 0; }

 private:
  std::deque<int> queue_;
  std::uint8_t flags_ = 0;
};

}  // namespace platform
