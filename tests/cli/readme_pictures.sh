#!/usr/bin/env bash
# The README's pictures are what the program shows now: tools/readme-pictures run afresh
# with this binary gives every picture of doc/pictures byte for byte, there is no picture
# without its line in doc/pictures/pictures.txt, and the README shows each of them.
set -u
bin=${1:?usage: readme_pictures.sh path/to/rechnika}
src=$(cd "$(dirname "$0")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
"$src/tools/readme-pictures" "$bin" "$tmp" || { echo "FAIL: tools/readme-pictures"; fail=1; }
for made in "$tmp"/*.png; do
  name=$(basename "$made")
  if ! cmp -s "$made" "$src/doc/pictures/$name"; then
    echo "FAIL: doc/pictures/$name is not what the program shows now (tools/readme-pictures makes it anew)"
    fail=1
  fi
  grep -qF "(doc/pictures/$name)" "$src/README.md" || { echo "FAIL: README.md does not show doc/pictures/$name"; fail=1; }
done
for kept in "$src"/doc/pictures/*.png; do
  [ -f "$tmp/$(basename "$kept")" ] || { echo "FAIL: doc/pictures/$(basename "$kept") has no line in pictures.txt"; fail=1; }
done
exit $fail
