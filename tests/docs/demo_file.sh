#!/bin/sh
# demo_file.sh SCREENSHOTS ZUKCNF DEMO: the demonstration file the
# documents name is a valid settings file, and byte for byte the record
# their pictures show.
set -eu
tool=$1
zukcnf=$2
demo=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

checked=$("$zukcnf" check "$demo") || {
    echo "$checked" >&2
    exit 1
}
[ "$checked" = "$demo: ok" ] || { echo "demo_file: $checked" >&2; exit 1; }
"$tool" --demo "$work/DEMO.CNF"
if ! cmp "$demo" "$work/DEMO.CNF"; then
    echo "demo_file: $demo is not the record the pictures show. Make it anew with" >&2
    echo "    build/tools/screenshots/screenshots --demo examples/DEMO.CNF" >&2
    exit 1
fi
