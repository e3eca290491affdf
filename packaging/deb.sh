#!/bin/sh
# deb.sh OUTDIR [dpkg-buildpackage options]: the Debian package of this
# checkout, built by dpkg-buildpackage (-us -uc -b unless told) in a copy
# of its tracked and new files in a scratch folder, as dpkg-buildpackage
# writes into the folder above the source tree and leaves its build
# folders in it; what it made (.deb, .changes, .buildinfo, .dsc,
# .tar.xz) goes into OUTDIR, the build's log only where it fails.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
shift
[ $# -gt 0 ] || set -- -b
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

version=$(sed -n 's/^project(zukcfg VERSION \([^ ]*\) .*/\1/p' "$top/CMakeLists.txt")
source="$work/zukcfg-$version"
mkdir "$source"
(cd "$top" && git ls-files -z --cached --others --exclude-standard |
    xargs -0 sh -c 'for f; do [ -e "$f" ] && printf "%s\0" "$f"; done' sh |
    tar -cf - --null -T -) | tar -xf - -C "$source"
if ! (cd "$source" && DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:-parallel=$(nproc)}" \
    dpkg-buildpackage -us -uc "$@") >"$work/build.log" 2>&1; then
    tail -60 "$work/build.log" >&2
    echo "deb.sh: dpkg-buildpackage $* failed" >&2
    exit 1
fi
find "$work" -maxdepth 1 -type f \( -name '*.deb' -o -name '*.changes' -o -name '*.buildinfo' \
    -o -name '*.dsc' -o -name '*.tar.xz' \) -exec cp {} "$out/" \;
