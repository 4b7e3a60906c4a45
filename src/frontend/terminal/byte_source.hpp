#pragma once
// Where the terminal's bytes come from. The key reader only sees this interface, so a
// test can hand it byte strings, split as a terminal may split them across reads.

#include <cstddef>

namespace frontend::terminal {

class ByteSource {
 public:
  static constexpr long kTimeout = 0;       // nothing arrived within the wait
  static constexpr long kEnded = -1;        // no more input will come (hang-up, end of file)
  static constexpr long kInterrupted = -2;  // a signal cut the wait short

  virtual ~ByteSource() = default;
  // Waits at most `timeout_ms` (negative: without limit) for input and reads what is
  // there, at most `size` bytes. Returns the number of bytes read or one of the codes.
  virtual long read(char* buffer, std::size_t size, int timeout_ms) = 0;
};

}  // namespace frontend::terminal
