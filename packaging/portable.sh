#!/bin/sh
# portable.sh OUTDIR: the portable build, zukcfg-VERSION-linux-MACHINE.tar.gz
# in OUTDIR: both programs linked statically (ZUKCFG_STATIC) in a Release
# build of its own, installed with their manual pages, completions and
# documents into the archive's one folder, with LICENSE and a README for
# it (packaging/README.portable.in). Fails where either program would
# load a library. The archive is the same for the same sources: its
# files are sorted, owned by root and dated at the release.
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$1"
out=$(cd "$1" && pwd)
build="$top/build-portable"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cmake -S "$top" -B "$build" -DCMAKE_BUILD_TYPE=Release -DZUKCFG_STATIC=ON \
    -DZUKCFG_BUILD_TESTS=OFF -DZUKCFG_BUILD_BENCHMARKS=OFF -DZUKCFG_SANITIZE=OFF \
    -DZUKCFG_FUZZ=OFF -DZUKCFG_WERROR=OFF >/dev/null
cmake --build "$build" -j "$(nproc)" >/dev/null
cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
machine=$(uname -m)
name="zukcfg-$version-linux-$machine"
stage="$work/$name"

# Installed as under any prefix but /usr: zsh's completion in
# site-functions. No record of it is kept in the build folder.
DESTDIR="$stage" cmake --install "$build" --prefix / --strip >/dev/null
rm -f "$build/install_manifest.txt" "$build/install_directories.txt"
for program in zukcfg zukcnf; do
    if readelf -l "$stage/bin/$program" | grep -q INTERP || [ -n "$(readelf -d "$stage/bin/$program" | grep NEEDED)" ]; then
        echo "portable.sh: bin/$program is not linked statically" >&2
        exit 1
    fi
done
cp "$top/LICENSE" "$stage/LICENSE"
sed -e "s|@PROJECT_VERSION@|$version|g" -e "s|@ZUKCFG_MACHINE@|$machine|g" \
    -e "s|@ZUKCFG_HOMEPAGE@|$(cache ZUKCFG_HOMEPAGE)|g" "$top/packaging/README.portable.in" \
    >"$stage/README"

# Dated at the release (CHANGELOG.md's entry for this version).
date=$(sed -n "s/^## $version - \([0-9-]*\)\$/\1/p" "$top/CHANGELOG.md")
[ -n "$date" ] || date=$(date -u +%Y-%m-%d)
(cd "$work" && tar --sort=name --owner=0 --group=0 --numeric-owner --mtime="$date 12:00Z" \
    -cf - "$name") | gzip -9 -n >"$out/$name.tar.gz"
echo "$out/$name.tar.gz"
