#!/bin/sh
# man_pages.sh ZUKCNF PAGE...: each manual page formats without a warning,
# and zukcnf(1) names every command and every setting zukcnf has.
set -eu
zukcnf=$1
shift
status=0
fail() {
    echo "man_pages: $*" >&2
    status=1
}

for page in "$@"; do
    warnings=$(groff -man -Tutf8 -ww -z "$page" 2>&1)
    [ -z "$warnings" ] || fail "$(basename "$page") does not format cleanly:
$warnings"
done

zukcnf_page=""
for page in "$@"; do
    case $page in */zukcnf.1) zukcnf_page=$page ;; esac
done
[ -n "$zukcnf_page" ] || { fail "no zukcnf.1 among the pages"; exit 1; }
# The page as text on long lines, without hyphenation, the indexes of the
# setting names as "[]".
text=$(groff -man -Tutf8 -rLL=500n -rHY=0 -P-cbou "$zukcnf_page" 2>/dev/null |
    sed 's/\[[a-z]\]/[]/g')

commands=$("$zukcnf" --help | sed -n '/^Commands:/,/^$/p' | awk 'NF && !/:$/ {print $1}')
[ -n "$commands" ] || fail "zukcnf --help lists no commands"
for command in $commands; do
    printf '%s\n' "$text" | grep -Eq "^ +$command( |\$)" ||
        fail "zukcnf(1) does not describe the command \"$command\""
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$zukcnf" new "$work/new.cnf"
names=$("$zukcnf" export "$work/new.cnf" | sed -n 's/^ *"\([^"]*\)": {.*/\1/p' |
    grep -v '^settings$' | sed 's/\[[0-9]*\]/[]/g' | sort -u)
[ -n "$names" ] || fail "zukcnf export names no settings"
for name in $names; do
    printf '%s\n' "$text" | grep -Fq "$name" || fail "zukcnf(1) does not name the setting \"$name\""
done
exit $status
