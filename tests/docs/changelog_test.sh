#!/bin/sh
# changelog_test.sh CHANGELOG VERSION: the newest released entry of the
# changelog (past an "## Unreleased" one at the top, the changes made since)
# is the version the project builds, with its release date.
set -eu
newest=$(grep '^## ' "$1" | grep -v -m 1 '^## Unreleased$')
if ! printf '%s\n' "$newest" | grep -Eq "^## $(printf '%s' "$2" | sed 's/\./\\./g') - [0-9]{4}-[0-9]{2}-[0-9]{2}\$"; then
    echo "changelog_test: the newest entry of CHANGELOG.md is \"$newest\"," >&2
    echo "not \"## $2 - YYYY-MM-DD\" for the version in CMakeLists.txt" >&2
    exit 1
fi
