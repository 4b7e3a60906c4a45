#pragma once
// Inside tmux the pixels of a graphics page go to the terminal tmux runs in, through
// tmux's passthrough: the image's sequences wrapped in "DCS tmux; ... ST", which tmux
// hands on unchanged when its option allow-passthrough is on (tmux 3.3 and later).
// tmux itself shows no images.

#include <string>
#include <string_view>

namespace frontend::terminal {

// Where the pane sits in the outer terminal, and whether tmux lets sequences through.
struct Passthrough {
  bool on = false;
  int top = 0;   // rows of the outer terminal above the pane (status line at the top included)
  int left = 0;  // columns left of the pane
};

// Appends `sequence` wrapped for tmux's passthrough: DCS "tmux;", the sequence with every
// ESC doubled, ST.
void wrap_for_tmux(std::string_view sequence, std::string& out);

// The answer of `tmux display-message -p` to kTmuxFormat, one line "PASSTHROUGH TOP LEFT
// STATUS POSITION"; anything unreadable means no passthrough.
inline constexpr const char* kTmuxFormat =
    "#{allow-passthrough} #{pane_top} #{pane_left} #{status} #{status-position}";
Passthrough parse_tmux_answer(std::string_view answer);

// Asks the tmux server named by $TMUX about this pane ($TMUX_PANE); no passthrough
// outside tmux or when tmux does not answer within a second.
Passthrough ask_tmux();

}  // namespace frontend::terminal
