#!/bin/sh
# debian_changelog.sh CHANGELOG.md MAINTAINER OUT: the releases of
# CHANGELOG.md as a Debian changelog, newest first, written to OUT. Each
# "## X.Y.Z - YYYY-MM-DD" entry becomes one entry; a "### Part" heading
# becomes "[ Part ]", a list item or a paragraph one "*" item.
set -eu
changelog=$1
maintainer=$2
exec >"$3"

grep -E '^## [0-9]+\.[0-9]+\.[0-9]+ - [0-9]{4}-[0-9]{2}-[0-9]{2}$' "$changelog" |
while read -r _ version _ date; do
    # A blank line between entries, none after the last.
    [ -z "${said_one-}" ] || echo
    said_one=1
    printf 'zukcfg (%s) unstable; urgency=medium\n\n' "$version"
    awk -v heading="## $version - $date" '
        $0 == heading { inside = 1; next }
        inside && /^## / { exit }
        !inside { next }
        # A blank line before a part, but none where the entry begins with one.
        /^### / { sub(/^### /, ""); printf (said ? "\n  [ %s ]\n" : "  [ %s ]\n"), $0
                  item = 0; said = 1; next }
        /^$/ { item = 0; next }
        /^- / { sub(/^- /, ""); printf "  * %s\n", $0; item = 1; said = 1; next }
        { sub(/^ +/, ""); printf (item ? "    %s\n" : "  * %s\n"), $0; item = 1; said = 1 }
    ' "$changelog"
    # The release date at noon UTC, as the Debian changelog dates entries.
    printf '\n -- %s  %s\n' "$maintainer" "$(LC_ALL=C date -u -R -d "$date 12:00")"
done
