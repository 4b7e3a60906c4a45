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
out=$("$bin" --headless --keys '<Left><Enter><Down>' --screen - 2> /dev/null)
check "ENDE exits 0" test $? -eq 0
check "ENDE clears the screen" test -z "$(tr -d ' \n' <<< "$out")"

# F9 without --printer: each hardcopy a new numbered file in the working directory, with
# the PNG of its paper beside it; a file there already keeps its number to itself.
mkdir "$tmp/print" && printf 'mine' > "$tmp/print/RECHNIKA-001.PRN"
(cd "$tmp/print" && "$bin" --headless --keys '<F9><F10>')
check "F9 and F10 print into new files" test -s "$tmp/print/RECHNIKA-002.PRN" -a -s "$tmp/print/RECHNIKA-003.PRN"
check "the file there stays" test "$(cat "$tmp/print/RECHNIKA-001.PRN")" = mine
check "a PNG beside each" test "$(head -c 4 "$tmp/print/RECHNIKA-003.png" | od -An -tx1 | tr -d ' \n')" = 89504e47

# Bad input: one line on standard error, status 2, and nothing ran: the screen dump asked
# for beside it is neither written nor is its old content touched.
bad() {
  local what=$1; shift
  echo old > "$tmp/ran"
  ${env_prefix:-} "$bin" "$@" > "$tmp/out" 2> "$tmp/err"
  local status=$?
  check "$what: status 2" test $status -eq 2
  check "$what: one line on stderr" test "$(wc -l < "$tmp/err")" -eq 1
  check "$what: nothing on stdout" test ! -s "$tmp/out"
  check "$what: nothing ran" test "$(cat "$tmp/ran")" = old
  [ -n "${expect:-}" ] && check "$what: says '$expect'" grep -qF -- "$expect" "$tmp/err"
  expect=
}
mkdir "$tmp/folder"
bad "unknown option" --frobnicate
bad "unknown key name" --headless --keys '<Frob>'
bad "unreadable key file" --headless --keys-file "$tmp/missing"
expect="ist ein Verzeichnis"
bad "key file is a folder" --headless --keys-file "$tmp/folder" --screen "$tmp/ran"
expect="länger als 16 MB"
bad "key file without end" --headless --keys-file /dev/zero --screen "$tmp/ran"
printf 'ab\0c' > "$tmp/nul"
expect="'\\0' (Byte 3)"
bad "NUL in a key file" --headless --keys-file "$tmp/nul" --screen "$tmp/ran"
expect="unbekannte Grafikkarte"
bad "unknown adapter" --adapter vga --headless
bad "missing value" --headless --keys
bad "dump without headless" --screen -
expect="das Verzeichnis $tmp/none gibt es nicht"
bad "printer into a missing folder" --printer "$tmp/none/prn" --headless --screen "$tmp/ran"
bad "printer into a folder" --printer "$tmp/folder" --headless --screen "$tmp/ran"
expect="den Befehl 'rechnika-no-such-command' gibt es nicht"
bad "printer command not found" --printer '|rechnika-no-such-command -x' --headless --screen "$tmp/ran"
for dump in --screen --attrs --png --picture; do
  bad "$dump into a missing folder" --headless --screen "$tmp/ran" "$dump" "$tmp/none/file"
  bad "$dump onto a folder" --headless --screen "$tmp/ran" "$dump" "$tmp/folder"
  expect="braucht einen Dateinamen"
  bad "$dump ''" --headless --screen "$tmp/ran" "$dump" ''
done
if [ "$(id -u)" -ne 0 ]; then  # root writes everywhere
  mkdir "$tmp/locked"; chmod a-w "$tmp/locked"
  bad "--png into a folder without write permission" --headless --screen "$tmp/ran" --png "$tmp/locked/x.png"
fi

# Without a display a window is refused in one line of the program's own. (A sanitizer
# build cannot tell the display libraries' one-time allocations from leaks of its own.)
for display in "" ":4242"; do
  expect="kann kein Fenster öffnen"
  env_prefix="env -u WAYLAND_DISPLAY -u XDG_RUNTIME_DIR DISPLAY=$display LSAN_OPTIONS=detect_leaks=0" \
    bad "--window with DISPLAY='$display'" --window
done

# A printer command the shell knows is accepted, with words of its own.
"$bin" --printer '|cat > /dev/null' --headless --keys '<Left><Enter>' 2> "$tmp/err"
check "a printer command that exists: status 0" test $? -eq 0
check "a printer command that exists: nothing on stderr" test ! -s "$tmp/err"

# The adapter's name in any case.
for name in CGA Hercules EgaMono; do
  "$bin" --headless --adapter "$name" --screen "$tmp/s.$name"
  check "--adapter $name: status 0" test $? -eq 0
  cmp -s "$tmp/s.$name" "$tmp/screen" || { echo "FAIL: title differs with --adapter $name"; fail=1; }
done

# Keys the program never read are reported; the status stays 0.
"$bin" --headless --keys '<Left><Enter>abc' 2> "$tmp/err"
check "leftover keys: status 0" test $? -eq 0
check "leftover keys reported" test "$(cat "$tmp/err")" = "rechnika: 3 Tasten nicht verwendet"
"$bin" --headless --keys '<Left><Enter><Esc>' 2> "$tmp/err"
check "one leftover key reported" test "$(cat "$tmp/err")" = "rechnika: 1 Taste nicht verwendet"
"$bin" --headless --keys '<Left>' 2> "$tmp/err"
check "a script used up reports nothing" test ! -s "$tmp/err"

# Ctrl-C: on the menu it ends the program as ENDE does; in a paragraph it is ESC.
out=$("$bin" --headless --keys '<Right><C-C>x' --screen - 2> "$tmp/err")
check "Ctrl-C on the menu: status 0" test $? -eq 0
check "Ctrl-C on the menu clears the screen" test -z "$(tr -d ' \n' <<< "$out")"
check "Ctrl-C on the menu ends the program" test "$(cat "$tmp/err")" = "rechnika: 1 Taste nicht verwendet"
out=$("$bin" --headless --keys '<Right><Enter><C-C>' --screen -)
check "Ctrl-C in a paragraph: back on the menu" grep -qF "║ Primzahlen " <<< "$out"
check "Ctrl-C in a paragraph: the program goes on" grep -qF "INFO ║ ALGEBRA" <<< "$out"

# A dump replaces the old file whole and keeps a link pointing at it; nothing else is
# left in the folder.
mkdir "$tmp/dumps"
echo old > "$tmp/dumps/real"
ln -s real "$tmp/dumps/link"
"$bin" --headless --screen "$tmp/dumps/link"
check "dump through a link: the link stays" test -L "$tmp/dumps/link"
check "dump through a link: the file is replaced" cmp -s "$tmp/dumps/real" "$tmp/screen"
check "no temporary file left" test "$(ls -A "$tmp/dumps" | wc -l)" -eq 2
# A full disk: the old file is kept and the failure is reported.
if [ -w /dev/full ]; then
  "$bin" --headless --screen /dev/full 2> "$tmp/err"
  check "a dump on a full device: status 1" test $? -eq 1
  check "a dump on a full device: said so" grep -qF "der Datenträger ist voll" "$tmp/err"
fi

# SIGINT and SIGTERM end a headless run at once, with the dumps of that moment: a
# script of millions of menu moves (keypad 6 is Right) is interrupted midway.
head -c 15000000 /dev/zero | tr '\0' '6' > "$tmp/long"
real_bin=$(readlink -f "$bin")
for sig in INT TERM; do
  rm -f "$tmp/sig.screen"
  "$bin" --headless --keys-file "$tmp/long" --screen "$tmp/sig.screen" 2> "$tmp/err" &
  pid=$!
  # Wait until the program has its handler (the signal's bit in SigCgt), not for a time;
  # the shell's own child before the exec does not count.
  bit=$([ $sig = INT ] && echo 2 || echo 15)
  for i in $(seq 1 1200); do
    [ "$(readlink /proc/$pid/exe 2>/dev/null)" = "$real_bin" ] || { sleep 0.05; continue; }
    mask=$(awk '/^SigCgt:/ {print $2}' /proc/$pid/status 2>/dev/null)
    [ -n "$mask" ] && (( (16#$mask >> (bit - 1)) & 1 )) && break
    sleep 0.05
  done
  kill -$sig $pid
  wait $pid
  status=$?
  check "SIG$sig: the run ends by the signal" test $status -eq $((128 + bit))
  check "SIG$sig: the screen of that moment is written" test "$(wc -l < "$tmp/sig.screen")" -eq 25
  check "SIG$sig: it shows the menu" grep -qF "INFO ║ ALGEBRA" "$tmp/sig.screen"
  check "SIG$sig: no leftover keys reported" test ! -s "$tmp/err"
done

# Help and messages are German.
"$bin" --help | grep -q '^Aufruf: rechnika' || { echo "FAIL: --help is not German"; fail=1; }

"$bin" --version | grep -q '^RECHNIKA ' || { echo "FAIL: --version"; fail=1; }
"$bin" --help | grep -q -- '--keys-file' || { echo "FAIL: --help"; fail=1; }

for adapter in ega egamono cga hercules; do
  "$bin" --headless --adapter "$adapter" --screen "$tmp/s.$adapter" || { echo "FAIL: adapter $adapter"; fail=1; }
  cmp -s "$tmp/s.$adapter" "$tmp/screen" || { echo "FAIL: title differs on $adapter"; fail=1; }
done
exit $fail
