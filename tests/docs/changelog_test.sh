#!/bin/sh
# changelog_test.sh CHANGELOG VERSION: the newest entry of the changelog is
# the version the project builds, with its release date (above it, an
# "## Unreleased" entry gathers what the next release changes).
set -eu
newest=$(grep '^## ' "$1" | grep -vx '## Unreleased' | head -1)
if ! printf '%s\n' "$newest" | grep -Eq "^## $(printf '%s' "$2" | sed 's/\./\\./g') - [0-9]{4}-[0-9]{2}-[0-9]{2}\$"; then
    echo "changelog_test: the newest entry of CHANGELOG.md is \"$newest\"," >&2
    echo "not \"## $2 - YYYY-MM-DD\" for the version in CMakeLists.txt" >&2
    exit 1
fi
