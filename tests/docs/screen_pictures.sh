#!/bin/sh
# screen_pictures.sh SCREENSHOTS SOURCE: the pictures of the screens in the
# documents (every Markdown file at the top of SOURCE or in docs/ with a
# line "<!-- picture: NAME -->") are what the screens draw now, and every
# picture stands in one of them.
set -eu
tool=$1
top=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

cd "$top"
documents=$(grep -l -x -- '<!-- picture: .* -->' ./*.md docs/*.md | sed 's|^\./||')
[ -n "$documents" ] || { echo "screen_pictures: no document has a picture" >&2; exit 1; }
copies=""
for document in $documents; do
    mkdir -p "$work/$(dirname "$document")"
    cp "$document" "$work/$document"
    copies="$copies $work/$document"
done
# shellcheck disable=SC2086
"$tool" --update $copies
status=0
for document in $documents; do
    diff -u --label "$document" --label "$document as the screens draw it now" \
        "$document" "$work/$document" || status=1
done
if [ "$status" -ne 0 ]; then
    echo "The pictures are out of date. Draw them anew with" >&2
    echo "    build/tools/screenshots/screenshots --update" $documents >&2
fi
exit "$status"
