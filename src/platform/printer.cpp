#include "platform/printer.hpp"

#include <cstdio>

namespace platform {

Printer::~Printer() { close(); }

void Printer::attach(std::string spec) {
  close();
  spec_ = std::move(spec);
  failed_ = false;
}

bool Printer::open() {
  if (sink_ != nullptr) return true;
  if (spec_.empty() || failed_) return false;
  if (spec_.front() == '|') {
    // Running the command is the job of this option: the user names it on the command
    // line to pipe the printer's bytes into it.
    sink_ = ::popen(spec_.c_str() + 1, "w");
    piped_ = true;
  } else {
    sink_ = std::fopen(spec_.c_str(), "ab");
    piped_ = false;
  }
  if (sink_ == nullptr) failed_ = true;
  return sink_ != nullptr;
}

void Printer::close() {
  if (sink_ == nullptr) return;
  if (piped_)
    ::pclose(sink_);
  else
    std::fclose(sink_);
  sink_ = nullptr;
}

bool Printer::ready() { return open(); }

bool Printer::send(std::uint8_t byte) {
  if (!open()) return false;
  if (std::fputc(byte, sink_) == EOF) {
    failed_ = true;
    close();
    return false;
  }
  ++sent_;
  return true;
}

void Printer::flush() {
  if (sink_ != nullptr && std::fflush(sink_) != 0) {
    failed_ = true;
    close();
  }
}

}  // namespace platform
