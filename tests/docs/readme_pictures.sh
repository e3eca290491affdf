#!/bin/sh
# readme_pictures.sh SCREENSHOTS README: the pictures of the screens in the
# README are what the screens draw now.
set -eu
tool=$1
readme=$2
fresh=$(mktemp)
trap 'rm -f "$fresh"' EXIT

cp "$readme" "$fresh"
"$tool" --update "$fresh"
if ! diff -u --label "README.md" --label "README.md as the screens draw it now" "$readme" "$fresh"; then
    echo "The pictures in README.md are out of date. Draw them anew with" >&2
    echo "    build/tools/screenshots/screenshots --update README.md" >&2
    exit 1
fi
