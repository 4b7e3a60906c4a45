#pragma once
// Turns the bytes a terminal sends into the PC's key codes: character keys as their code
// page 437 code, the extended keys as 256 + scan code. Understands the sequences of
// xterm, VT220, rxvt, the Linux console, tmux and the kitty keyboard protocol, bracketed
// paste (the pasted text is typed as keys) and a lone ESC. Answers of the terminal to
// our queries are not keys: they are kept apart for whoever asked.

#include <chrono>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "frontend/terminal/byte_source.hpp"

namespace frontend::terminal {

class KeyDecoder {
 public:
  // Appends bytes and decodes every complete key among them.
  void feed(std::string_view bytes);
  // The bytes seen so far end in the beginning of a sequence (a lone ESC, half a UTF-8
  // letter): more may follow.
  bool pending() const { return !buffer_.empty() && !in_paste_; }
  // No more bytes came in time: what is pending is taken as typed (ESC alone is the Esc
  // key, ESC O is Esc and "O").
  void timeout();

  std::deque<int>& keys() { return keys_; }
  // Terminal answers (CSI ? ... c, CSI ... t, DCS/APC/OSC strings, ...), whole.
  std::vector<std::string>& replies() { return replies_; }

 private:
  // Decodes one unit at the start of buffer_ from `at`; returns the bytes used, or 0 when
  // the unit is incomplete. `final_pass` takes incomplete units as typed.
  std::size_t decode_one(std::size_t at, bool final_pass);
  std::size_t decode_escape(std::size_t at, bool final_pass);
  std::size_t decode_csi(std::size_t at, bool final_pass);
  std::size_t decode_ss3(std::size_t at, bool final_pass);
  std::size_t decode_string(std::size_t at, bool final_pass);
  std::size_t decode_paste(std::size_t at);
  std::size_t decode_text(std::size_t at, bool final_pass);
  void run(bool final_pass);
  void push(int code);

  std::string buffer_;
  std::deque<int> keys_;
  std::vector<std::string> replies_;
  bool in_paste_ = false;
  bool paste_cr_ = false;  // the pasted text just had a CR (a CR LF gives one Enter)
};

// Reads keys from a byte source through a decoder, with the wait for a lone ESC.
class KeyReader {
 public:
  // `escape_ms`: how long an ESC waits for the rest of a sequence.
  KeyReader(ByteSource& source, int escape_ms) : source_(source), escape_ms_(escape_ms) {}

  void set_escape_ms(int ms) { escape_ms_ = ms; }
  // Waits at most `timeout_ms` (negative: without limit) for input and decodes it; an
  // incomplete sequence waits up to the ESC time for its rest. Returns false when the
  // input has ended. Keys, if any, are in decoder().keys().
  bool pump(int timeout_ms);
  KeyDecoder& decoder() { return decoder_; }

 private:
  using Clock = std::chrono::steady_clock;
  ByteSource& source_;
  int escape_ms_;
  KeyDecoder decoder_;
  Clock::time_point pending_since_{};
};

}  // namespace frontend::terminal
