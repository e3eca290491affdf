#!/bin/sh
# debian_files_test.sh SOURCE HOMEPAGE: debian/changelog and
# debian/copyright are what packaging/debian_files.sh writes from
# CHANGELOG.md and LICENSE (run it after a release's entry is added), the
# Debian changelog's newest entry is the project's version, and
# debian/control names the homepage the build names (ZUKCFG_HOMEPAGE).
set -eu
top=$1
homepage=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
    echo "debian_files_test: $*" >&2
    exit 1
}
sh "$top/packaging/debian_files.sh" "$work"
for file in changelog copyright; do
    diff -u --label "debian/$file" --label "as packaging/debian_files.sh writes it" \
        "$top/debian/$file" "$work/$file" >&2 ||
        fail "debian/$file is not what packaging/debian_files.sh writes: run it"
done
version=$(sed -n 's/^project(zukcfg VERSION \([^ ]*\) .*/\1/p' "$top/CMakeLists.txt")
[ "$(dpkg-parsechangelog -l "$top/debian/changelog" -S Version)" = "$version" ] ||
    fail "debian/changelog's newest entry is not $version (CHANGELOG.md has no entry for it)"
grep -qx "Homepage: $homepage" "$top/debian/control" ||
    fail "debian/control's Homepage is not $homepage (ZUKCFG_HOMEPAGE)"
