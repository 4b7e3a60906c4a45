#pragma once
// The PC speaker's music strings in the common music notation, and how long they play.
//
// Grammar (letters in either case, blanks ignored):
//   tune   -> { item }
//   item   -> note | "P" length dots | "N" number dots (1-84, 0 a rest) | "T" number | "O" number
//           | "L" number | "<" | ">" | "M" ("N" | "L" | "S" | "F" | "B")
//   note   -> ("A" .. "G") [ "#" | "+" | "-" ] length dots
//   length -> [ number ]        (1 a whole note ... 64; none: the current "L")
//   dots   -> { "." }           (each adds half of what the one before added)
// T is the tempo in quarter notes a minute (32-10000, default 120; the printer's alarm
// plays at 1000), O the octave (0-6,
// default 4; A of octave 4 is 440 Hz), L the default length (1-64, default 4). MN, ML and
// MS play a note for 7/8, all or 3/4 of its length; the rest of it is silence, so the
// length of the tune does not change. Numbers out of range are clamped; anything the
// grammar does not know is skipped.

#include <string_view>
#include <vector>

namespace platform {

struct Tone {
  double hz = 0;  // 0 for silence
  double ms = 0;  // how long it sounds
};

// The tones and silences the tune plays, in order.
std::vector<Tone> tune_tones(std::string_view tune);
// How long the tune plays, in whole milliseconds (rounded).
int tune_duration_ms(std::string_view tune);

}  // namespace platform
