#!/bin/sh
# readme_installing.sh SOURCE BUILD JOBS: the README's Installing section as
# a user follows it, each command beside the line of the README it runs
# (the README's "build" is BUILD here):
# - the Release build as configured there (from no cache, so that only
#   the README's options count, and ZUKCFG_WERROR: scripts/test wants it
#   warning-free), its manual page read in place, installed under
#   /usr/local as root (into a scratch root through DESTDIR) and into a
#   scratch home, each removed again by the uninstall; then its tests
#   (the terminal tests and the checks of the sources aside: the build
#   scripts/test tests first runs those);
# - the Debian package and the source package, built by dpkg-buildpackage
#   in a copy of the checkout (packaging/deb.sh), their control fields and
#   contents checked, lintian --pedantic --no-override finding only the
#   info tags the README names, both programs hardened; installed into a
#   scratch root with dpkg, its programs run from there, removed;
# - the portable build (packaging/portable.sh), unpacked and run.
set -eu
top=$1
build=$2
jobs=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
    echo "readme_installing: $*" >&2
    exit 1
}

# The Installing section's indented lines, without comments after them.
awk '/^## Installing$/ { inside = 1; next }
     inside && /^## / { exit }
     inside && /^    / { sub(/^    /, ""); sub(/ +#.*$/, ""); print }' "$top/README.md" >"$work/commands"
# readme_says COMMAND: the Installing section has COMMAND as a line of its own.
readme_says() {
    grep -Fxq -- "$1" "$work/commands" || fail "README.md's Installing section does not say: $1"
}

# -- From source.
# Compiled objects are kept: make rebuilds what changed, flags included.
readme_says 'cmake -S . -B build -DCMAKE_BUILD_TYPE=Release -DZUKCFG_BUILD_TESTS=OFF'
rm -rf "$build/CMakeCache.txt" "$build"/CMakeFiles/[0-9]*
(cd "$top" && cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZUKCFG_BUILD_TESTS=OFF \
    -DZUKCFG_WERROR=ON) >/dev/null
readme_says 'cmake --build build -j"$(nproc)"'
cmake --build "$build" -j"$jobs" >/dev/null
readme_says 'man -l build/docs/man/zukcfg.1.gz'
MANPAGER=cat MANWIDTH=80 man -l "$build/docs/man/zukcfg.1.gz" 2>&1 | grep -q 'zukcfg' ||
    fail "man -l build/docs/man/zukcfg.1.gz shows no page"

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
# snapshot DIR: every path under DIR, to compare before and after.
snapshot() { (cd "$1" && find . | LC_ALL=C sort); }
uninstalled() {  # uninstalled DIR BEFORE: the uninstall left DIR as BEFORE had it
    snapshot "$1" >"$work/after"
    diff -u --label "before the install" --label "after the uninstall" "$2" "$work/after" >&2 ||
        fail "the uninstall did not leave $1 as it was"
}

readme_says 'sudo cmake --install build'
readme_says 'cmake --install build'
[ "$(cache CMAKE_INSTALL_PREFIX)" = /usr/local ] || fail "the prefix is $(cache CMAKE_INSTALL_PREFIX), not /usr/local"
readme_says 'sudo cmake -P build/uninstall.cmake'
# As root without sudo, into a root of its own that has /usr/local's
# folders as Debian makes them.
root="$work/root"
mkdir -p "$root/usr/local/bin" "$root/usr/local/share/man" "$root/usr/local/share/zsh/site-functions"
snapshot "$root" >"$work/before"
DESTDIR="$root" cmake --install "$build" >/dev/null
sh "$here/check_installed.sh" "$root/usr/local" "$version"
DESTDIR="$root" cmake -P "$build/uninstall.cmake" >/dev/null
uninstalled "$root" "$work/before"

readme_says 'cmake --install build --prefix "$HOME/.local"'
mkdir "$work/home"
snapshot "$work/home" >"$work/before"
(HOME="$work/home" && cmake --install "$build" --prefix "$HOME/.local") >/dev/null
sh "$here/check_installed.sh" "$work/home/.local" "$version"
cmake -P "$build/uninstall.cmake" >/dev/null
uninstalled "$work/home" "$work/before"

# The same Release build with its tests.
cmake "$build" -DZUKCFG_BUILD_TESTS=ON >/dev/null
cmake --build "$build" -j"$jobs" >/dev/null
if ! (cd "$build" && ctest -LE 'e2e|lint' -j"$jobs" --timeout 300 --output-on-failure) >"$work/ctest" 2>&1; then
    cat "$work/ctest" >&2
    fail "the Release build fails its tests"
fi
echo "Release: $(grep 'tests passed' "$work/ctest")"

# -- The Debian package.
readme_says 'dpkg-buildpackage -us -uc -b'
sh "$top/packaging/deb.sh" "$work/deb" -b
sh "$top/packaging/deb.sh" "$work/deb" -S
arch=$(dpkg --print-architecture)
deb="$work/deb/zukcfg_${version}_$arch.deb"
[ -f "$deb" ] || fail "dpkg-buildpackage made no $(basename "$deb")"
[ -f "$work/deb/zukcfg_$version.dsc" ] || fail "dpkg-buildpackage -S made no zukcfg_$version.dsc"

# The control fields, from debian/control.
field() { dpkg-deb -f "$deb" "$1"; }
control() { sed -n "s/^$1: //p" "$top/debian/control" | head -1; }
expect_field() {
    [ "$(field "$1")" = "$2" ] || fail "the package's $1 is \"$(field "$1")\", not \"$2\""
}
expect_field Package zukcfg
expect_field Version "$version"
expect_field Architecture "$arch"
expect_field Maintainer "$(control Maintainer)"
expect_field Section editors
expect_field Priority optional
expect_field Homepage "$(cache ZUKCFG_HOMEPAGE)"
field Description | head -1 | grep -q '^full-screen editor for the settings files' ||
    fail "the package's Description is \"$(field Description | head -1)\""
field Built-Using | grep -q '^nlohmann-json3 (= ' || fail "Built-Using does not name nlohmann-json3"

# The contents: package_files.txt under /usr, owned by root, programs
# executable and everything else read-only.
dpkg-deb -c "$deb" >"$work/contents"
awk '$2 != "root/root" { print "not owned by root: " $0 }
     /^d/ && $1 != "drwxr-xr-x" { print "mode: " $0 }
     /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print "mode: " $0 }
     /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print "mode: " $0 }
     !/^[-d]/ { print "neither file nor directory: " $0 }' "$work/contents" >"$work/wrong"
[ ! -s "$work/wrong" ] || fail "in the package: $(cat "$work/wrong")"
awk '/^-/ { sub(/^\.\/usr\//, "", $6); print $6 }' "$work/contents" | LC_ALL=C sort >"$work/files"
diff -u --label package_files.txt --label "the package" "$here/package_files.txt" "$work/files" >&2 ||
    fail "the package's files are not those of package_files.txt"

# Depends names exactly the packages of the libraries the programs load,
# each with the version dpkg-shlibdeps found: the C library and
# libstdc++ among them.
dpkg-deb -x "$deb" "$work/unpacked"
for program in zukcfg zukcnf; do
    ldd "$work/unpacked/usr/bin/$program" | awk '$2 == "=>" { print $3 }'
done | while read -r library; do
    dpkg -S "$library" 2>/dev/null || dpkg -S "$(readlink -f "$library")"
done | sed 's/[:,].*//' | LC_ALL=C sort -u >"$work/needed"
field Depends | tr ',' '\n' | sed 's/^ *//; /^$/d' >"$work/depends"
grep -v ' (>= [^)]*)$' "$work/depends" && fail "a dependency without the version dpkg-shlibdeps finds"
sed 's/ .*//' "$work/depends" | LC_ALL=C sort -u >"$work/depended"
diff -u --label "libraries loaded" --label Depends "$work/needed" "$work/depended" >&2 ||
    fail "Depends is not the packages of the libraries the programs load"
grep -qx 'libc6' "$work/depended" && grep -qx 'libstdc++6' "$work/depended" ||
    fail "the programs do not load the shared C library and libstdc++"

# Hardened, as DEB_BUILD_MAINT_OPTIONS=hardening=+all builds: read from
# the programs themselves.
for program in zukcfg zukcnf; do
    binary="$work/unpacked/usr/bin/$program"
    readelf -h "$binary" | grep -q 'Type: *DYN' || fail "$program is no position-independent executable"
    readelf -d "$binary" | grep -q 'FLAGS_1.*PIE' || fail "$program is no position-independent executable"
    readelf -l "$binary" | grep -q GNU_RELRO || fail "$program has no read-only relocations (relro)"
    readelf -d "$binary" | grep -Eq '\(FLAGS\).*BIND_NOW|FLAGS_1.*NOW' || fail "$program binds lazily (no BIND_NOW)"
    readelf --dyn-syms -W "$binary" >"$work/symbols"
    grep -q '__stack_chk_fail' "$work/symbols" || fail "$program has no stack protector"
    grep -Eq '__[a-z_]+_chk(@|$| )' "$work/symbols" || fail "$program has no fortified functions"
    if command -v hardening-check >/dev/null 2>&1; then
        hardening-check --quiet --nocfprotection "$binary" >&2 || fail "hardening-check fails $program"
    fi
done

# lintian, pedantic and without the package's overrides (it has none): any
# tag it finds is an info tag the Installing section names.
lintian --pedantic --no-override --display-info --tag-display-limit 0 \
    "$work/deb/zukcfg_${version}_$arch.changes" "$work/deb/zukcfg_$version.dsc" 2>&1 |
    grep -v 'running with root privileges' >"$work/lintian" || true
sed -n '/^## Installing$/,/^## [^I]/p' "$top/README.md" >"$work/installing"
# A line is "X: PACKAGE[ source]: TAG ...", X the kind (I for info).
sed -E 's/^([A-Z]): [^:]+: ([^ ]+).*/\1 \2/' "$work/lintian" | while read -r kind tag; do
    [ "$kind" = I ] && grep -q "\`$tag\`" "$work/installing" ||
        { cat "$work/lintian" >&2; fail "lintian finds $kind: $tag, which the README does not explain"; }
done
[ ! -s "$work/lintian" ] || { echo "lintian (named in the README):"; cat "$work/lintian"; }

# Installed and removed by dpkg, in a root of its own. The root holds no
# libraries (--force-depends): the programs run on this machine's.
root="$work/dpkg-root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
set -- --root="$root" --log="$work/dpkg.log" --force-depends
[ "$(id -u)" -eq 0 ] || set -- "$@" --force-not-root
readme_says 'sudo dpkg -i ../zukcfg_*.deb'
PATH="$PATH:/usr/sbin:/sbin" dpkg "$@" -i "$deb" >"$work/dpkg" 2>&1 || { cat "$work/dpkg" >&2; fail "dpkg -i failed"; }
sh "$here/check_installed.sh" "$root/usr" "$version" package
readme_says 'sudo dpkg -r zukcfg'
PATH="$PATH:/usr/sbin:/sbin" dpkg "$@" -r zukcfg >"$work/dpkg" 2>&1 || { cat "$work/dpkg" >&2; fail "dpkg -r failed"; }
left=$(find "$root" -path "$root/var" -prune -o -type f -print)
[ -z "$left" ] || fail "dpkg -r left $left"
echo "Package: built, checked by lintian, installed from the package and removed as the README says"

# -- The portable build.
tarball=$(sh "$top/packaging/portable.sh" "$work/dist")
[ "$(basename "$tarball")" = "zukcfg-$version-linux-$(uname -m).tar.gz" ] ||
    fail "the portable build is $(basename "$tarball")"
mkdir "$work/portable"
tar -xzf "$tarball" -C "$work/portable"
sh "$here/check_installed.sh" "$work/portable/zukcfg-$version-linux-$(uname -m)" "$version" portable
echo "Portable: $(basename "$tarball") unpacked and run"
