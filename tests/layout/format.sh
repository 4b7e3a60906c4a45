#!/usr/bin/env bash
# Every tracked C++ file is in the committed layout (.clang-format). Skipped (77) where
# clang-format or the repository's file list is not at hand.
set -uo pipefail
cd "$1" || exit 1
command -v clang-format >/dev/null || { echo "no clang-format: skipped"; exit 77; }
files=$(git ls-files '*.cpp' '*.hpp' 2>/dev/null) || { echo "not a git checkout: skipped"; exit 77; }
files=$(printf '%s\n' "$files" | while read -r f; do [ -f "$f" ] && printf '%s\n' "$f"; done)
[ -n "$files" ] || { echo "no tracked sources: skipped"; exit 77; }
if ! printf '%s\n' "$files" | xargs clang-format --dry-run -Werror; then
  echo "Not in the committed layout; run: git ls-files '*.cpp' '*.hpp' | xargs clang-format -i"
  exit 1
fi
