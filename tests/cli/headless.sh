#!/usr/bin/env bash
# The headless command line as scripts use it: dumps, exit statuses, bad input.
set -u
bin=${1:?usage: headless.sh path/to/rechnika}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
check() {  # check DESCRIPTION CONDITION...
  local what=$1; shift
  if ! "$@"; then echo "FAIL: $what"; fail=1; fi
}

# The title screen, straight from a clean start.
"$bin" --headless --screen "$tmp/screen" --attrs "$tmp/attrs" --png "$tmp/title.png"
check "title run exits 0" test $? -eq 0
check "25 screen lines" test "$(wc -l < "$tmp/screen")" -eq 25
export LC_ALL=C.UTF-8
bad_lines=0
while IFS= read -r line; do
  [ ${#line} -eq 80 ] || bad_lines=$((bad_lines + 1))
done < "$tmp/screen"
check "every screen line has 80 characters" test $bad_lines -eq 0
check "the menu bar on row 9" \
  test "$(sed -n 9p "$tmp/screen")" = " ║ INFO ║ ALGEBRA ║ GEOMETRIE ║ ANALYSIS ║ STOCHASTIK ║ LIN.ALGEBRA ║  ENDE  ║  "
check "attributes as 25 lines of 160 hex digits" \
  test "$(grep -c -E '^[0-9a-f]{160}$' "$tmp/attrs")" -eq 25
check "a PNG of 640 x 350" test "$(head -c 24 "$tmp/title.png" | od -An -tx1 -j16 | tr -d ' \n')" = "000002800000015e"

# Keys from a file; the screen to standard output.
printf '<Left>' > "$tmp/keys"
out=$("$bin" --headless --keys-file "$tmp/keys" --screen -)
check "keys file opens ENDE" grep -q "║ Programm beenden ║" <<< "$out"

# ENDE ends the program with status 0 and a clear screen.
out=$("$bin" --headless --keys '<Left><Enter><Down>' --screen -)
check "ENDE exits 0" test $? -eq 0
check "ENDE clears the screen" test -z "$(tr -d ' \n' <<< "$out")"

# Bad input: one line on standard error, status 2.
bad() {
  local what=$1; shift
  "$bin" "$@" > "$tmp/out" 2> "$tmp/err"
  local status=$?
  check "$what: status 2" test $status -eq 2
  check "$what: one line on stderr" test "$(wc -l < "$tmp/err")" -eq 1
  check "$what: nothing on stdout" test ! -s "$tmp/out"
}
bad "unknown option" --frobnicate
bad "unknown key name" --headless --keys '<Frob>'
bad "unreadable key file" --headless --keys-file "$tmp/missing"
bad "unknown adapter" --adapter vga --headless
bad "missing value" --headless --keys
bad "dump without headless" --screen -

"$bin" --version | grep -q '^RECHNIKA ' || { echo "FAIL: --version"; fail=1; }
"$bin" --help | grep -q -- '--keys-file' || { echo "FAIL: --help"; fail=1; }

for adapter in ega egamono cga hercules; do
  "$bin" --headless --adapter "$adapter" --screen "$tmp/s.$adapter" || { echo "FAIL: adapter $adapter"; fail=1; }
  cmp -s "$tmp/s.$adapter" "$tmp/screen" || { echo "FAIL: title differs on $adapter"; fail=1; }
done
exit $fail
