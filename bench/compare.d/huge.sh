#!/usr/bin/env bash
# Huge numbers beside bc -l on the same operations at the same scale (60 places, 500! by
# repeated products, 2^100000, two 10000-digit integers). Called by bench/compare with the
# release build folder as $1. bc is timed as a whole process running the operation R
# times, less the same process running it 0 times, divided by R; the median of 5 runs.
set -euo pipefail
build=$1
timing="$build/bench/rechnika_huge_timing"
command -v bc > /dev/null || { echo "huge: bc not installed (tools/setup)" >&2; exit 0; }

a=$("$timing" operand 1)
b=$("$timing" operand 2)

# The bc program of a case: setup lines, then the operation.
program() {
  case $1 in
    quot60) echo "scale=60; a=1234567.8901234567890123456789; b=3.1415926535897932384626"; echo "x=a/b" ;;
    sqr60) echo "scale=60"; echo "x=sqrt(2)" ;;
    exp60) echo "scale=60"; echo "x=e(1.2345)" ;;
    log60) echo "scale=60"; echo "x=l(2.5)" ;;
    sin60) echo "scale=60"; echo "x=s(0.7)" ;;
    fact500) echo "scale=0"; echo "x=1; for(i=2;i<=500;i++) x*=i" ;;
    pow2_100000) echo "scale=0"; echo "x=2^100000" ;;
    mul10000) echo "scale=0; a=$a; b=$b"; echo "x=a*b" ;;
  esac
}

now_ns() { date +%s%N; }

# Milliseconds for one run of the operation repeated $2 times.
run_bc() {
  local setup op t0 t1
  setup=$(program "$1" | sed -n 1p)
  op=$(program "$1" | sed -n 2p)
  t0=$(now_ns)
  printf '%s\nfor(r=0;r<%d;r++){ %s }\nquit\n' "$setup" "$2" "$op" | BC_LINE_LENGTH=0 bc -l > /dev/null
  t1=$(now_ns)
  echo $(( (t1 - t0) / 1000 ))
}

median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

for case in quot60 sqr60 exp60 log60 sin60 fact500 pow2_100000 mul10000; do
  # Repetitions for about half a second of bc.
  reps=1
  while :; do
    us=$(run_bc "$case" "$reps")
    [ "$us" -gt 200000 ] || [ "$reps" -ge 100000 ] && break
    reps=$((reps * 4))
  done
  samples=()
  for _ in 1 2 3 4 5; do
    full=$(run_bc "$case" "$reps")
    empty=$(run_bc "$case" 0)
    samples+=("$(awk -v f="$full" -v e="$empty" -v r="$reps" 'BEGIN { printf "%.6f", (f - e) / r / 1000 }')")
  done
  peer=$(printf '%s\n' "${samples[@]}" | median)
  ours=$("$timing" "$case")
  awk -v c="$case" -v o="$ours" -v p="$peer" \
    'BEGIN { printf "huge/%s: ours %.4g ms; bc %.4g ms; ratio %.3g\n", c, o, p, o / p }'
done
