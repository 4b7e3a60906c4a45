#!/usr/bin/env bash
# --help and the manual page name every option the command line takes (the parser's
# options read from its source), and --help is German and ends with status 0.
set -u
bin=${1:?usage: help.sh path/to/rechnika}
src=$(cd "$(dirname "$0")/../.." && pwd)
fail=0
help=$("$bin" --help)
status=$?
[ $status -eq 0 ] || { echo "FAIL: --help exits $status"; fail=1; }
[ "$("$bin" -h)" = "$help" ] || { echo "FAIL: -h is not --help"; fail=1; }
grep -q '^Aufruf: rechnika' <<< "$help" || { echo "FAIL: --help does not start with 'Aufruf:'"; fail=1; }
options=$(grep -o 'arg == "-[-a-z]*"' "$src/src/main.cpp" | sed 's/.*"\(.*\)"/\1/' | sort -u)
[ "$(wc -l <<< "$options")" -ge 12 ] || { echo "FAIL: found only these options in main.cpp: $options"; fail=1; }
# The man page's hyphens are written \-.
man=$(sed 's/\\-/-/g' "$src/doc/rechnika.1")
for option in $options; do
  grep -qE -- "(^|[^-a-z])$option([^-a-z]|$)" <<< "$help" || { echo "FAIL: --help does not name $option"; fail=1; }
  [ "$option" = -h ] && continue
  grep -qE -- "^\.[A-Z]+ .*$option([^-a-z]|$)" <<< "$man" || { echo "FAIL: rechnika.1 does not describe $option"; fail=1; }
done
# Every option has a line of its own in the explanations below the synopsis.
for option in $options; do
  [ "$option" = -h ] && continue
  grep -qE -- "^$option([ ,]|$)" <<< "$help" || { echo "FAIL: --help explains $option on no line of its own"; fail=1; }
done
exit $fail
