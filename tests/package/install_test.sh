#!/bin/sh
# install_test.sh CMAKE BUILD_DIR VERSION: cmake --install puts under a
# prefix what check_installed.sh expects, and it works there; then the
# uninstall (BUILD_DIR/uninstall.cmake) leaves the prefix as it was: what
# the install put there is gone, what was there before stays (a folder
# of its own, empty, and another program's file in bin/).
set -eu
cmake=$1
build=$2
version=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "install_test: $*" >&2
    exit 1
}
snapshot() { (cd "$1" && find . | LC_ALL=C sort); }

prefix="$work/prefix"
mkdir -p "$prefix/share/man/man1" "$prefix/bin"
echo other >"$prefix/bin/other"
snapshot "$prefix" >"$work/before"
"$cmake" --install "$build" --prefix "$prefix" >/dev/null
rm "$prefix/bin/other"
sh "$(dirname "$0")/check_installed.sh" "$prefix" "$version"
echo other >"$prefix/bin/other"
"$cmake" -P "$build/uninstall.cmake" >/dev/null
snapshot "$prefix" >"$work/after"
diff -u --label "before the install" --label "after the uninstall" "$work/before" "$work/after" >&2 ||
    fail "the uninstall did not leave $prefix as it was"

# Under a prefix that was not there, and installed twice: nothing is left,
# not even the prefix.
"$cmake" --install "$build" --prefix "$work/new/prefix" >/dev/null
"$cmake" --install "$build" --prefix "$work/new/prefix" >/dev/null
"$cmake" -P "$build/uninstall.cmake" >/dev/null
[ ! -e "$work/new" ] || fail "the uninstall left $(cd "$work" && find new)"
