#include "frontend/terminal/key_decoder.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>

#include "platform/cp437.hpp"
#include "platform/keys.hpp"

namespace frontend::terminal {
namespace {

namespace key = platform::key;

constexpr char kEsc = '\x1B';
constexpr std::string_view kPasteEnd = "\x1B[201~";  // end of bracketed paste

struct FinalKey {
  char final;
  int code;
};

// CSI [params] letter: xterm, VT220 and tmux cursor and function keys; rxvt's shifted
// arrows are the lower-case letters.
// clang-format off
constexpr std::array<FinalKey, 16> kCsiLetters{{
    {'A', key::up},    {'B', key::down},  {'C', key::right}, {'D', key::left},
    {'H', key::home},  {'F', key::end},   {'P', key::f1},    {'Q', key::f2},
    {'R', key::f3},    {'S', key::f4},    {'Z', key::shift_tab},
    {'a', key::up},    {'b', key::down},  {'c', key::right}, {'d', key::left},
    {'E', 0},  // keypad 5 without Num Lock: no key
}};
// clang-format on

// SS3 [modifier] letter: application cursor keys, F1-F4, the keypad in application mode.
// clang-format off
constexpr std::array<FinalKey, 32> kSs3Letters{{
    {'A', key::up},    {'B', key::down},  {'C', key::right}, {'D', key::left},
    {'H', key::home},  {'F', key::end},   {'P', key::f1},    {'Q', key::f2},
    {'R', key::f3},    {'S', key::f4},    {'M', key::enter}, {'X', '='},
    {'j', '*'},        {'k', '+'},        {'l', ','},        {'m', '-'},
    {'n', '.'},        {'o', '/'},        {'p', '0'},        {'q', '1'},
    {'r', '2'},        {'s', '3'},        {'t', '4'},        {'u', '5'},
    {'v', '6'},        {'w', '7'},        {'x', '8'},        {'y', '9'},
    {'a', key::up},    {'b', key::down},  {'c', key::right}, {'d', key::left},  // rxvt Ctrl
}};
// clang-format on

struct NumberKey {
  int number;
  int code;
};

// CSI number ~ (and rxvt's ^ $ @ for Ctrl, Shift, Ctrl+Shift): VT220, Linux console,
// screen/tmux (1 and 4 for Home and End), rxvt (7 and 8, 11-14 for F1-F4).
// clang-format off
constexpr std::array<NumberKey, 18> kTildeKeys{{
    {1, key::home}, {2, key::ins},  {3, key::del},  {4, key::end},  {5, key::pgup},
    {6, key::pgdn}, {7, key::home}, {8, key::end},  {11, key::f1},  {12, key::f2},
    {13, key::f3},  {14, key::f4},  {15, key::f5},  {17, key::f6},  {18, key::f7},
    {19, key::f8},  {20, key::f9},  {21, key::f10},
}};
// clang-format on

// Kitty keyboard protocol: CSI code [; modifiers] u for the keys that are not text.
// clang-format off
constexpr std::array<NumberKey, 32> kKittyKeys{{
    {27, key::esc},      {13, key::enter},    {127, key::backspace}, {8, key::backspace},
    {57399, '0'},        {57400, '1'},        {57401, '2'},          {57402, '3'},
    {57403, '4'},        {57404, '5'},        {57405, '6'},          {57406, '7'},
    {57407, '8'},        {57408, '9'},        {57409, '.'},          {57410, '/'},
    {57411, '*'},        {57412, '-'},        {57413, '+'},          {57414, key::enter},
    {57415, '='},        {57416, ','},        {57417, key::left},    {57418, key::right},
    {57419, key::up},    {57420, key::down},  {57421, key::pgup},    {57422, key::pgdn},
    {57423, key::home},  {57424, key::end},   {57425, key::ins},     {57426, key::del},
}};
// clang-format on

template <typename Table>
std::optional<int> find_final(const Table& table, char final) {
  for (const auto& entry : table) {
    if (entry.final == final) return entry.code;
  }
  return std::nullopt;
}

template <typename Table>
std::optional<int> find_number(const Table& table, int number) {
  for (const auto& entry : table) {
    if (entry.number == number) return entry.code;
  }
  return std::nullopt;
}

// The numbers of a parameter string "1;5" or kitty's "97:65;5"; a field's sub-parameters
// after ':' are dropped, an empty field is -1.
std::vector<int> parse_numbers(std::string_view params) {
  std::vector<int> out;
  int value = -1;
  bool in_sub = false;
  for (char c : params) {
    if (c == ';') {
      out.push_back(value);
      value = -1;
      in_sub = false;
    } else if (c == ':') {
      in_sub = true;
    } else if (c >= '0' && c <= '9' && !in_sub) {
      value = (value < 0 ? 0 : value) * 10 + (c - '0');
      if (value > 10'000'000) value = 10'000'000;
    }
  }
  out.push_back(value);
  return out;
}

// A Unicode code point as a key: its code page 437 code, 0 when the page lacks it.
int code_of(char32_t cp) {
  if (cp < 0x80) return static_cast<int>(cp);
  auto byte = platform::cp437::from_unicode(cp);
  return byte ? *byte : 0;
}

// Kitty's code for a key that also has a text (a letter with Ctrl or Alt).
int kitty_key(int code, int modifiers) {
  int bits = modifiers > 0 ? modifiers - 1 : 0;
  bool shift = (bits & 1) != 0;
  bool ctrl = (bits & 4) != 0;
  if (code == key::tab) return shift ? key::shift_tab : key::tab;
  if (auto k = find_number(kKittyKeys, code)) return *k;
  if (ctrl && code >= 'a' && code <= 'z') return code - 'a' + 1;
  if (ctrl && code >= 'A' && code <= 'Z') return code - 'A' + 1;
  if (code < 0 || code > 0x10FFFF) return 0;
  if (shift && code >= 'a' && code <= 'z') return code - 32;
  return code_of(static_cast<char32_t>(code));
}

}  // namespace

void KeyDecoder::push(int code) {
  if (code > 0) keys_.push_back(code);
}

void KeyDecoder::feed(std::string_view bytes) {
  buffer_.append(bytes);
  run(false);
}

void KeyDecoder::timeout() { run(true); }

void KeyDecoder::run(bool final_pass) {
  std::size_t at = 0;
  while (at < buffer_.size()) {
    std::size_t used = in_paste_ ? decode_paste(at) : decode_one(at, final_pass);
    if (used == 0) break;
    at += used;
  }
  buffer_.erase(0, at);
}

std::size_t KeyDecoder::decode_one(std::size_t at, bool final_pass) {
  if (buffer_[at] == kEsc) return decode_escape(at, final_pass);
  return decode_text(at, final_pass);
}

std::size_t KeyDecoder::decode_text(std::size_t at, bool final_pass) {
  auto byte = static_cast<unsigned char>(buffer_[at]);
  if (byte == 0x7F) {  // DEL: what most terminals send for Backspace
    push(key::backspace);
    return 1;
  }
  if (byte < 0x80) {  // ASCII and the control keys (Ctrl A-Z are 1-26, NUL is no key)
    push(byte);
    return 1;
  }
  auto step = platform::cp437::decode_utf8(std::string_view(buffer_).substr(at));
  if (step.length == 0) return final_pass ? 1 : 0;         // the rest of the letter never came
  if (step.cp == U'\uFFFD' && step.length == 1) return 1;  // not UTF-8: no key
  push(code_of(step.cp));
  return step.length;
}

std::size_t KeyDecoder::decode_escape(std::size_t at, bool final_pass) {
  if (at + 1 >= buffer_.size()) {
    if (!final_pass) return 0;
    push(key::esc);  // the lone ESC
    return 1;
  }
  switch (buffer_[at + 1]) {
    case '[': return decode_csi(at, final_pass);
    case 'O': return decode_ss3(at, final_pass);
    case 'P':  // DCS
    case '_':  // APC
    case ']':  // OSC
    case '^':  // PM
    case 'X':  // SOS
      return decode_string(at, final_pass);
    case '\t':  // the Linux console's Shift-Tab
      push(key::shift_tab);
      return 2;
    default:  // ESC then another key (or Alt with it): the Esc key first
      push(key::esc);
      return 1;
  }
}

std::size_t KeyDecoder::decode_csi(std::size_t at, bool final_pass) {
  auto incomplete = [&]() -> std::size_t {
    if (!final_pass) return 0;
    push(key::esc);
    return 1;
  };
  std::size_t i = at + 2;
  if (i < buffer_.size() && buffer_[i] == '[') {  // Linux console F1-F5: CSI [ A .. E
    if (i + 1 >= buffer_.size()) return incomplete();
    char f = buffer_[i + 1];
    if (f >= 'A' && f <= 'E') push(key::f1 + (f - 'A'));
    return 4;
  }
  std::size_t params_begin = i;
  while (i < buffer_.size() && buffer_[i] >= 0x30 && buffer_[i] <= 0x3F) ++i;
  std::size_t params_end = i;
  bool private_params = params_end > params_begin && buffer_[params_begin] >= 0x3C;
  // rxvt ends its Shift variants with '$', which elsewhere is an intermediate byte; the
  // terminal's own answers that use it have private parameters.
  bool rxvt_shift = !private_params && i < buffer_.size() && buffer_[i] == '$';
  while (!rxvt_shift && i < buffer_.size() && buffer_[i] >= 0x20 && buffer_[i] <= 0x2F) ++i;
  if (i >= buffer_.size()) return incomplete();
  char final = buffer_[i];
  if ((final < 0x40 || final > 0x7E) && !rxvt_shift) return i - at;  // broken off: dropped
  std::size_t length = i - at + 1;
  std::string_view params(buffer_.data() + params_begin, params_end - params_begin);
  std::string_view whole(buffer_.data() + at, length);
  bool intermediates = i != params_end;

  if (private_params) {
    replies_.emplace_back(whole);  // DA1, DECRPM, kitty flags, XTSMGRAPHICS, ...
    return length;
  }
  std::vector<int> numbers = parse_numbers(params);
  int first = numbers[0];
  int modifiers = numbers.size() > 1 ? numbers[1] : 1;

  if (final == '~' || final == '^' || final == '$' || final == '@') {
    if (first == 200) {
      in_paste_ = true;
      paste_cr_ = false;
    } else if (auto k = find_number(kTildeKeys, first)) {
      push(*k);
    }
    return length;
  }
  if (intermediates) {
    replies_.emplace_back(whole);
    return length;
  }
  if (final == 'u') {
    push(kitty_key(first, modifiers));
    return length;
  }
  if (final == 'R' && !(first <= 1 && numbers.size() <= 2)) {
    replies_.emplace_back(whole);  // a cursor position report, not F3
    return length;
  }
  if (final == 't' || final == 'n') {
    replies_.emplace_back(whole);
    return length;
  }
  if (auto k = find_final(kCsiLetters, final)) push(*k);
  return length;
}

std::size_t KeyDecoder::decode_ss3(std::size_t at, bool final_pass) {
  std::size_t i = at + 2;
  while (i < buffer_.size() && buffer_[i] >= '0' && buffer_[i] <= '9') ++i;
  if (i >= buffer_.size()) {
    if (!final_pass) return 0;
    push(key::esc);
    return 1;
  }
  char final = buffer_[i];
  if (auto k = find_final(kSs3Letters, final)) push(*k);
  return i - at + 1;
}

std::size_t KeyDecoder::decode_string(std::size_t at, bool final_pass) {
  for (std::size_t i = at + 2; i < buffer_.size(); ++i) {
    std::size_t end = 0;
    if (buffer_[i] == '\a') {
      end = i + 1;  // OSC may end with BEL
    } else if (buffer_[i] == kEsc && i + 1 < buffer_.size() && buffer_[i + 1] == '\\') {
      end = i + 2;  // ST
    }
    if (end != 0) {
      replies_.emplace_back(buffer_.substr(at, end - at));
      return end - at;
    }
  }
  if (!final_pass) return 0;
  push(key::esc);  // never terminated: it was the Esc key and typed characters
  return 1;
}

std::size_t KeyDecoder::decode_paste(std::size_t at) {
  std::string_view rest = std::string_view(buffer_).substr(at);
  if (rest[0] == kEsc) {
    if (rest.starts_with(kPasteEnd)) {
      in_paste_ = false;
      return kPasteEnd.size();
    }
    if (kPasteEnd.starts_with(rest)) return 0;  // the end marker may be on its way
    return 1;                                   // an ESC in pasted text is not typed
  }
  char c = rest[0];
  if (c == '\r' || c == '\n') {  // a line end is Enter; CR LF is one
    if (!(c == '\n' && paste_cr_)) push(key::enter);
    paste_cr_ = c == '\r';
    return 1;
  }
  paste_cr_ = false;
  return decode_text(at, false);
}

bool KeyReader::pump(int timeout_ms) {
  std::array<char, 4096> buffer{};
  for (;;) {
    int wait = timeout_ms;
    bool escape_bound = false;
    if (decoder_.pending()) {
      auto waited =
          std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - pending_since_)
              .count();
      int left = escape_ms_ - static_cast<int>(std::min<long long>(waited, escape_ms_));
      if (left <= 0) {
        decoder_.timeout();
        return true;
      }
      escape_bound = timeout_ms < 0 || left <= timeout_ms;
      if (escape_bound) wait = left;
    }
    long n = source_.read(buffer.data(), buffer.size(), wait);
    if (n == ByteSource::kEnded) {
      decoder_.timeout();
      return false;
    }
    if (n == ByteSource::kInterrupted) return true;
    if (n == ByteSource::kTimeout) {
      if (decoder_.pending() && escape_bound) decoder_.timeout();
      return true;
    }
    decoder_.feed(std::string_view(buffer.data(), static_cast<std::size_t>(n)));
    if (!decoder_.pending()) return true;
    pending_since_ = Clock::now();
    if (timeout_ms == 0) return true;  // polling: the rest is looked at next time
  }
}

}  // namespace frontend::terminal
