#!/usr/bin/env bash
# The Debian package of a build tree, unpacked into a root of its own (dpkg -x): its
# files, its dependencies (exactly the packages of the shared libraries the program and
# the window module link, and console-data for the fonts), the program's version, the
# manual opened from an empty working directory, and the window module found where the
# package puts it.
set -u
build=${1:?usage: deb.sh BUILD_DIR}
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
fail=0
check() {  # check DESCRIPTION CONDITION...
  local what=$1; shift
  if ! "$@"; then echo "FAIL: $what"; fail=1; fi
}

if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/out" > "$tmp/cpack.log" 2>&1; then
  cat "$tmp/cpack.log"
  echo "FAIL: cpack"
  exit 1
fi
deb=$(ls "$tmp"/out/rechnika_*.deb)
root=$tmp/root
dpkg-deb -x "$deb" "$root"

for f in usr/bin/rechnika usr/lib/rechnika/rechnika-window.so usr/share/rechnika/RECHNIKA.DOC \
         usr/share/man/man1/rechnika.1 usr/share/applications/rechnika.desktop; do
  check "the package holds $f" test -f "$root/$f"
done
check "the desktop entry starts a window" grep -qx 'Exec=rechnika --window' "$root/usr/share/applications/rechnika.desktop"

# The Depends field: package names without versions, against the packages that own the
# shared libraries each ELF file of the package names (DT_NEEDED).
depends=$(dpkg-deb -f "$deb" Depends | tr ',' '\n' | sed 's/(.*)//; s/ //g' | grep . | sort -u)
owner() {  # the Debian package owning the library file $1 (merged /usr or not)
  local p
  for p in "$1" "/usr$1" "${1#/usr}" "$(readlink -f "$1")"; do
    dpkg -S "$p" 2> /dev/null | head -1 | sed 's/:.*//' | grep . && return 0
  done
  echo "?$1"
}
needed=console-data
for elf in "$root/usr/bin/rechnika" "$root/usr/lib/rechnika/rechnika-window.so"; do
  for lib in $(readelf -d "$elf" | sed -n 's/.*Shared library: \[\(.*\)\]/\1/p'); do
    path=$(ldd "$elf" | awk -v l="$lib" '$1 == l {print $3}')
    needed+=$'\n'$(owner "$path")
  done
done
needed=$(sort -u <<< "$needed")
check "Depends are the packages of the libraries linked, and console-data
  Depends: $(echo $depends)
  needed:  $(echo $needed)" test "$depends" = "$needed"
check "the program itself does not link SDL" \
  test -z "$(readelf -d "$root/usr/bin/rechnika" | grep -i sdl)"

version=$(dpkg-deb -f "$deb" Version)
check "rechnika --version" test "$("$root/usr/bin/rechnika" --version)" = "RECHNIKA $version"

# The manual from an empty working directory: the viewer finds it in the package's data
# folder, relative to the binary.
mkdir "$tmp/empty"
screen=$(cd "$tmp/empty" && "$root/usr/bin/rechnika" --headless --keys '<Down><Down><Enter><Enter>' --screen -)
check "the manual opens from an empty working directory" grep -q "RECHNIKA - Handbuch" <<< "$screen"
check "  and shows its own text" grep -q "Ein Mathematik-Assistent" <<< "$screen"
check "the working directory stays empty" test -z "$(ls -A "$tmp/empty")"

# The window module is found in the package's library folder: without a display the
# window cannot open, which the module itself reports.
err=$(env -u DISPLAY -u WAYLAND_DISPLAY "$root/usr/bin/rechnika" --window 2>&1 < /dev/null)
check "the window module is loaded (said: $err)" grep -q "kann kein Fenster öffnen" <<< "$err"

[ $fail -eq 0 ] && echo "package: all checks passed"
exit $fail
