#pragma once
// The printer on the first parallel port: a byte sink that is a file, or a command the
// bytes are piped to.

#include <cstdint>
#include <cstdio>
#include <string>

namespace platform {

class Printer {
 public:
  Printer() = default;
  Printer(const Printer&) = delete;
  Printer& operator=(const Printer&) = delete;
  ~Printer();

  // "FILE" appends to the file, "|COMMAND" pipes to the command run by /bin/sh. The sink
  // is opened at the first byte. An empty spec means no printer is attached.
  void attach(std::string spec);
  const std::string& spec() const { return spec_; }

  // Ready unless no sink is attached or the sink cannot be opened or written.
  bool ready();
  // Sends one byte unchanged; false when the sink cannot take it.
  bool send(std::uint8_t byte);
  // Flushes what has been sent.
  void flush();
  std::uint64_t bytes_sent() const { return sent_; }

 private:
  bool open();
  void close();
  std::string spec_;
  std::FILE* sink_ = nullptr;
  bool piped_ = false;
  bool failed_ = false;
  std::uint64_t sent_ = 0;
};

}  // namespace platform
