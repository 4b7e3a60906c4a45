/*
 * Parses a music string into a flat list of tones and silences. TuneReader moves a cursor over the
 * text, and tune_tones takes one command letter at a time, reading its sign, number and dots in
 * that order. Tempo, octave, default length and articulation persist between commands and affect
 * only what follows them. tune_duration_ms sums the same list, so the reported length always
 * agrees with the tones.
 */
#include "platform/speaker.hpp"

#include <algorithm>
#include <cctype>
#include <cmath>

namespace platform {
namespace {

// Every public method skips blanks before it looks, but the digits of one number must be adjacent:
// "L1 6" sets length 1, and the 6 is then skipped as an unknown item.
class TuneReader {
 public:
  explicit TuneReader(std::string_view text) : text_(text) {}

  bool done() {
    skip_blanks();
    return at_ >= text_.size();
  }
  char next() {
    skip_blanks();
    return at_ < text_.size()
               ? static_cast<char>(std::toupper(static_cast<unsigned char>(text_[at_++])))
               : '\0';
  }
  bool take(char c) {
    skip_blanks();
    // Only the text is upper-cased, so c must be passed as a capital or a sign.
    if (at_ < text_.size() && std::toupper(static_cast<unsigned char>(text_[at_])) == c) {
      ++at_;
      return true;
    }
    return false;
  }
  // A decimal number, or -1 when none stands here.
  int number() {
    skip_blanks();
    if (at_ >= text_.size() || !std::isdigit(static_cast<unsigned char>(text_[at_]))) return -1;
    int v = 0;
    while (at_ < text_.size() && std::isdigit(static_cast<unsigned char>(text_[at_]))) {
      // Capping at each digit keeps v * 10 + 9 far below the int limit, however many digits
      // follow.
      v = std::min(v * 10 + (text_[at_] - '0'), 100000);
      ++at_;
    }
    return v;
  }
  // The factor of the dots after a length: 1, 1.5, 1.75, ...
  double dots() {
    double factor = 1, add = 0.5;
    while (take('.')) {
      factor += add;
      add /= 2;
    }
    return factor;
  }

 private:
  void skip_blanks() {
    while (at_ < text_.size() && std::isspace(static_cast<unsigned char>(text_[at_]))) ++at_;
  }
  std::string_view text_;
  std::size_t at_ = 0;
};

// Semitones of the letters A..G above C.
constexpr int kSemitone[7] = {9, 11, 0, 2, 4, 5, 7};

double note_hz(int octave, int semitone) {
  // A of octave 4 is 440 Hz; semitone 0 is C of the octave.
  const int from_a4 = (octave - 4) * 12 + semitone - 9;
  return 440.0 * std::pow(2.0, from_a4 / 12.0);
}

}  // namespace

std::vector<Tone> tune_tones(std::string_view tune) {
  std::vector<Tone> tones;
  TuneReader in(tune);
  int tempo = 120, octave = 4, length = 4;
  double sounding = 7.0 / 8.0;  // MN
  auto whole_ms = [&] { return 4 * 60000.0 / tempo; };
  // Both a missing number (-1) and 0 select the current default length.
  auto length_or_default = [&](int n) { return n < 1 ? length : std::min(n, 64); };
  // Splits a note into sound and trailing silence: a quarter at tempo 120 lasts 500 ms, as 437.5
  // of tone and 62.5 of silence under MN. Rests pass hz 0 and stay in one piece.
  auto add = [&](double hz, double ms) {
    if (hz > 0) {
      tones.push_back({hz, ms * sounding});
      if (sounding < 1) tones.push_back({0, ms * (1 - sounding)});
    } else {
      tones.push_back({0, ms});
    }
  };
  while (!in.done()) {
    const char c = in.next();
    if (c >= 'A' && c <= 'G') {
      int semitone = kSemitone[c - 'A'];
      if (in.take('#') || in.take('+'))
        ++semitone;
      else if (in.take('-'))
        --semitone;
      const int n = length_or_default(in.number());
      // The length was read in its own statement because the dots stand after it in the text:
      // "C8." is 2000 / 8 * 1.5 = 375 ms.
      const double ms = whole_ms() / n * in.dots();
      add(note_hz(octave, semitone), ms);
    } else if (c == 'P') {
      const int n = length_or_default(in.number());
      add(0, whole_ms() / n * in.dots());
    } else if (c == 'N') {
      // A missing number clamps to 0 and so becomes a rest. Note 1 is C of octave 0; 58 gives
      // octave 4, semitone 9, which is 440 Hz.
      const int n = std::clamp(in.number(), 0, 84);
      const double ms = whole_ms() / length * in.dots();
      add(n == 0 ? 0 : note_hz((n - 1) / 12, (n - 1) % 12), ms);
    } else if (c == 'T') {
      const int n = in.number();
      if (n >= 0) tempo = std::clamp(n, 32, 10000);
    } else if (c == 'O') {
      const int n = in.number();
      if (n >= 0) octave = std::clamp(n, 0, 6);
    } else if (c == 'L') {
      const int n = in.number();
      if (n >= 0) length = std::clamp(n, 1, 64);
    } else if (c == '<') {
      octave = std::max(octave - 1, 0);
    } else if (c == '>') {
      octave = std::min(octave + 1, 6);
    } else if (c == 'M') {
      // The letter after M is consumed whatever it is, so MF and MB pass without effect.
      const char m = in.next();
      if (m == 'N') sounding = 7.0 / 8.0;
      if (m == 'L') sounding = 1;
      if (m == 'S') sounding = 3.0 / 4.0;
    }
  }
  return tones;
}

int tune_duration_ms(std::string_view tune) {
  double ms = 0;
  for (const Tone& t : tune_tones(tune)) ms += t.ms;
  // Rounded once, on the sum, so fractions of single tones do not add up to an error.
  return static_cast<int>(std::lround(ms));
}

}  // namespace platform
