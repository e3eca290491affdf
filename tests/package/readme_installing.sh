#!/bin/sh
# readme_installing.sh SOURCE BUILD JOBS: the README's Installing section as
# a user follows it, each command beside the line of the README it runs
# (the README's "build" is BUILD here): a Release build with the tests,
# configured from no cache, so that only the README's options count (and
# ZUKCFG_WERROR: scripts/test wants it warning-free), built and tested
# (the terminal tests and the checks of the sources aside: the build
# scripts/test tests first runs those); cmake --install into a scratch
# home; cpack -G DEB, its contents and control fields checked and
# lintian's errors failing it; the package installed into a scratch root
# with dpkg and its programs run from there, then removed.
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

# readme_says COMMAND: the Installing section has COMMAND as a line of its
# own (a comment after it aside).
readme_says() {
    awk '/^## Installing$/ { inside = 1; next }
         inside && /^## / { exit }
         inside && /^    / { sub(/^    /, ""); sub(/ +#.*$/, ""); print }' "$top/README.md" |
        grep -Fxq -- "$1" || fail "README.md's Installing section does not say: $1"
}

# Compiled objects are kept: make rebuilds what changed, flags included.
readme_says 'cmake -S . -B build -DCMAKE_BUILD_TYPE=Release'
rm -rf "$build/CMakeCache.txt" "$build"/CMakeFiles/[0-9]*
(cd "$top" && cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release -DZUKCFG_WERROR=ON) >/dev/null
readme_says 'cmake --build build -j"$(nproc)"'
cmake --build "$build" -j"$jobs"
if ! (cd "$build" && ctest -LE 'e2e|lint' -j"$jobs" --timeout 300 --output-on-failure) >"$work/ctest" 2>&1; then
    cat "$work/ctest" >&2
    fail "the Release build fails its tests"
fi
echo "Release: $(grep 'tests passed' "$work/ctest")"

cache() { sed -n "s/^$1:[A-Z]*=//p" "$build/CMakeCache.txt"; }
version=$(cache CMAKE_PROJECT_VERSION)
maintainer=$(cache ZUKCFG_MAINTAINER)

readme_says 'sudo cmake --install build'
[ "$(cache CMAKE_INSTALL_PREFIX)" = /usr/local ] || fail "the prefix is $(cache CMAKE_INSTALL_PREFIX), not /usr/local"
readme_says 'cmake --install build --prefix "$HOME/.local"'
(HOME="$work/home" && cmake --install "$build" --prefix "$HOME/.local") >/dev/null
sh "$here/check_installed.sh" "$work/home/.local" "$version"

readme_says '(cd build && cpack -G DEB)'
rm -f "$build"/zukcfg_*.deb
(cd "$build" && cpack -G DEB) >"$work/cpack" 2>&1 || { cat "$work/cpack" >&2; fail "cpack failed"; }
deb="$build/zukcfg_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "cpack made no $(basename "$deb")"

# The control fields.
field() { dpkg-deb -f "$deb" "$1"; }
expect_field() {
    [ "$(field "$1")" = "$2" ] || fail "the package's $1 is \"$(field "$1")\", not \"$2\""
}
expect_field Package zukcfg
expect_field Version "$version"
expect_field Architecture "$(dpkg --print-architecture)"
expect_field Maintainer "$maintainer"
expect_field Section editors
expect_field Priority optional
case $maintainer in *zukcfg*) ;; *) fail "the Maintainer \"$maintainer\" does not name the project" ;; esac
field Description | head -1 | grep -q '^full-screen editor for the settings files' ||
    fail "the package's Description is \"$(field Description | head -1)\""
[ -n "$(field Installed-Size)" ] || fail "the package has no Installed-Size"

# The contents: installed_files.txt under /usr, owned by root, programs
# executable and everything else read-only.
dpkg-deb -c "$deb" >"$work/contents"
awk '$2 != "root/root" { print "not owned by root: " $0 }
     /^d/ && $1 != "drwxr-xr-x" { print "mode: " $0 }
     /^-/ && $6 ~ /^\.\/usr\/bin\// && $1 != "-rwxr-xr-x" { print "mode: " $0 }
     /^-/ && $6 !~ /^\.\/usr\/bin\// && $1 != "-rw-r--r--" { print "mode: " $0 }
     !/^[-d]/ { print "neither file nor directory: " $0 }' "$work/contents" >"$work/wrong"
[ ! -s "$work/wrong" ] || fail "in the package: $(cat "$work/wrong")"
awk '/^-/ { sub(/^\.\/usr\//, "", $6); print $6 }' "$work/contents" | LC_ALL=C sort >"$work/files"
diff -u --label installed_files.txt --label "the package" "$here/installed_files.txt" "$work/files" >&2 ||
    fail "the package's files are not those of installed_files.txt"

# Depends names exactly the packages of the libraries the programs load,
# each with the version dpkg-shlibdeps found (none where both programs are
# linked statically, as they are by default).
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

# lintian: errors fail the run; what else it finds is shown.
status=0
lintian --fail-on error --tag-display-limit 0 "$deb" >"$work/lintian" 2>&1 || status=$?
grep -v 'running with root privileges' "$work/lintian" >&2 || true
[ "$status" -eq 0 ] || fail "lintian finds errors in the package"

# Installed and removed by dpkg, in a root of its own. The root holds no
# libraries (--force-depends): the programs run on this machine's.
root="$work/root"
mkdir -p "$root/var/lib/dpkg/info" "$root/var/lib/dpkg/updates"
: >"$root/var/lib/dpkg/status"
set -- --root="$root" --log="$work/dpkg.log" --force-depends
[ "$(id -u)" -eq 0 ] || set -- "$@" --force-not-root
readme_says 'sudo dpkg -i build/zukcfg_*.deb'
PATH="$PATH:/usr/sbin:/sbin" dpkg "$@" -i "$deb" >"$work/dpkg" 2>&1 || { cat "$work/dpkg" >&2; fail "dpkg -i failed"; }
sh "$here/check_installed.sh" "$root/usr" "$version"
readme_says 'sudo dpkg -r zukcfg'
PATH="$PATH:/usr/sbin:/sbin" dpkg "$@" -r zukcfg >"$work/dpkg" 2>&1 || { cat "$work/dpkg" >&2; fail "dpkg -r failed"; }
left=$(find "$root" -path "$root/var" -prune -o -type f -print)
[ -z "$left" ] || fail "dpkg -r left $left"
echo "Release: installed, packaged, installed from the package and removed as the README says"
