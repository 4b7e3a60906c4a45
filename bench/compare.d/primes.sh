#!/usr/bin/env bash
# Prime factorisation and prime listing beside coreutils factor and primesieve. Called by
# bench/compare with the release build folder as $1.
# - factor-*: the factorisation loop of "Primfaktorzerlegung" (rechnika_primes_timing)
#   against factor on the same numbers: factor is timed reading the list repeated R times
#   from a file, less the same process reading nothing, per number; median of 5 runs.
# - list-1e14+1e6: the whole program, headless, listing the primes from 10^14 to
#   10^14 + 10^6 on its screen, against primesieve printing them and against factor
#   factorising every number of the interval; whole processes, median of 5 runs (3 for
#   factor, which takes seconds).
set -euo pipefail
build=$1
timing="$build/bench/rechnika_primes_timing"
stats="$build/bench/rechnika_process_stats"
command -v factor > /dev/null || { echo "primes: factor not installed" >&2; exit 0; }

# The hardest numbers below 10^15: the largest prime, the square of a prime near 10^7.5,
# two primes of that size, three primes near 10^5, a high power, 15 nines.
hard="999999999999989 999997874844049 999998950017311 999510067897129 617673396283947 999999999999999"
random=$(awk 'BEGIN { srand(1994); for (i = 0; i < 2000; ++i) printf "%.0f\n", 2 + int(rand() * 1e9) * 1e6 + int(rand() * 1e6) }')

now_ns() { date +%s%N; }
median() { sort -g | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }

# Milliseconds per number for factor on the list in $1 (one number a line).
factor_ms() {
  local list=$1 count reps file t0 t1 t2 samples=()
  count=$(wc -l < "$list")
  reps=$(( 20000 / count + 1 ))
  file=$(mktemp)
  for _ in $(seq "$reps"); do cat "$list"; done > "$file"
  for _ in 1 2 3 4 5; do
    t0=$(now_ns); factor < "$file" > /dev/null; t1=$(now_ns)
    factor < /dev/null > /dev/null; t2=$(now_ns)
    samples+=("$(awk -v f=$((t1 - t0)) -v e=$((t2 - t1)) -v n=$((reps * count)) 'BEGIN { printf "%.6f", (f - e) / n / 1e6 }')")
  done
  rm -f "$file"
  printf '%s\n' "${samples[@]}" | median
}

list=$(mktemp)
trap 'rm -f "$list"' EXIT
for case in hard random; do
  if [ $case = hard ]; then printf '%s\n' $hard > "$list"; else printf '%s\n' "$random" > "$list"; fi
  ours=$("$timing" mean $(cat "$list"))
  peer=$(factor_ms "$list")
  awk -v c=$case -v o="$ours" -v p="$peer" \
    'BEGIN { printf "primes/factor-%s-1e15: ours %.4g ms; factor %.4g ms; ratio %.3g\n", c, o, p, o / p }'
done
echo "primes/factor-worst-1e15: ours $("$timing" worst $hard) ms"

from=100000000000000
to=$((from + 1000000))
ms() { "$stats" "$runs" "$@" | sed 's/^median_ms=\([^ ]*\).*/\1/'; }
runs=5
ours=$(ms "$build/src/rechnika" --headless --keys "<Right><Enter>$from<Tab>$to<PgDn>")
if command -v primesieve > /dev/null; then
  sieve=$(ms primesieve "$from" "$to" -p)
  sieve_part=$(awk -v o="$ours" -v p="$sieve" 'BEGIN { printf "; primesieve %.4g ms; ratio %.3g", p, o / p }')
else
  sieve_part=""
fi
runs=3
fact=$(ms bash -c "seq $from $to | factor")
awk -v o="$ours" -v s="$sieve_part" -v f="$fact" \
  'BEGIN { printf "primes/list-1e14+1e6: ours %.4g ms%s; factor %.4g ms; ratio %.3g\n", o, s, f, o / f }'
