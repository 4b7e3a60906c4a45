#!/usr/bin/env bash
# The terminal front end end to end: the binary in an 80 x 25 tmux session, keys sent
# with send-keys, the screen read with capture-pane. The title screen, every folder
# opened with Right, ESC, ENDE (Left from INFO, then Enter); the terminal's settings
# (stty -a) the same before and after, also when the program is ended by SIGTERM; a
# window too small asks to be enlarged and the program goes on when it is; keys typed
# meanwhile wait for the screen; Ctrl-C leaves a paragraph and, on the menu, the program.
set -u
bin=${1:?usage: terminal_tmux.sh path/to/rechnika}
if ! command -v tmux >/dev/null 2>&1; then
  echo "SKIP: tmux is not installed"
  exit 0
fi
case $bin in /*) ;; *) bin=$PWD/$bin ;; esac

sock="rechnika-terminal-$$-$RANDOM"
work=$(mktemp -d)
t() { tmux -L "$sock" -f /dev/null "$@"; }
cleanup() {
  t kill-server >/dev/null 2>&1
  rm -rf "$work"
}
trap cleanup EXIT

failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

row() { t capture-pane -p -t "$1" | sed -n "${2}p"; }

# Waits until row $2 of session $1 contains $3 (at most 60 s: a busy machine running the
# sanitized binary may take long; a program that works is seen at once).
wait_row() {
  local i
  for i in $(seq 1 600); do
    if row "$1" "$2" | grep -qF -- "$3"; then return 0; fi
    sleep 0.1
  done
  fail "row $2 never showed '$3'; the screen:"
  t capture-pane -p -t "$1"
  return 1
}

# Waits until file $1 exists and is not empty (at most 60 s).
wait_file() {
  local i
  for i in $(seq 1 600); do
    [ -s "$1" ] && return 0
    sleep 0.1
  done
  return 1
}

# A session whose shell notes the terminal's settings, runs the program (its pid in a
# file) and notes the settings and the exit status afterwards.
start() {
  local name=$1 cols=${2:-80} rows=${3:-25}
  mkdir -p "$work/$name"
  t new-session -d -s "$name" -x "$cols" -y "$rows" \
    "stty -a > '$work/$name/before'; sh -c 'echo \$\$ > \"$work/$name/pid\"; exec \"$bin\"'; echo \$? > '$work/$name/status'; stty -a > '$work/$name/after'; sleep 60"
  t set-option -t "$name" remain-on-exit on >/dev/null
}

# The same, but the program starts only once everything it writes is being recorded
# (tmux pipe-pane) in $work/NAME/bytes.
start_recorded() {
  local name=$1 cols=$2 rows=$3
  mkdir -p "$work/$name"
  t new-session -d -s "$name" -x "$cols" -y "$rows" \
    "stty -a > '$work/$name/before'; while [ ! -e '$work/$name/go' ]; do sleep 0.05; done; sh -c 'echo \$\$ > \"$work/$name/pid\"; exec \"$bin\"'; echo \$? > '$work/$name/status'; stty -a > '$work/$name/after'; sleep 60"
  t set-option -t "$name" remain-on-exit on >/dev/null
  t pipe-pane -t "$name" -o "cat >> '$work/$name/bytes'"
  touch "$work/$name/go"
}

recorded() { grep -qF -- "$2" "$work/$1/bytes"; }

same_settings() {
  local name=$1
  if ! wait_file "$work/$name/after"; then
    fail "$name: the program did not end"
    return
  fi
  # The window's size is no setting of the program's (one session is resized).
  local before after
  before=$(sed 's/rows [0-9]*; columns [0-9]*;//' "$work/$name/before")
  after=$(sed 's/rows [0-9]*; columns [0-9]*;//' "$work/$name/after")
  if [ "$before" != "$after" ]; then
    fail "$name: terminal settings differ after the program:"
    diff <(echo "$before") <(echo "$after")
  fi
}

bar="║ INFO ║ ALGEBRA ║ GEOMETRIE ║ ANALYSIS ║ STOCHASTIK ║ LIN.ALGEBRA ║  ENDE  ║"

# --- the menu ---------------------------------------------------------------------------
start menu
if wait_row menu 9 "$bar"; then
  wait_row menu 11 "Allgemeines"
  # tmux takes an APC string as the pane's title: the probe keeps its graphics query away.
  title=$(t display-message -p -t menu '#{pane_title}')
  case $title in *Gi=*) fail "menu: the probe set the pane title to '$title'" ;; esac
  tty=$(t display-message -p -t menu '#{pane_tty}')
  stty -a -F "$tty" 2>/dev/null | grep -q -- "-icanon" || fail "menu: the terminal is not in raw mode"
  for first in "Primzahlen" "Rechtwinklige Dreiecke" "Polynome" "Statistik" \
               "Lin. Gleichungssyst." "Programm beenden" "Allgemeines"; do
    t send-keys -t menu Right
    wait_row menu 11 "$first"
  done
  t send-keys -t menu Down
  sleep 0.3
  t send-keys -t menu Escape  # ignored by the menu: nothing changes, nothing ends
  sleep 0.3
  wait_row menu 9 "$bar"
  wait_row menu 12 "Bedienung"
  t send-keys -t menu Up Left
  wait_row menu 11 "Programm beenden"
  t send-keys -t menu Enter
  if wait_file "$work/menu/status"; then
    [ "$(cat "$work/menu/status")" = 0 ] || fail "menu: exit status $(cat "$work/menu/status")"
  else
    fail "menu: ENDE did not end the program"
  fi
  same_settings menu
fi

# --- SIGTERM ----------------------------------------------------------------------------
start term
if wait_row term 9 "$bar"; then
  kill -TERM "$(cat "$work/term/pid")"
  if wait_file "$work/term/status"; then
    [ "$(cat "$work/term/status")" = 143 ] || fail "term: exit status $(cat "$work/term/status"), not 143"
  fi
  same_settings term
  # The main screen is back: the shell's own screen shows no menu.
  t capture-pane -p -t term | grep -qF "INFO ║ ALGEBRA" && fail "term: the menu is still shown"
fi

# --- a window too small, then enlarged ------------------------------------------------
start small 70 20
if wait_row small 1 "Bitte das Fenster auf mindestens 80 × 25 Zeichen vergrößern"; then
  t resize-window -t small -x 80 -y 25
  if wait_row small 9 "$bar"; then
    t send-keys -t small Left Enter
    same_settings small
  fi
fi

# --- too small: the terminal asked to grow, keys held, the message broken to the width --
# tmux keeps its own size, so the message stands. ENDE typed meanwhile must not end the
# program unseen: it acts once the window is large enough.
for size in "80 24" "30 10"; do
  set -- $size
  name="held$1x$2"
  start_recorded "$name" "$1" "$2"
  if [ "$1" = 80 ]; then
    wait_row "$name" 1 "Bitte das Fenster auf mindestens 80 × 25 Zeichen vergrößern" &&
      wait_row "$name" 3 "Strg-C beendet das Programm."
  else
    wait_row "$name" 1 "Bitte das Fenster auf" && wait_row "$name" 2 "mindestens 80 × 25 Zeichen" &&
      wait_row "$name" 3 "vergrößern" && wait_row "$name" 5 "Strg-C beendet das Programm."
  fi
  recorded "$name" $'\e[8;25;80t' || fail "$name: the terminal was not asked for 80 x 25"
  t send-keys -t "$name" Left Enter
  sleep 0.5  # time for a wrong ENDE to act; the right program just waits
  [ -e "$work/$name/status" ] && fail "$name: keys acted while the screen could not be seen"
  row "$name" 1 | grep -qF "Bitte das Fenster" || fail "$name: the request to enlarge went away"
  t resize-window -t "$name" -x 80 -y 25
  if wait_file "$work/$name/status"; then
    [ "$(cat "$work/$name/status")" = 0 ] || fail "$name: exit status $(cat "$work/$name/status")"
  else
    fail "$name: the held ENDE did not act once the window was large enough"
  fi
  same_settings "$name"
  # The window now has the size asked for: the end gives the old one back.
  recorded "$name" $'\e['"8;$2;$1t" || fail "$name: the old size was not asked back"
done

# --- Ctrl-C: ESC in a paragraph, ENDE on the menu -----------------------------------------
start ctrlc
if wait_row ctrlc 9 "$bar"; then
  t send-keys -t ctrlc Right Enter
  wait_row ctrlc 4 "Primzahlen von"
  t send-keys -t ctrlc C-c
  wait_row ctrlc 9 "$bar"
  wait_row ctrlc 11 "Primzahlen"
  t send-keys -t ctrlc C-c
  if wait_file "$work/ctrlc/status"; then
    [ "$(cat "$work/ctrlc/status")" = 0 ] || fail "ctrlc: exit status $(cat "$work/ctrlc/status")"
  else
    fail "ctrlc: Ctrl-C on the menu did not end the program"
  fi
  same_settings ctrlc
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "terminal_tmux: all checks passed"
